/*
 * Builds the context that the pages of a sheet share, and keeps its parts in step while they edit.
 * BuildSheetContext runs three stages, each using what the one before has filled in: the
 * constructor loads the driver's files, LoadPrinter reads the printer, and LoadSettings revises
 * the caller's DEVMODE into dmWorking. Later, ReapplyConstraints follows a change of settings and
 * RefreshPortInfo a change of port. AcceptSettings ends the work by copying dmWorking to the
 * caller.
 */
#include "sheets/framework/sheet_context.h"

#include "common/interfaces/sheets_api.h"
#include "common/model/model_query.h"
#include "common/settings/devmode_copy.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/system/printer.h"
#include "common/system/user_folder.h"
#include "sheets/core/jobs/job_settings.h"
#include "sheets/core/options/build_model.h"
#include "sheets/core/papers.h"
#include "sheets/core/revision/revise.h"
#include "sheets/framework/help.h"

namespace kt::sheets {
namespace {

HANDLE PrinterOf(const PROPPAGE_REQUEST& request)
{
    // The header may be of either kind, and the sheet kind is not looked at here. Reading both
    // through one type works only while the handle has the same offset in both.
    static_assert(offsetof(DOCUMENTPROPERTYHEADER, hPrinter) == offsetof(DEVICEPROPERTYHEADER, hPrinter));
    return request.pHeader ? static_cast<const DEVICEPROPERTYHEADER*>(request.pHeader)->hPrinter : nullptr;
}

std::wstring BuildDataFilePath(const MODEL_BINDING& binding)
{
    // The file's name comes from the model data, its folder from where this library itself lies.
    return JoinPath(FolderOf(ModulePath(ThisModule())), ToWide(QueryText(binding, ModelInfo::DataFileName)));
}

void LoadPrinter(SHEET_CONTEXT& context)
{
    const MODEL_BINDING& binding = context.binding;
    context.szDataFile = BuildDataFilePath(binding);
    context.szHelpFile = FindHelpFile(context.hPrinter);
    context.szUserDataDir = ResolveUserDataFolder(binding);
    context.portInfo = BuildPortInfo(binding, context.szPortName);
    context.pUserPapers = std::make_unique<CUserPaperList>(binding);
    context.pInstalledOptions = std::make_unique<CInstalledOptions>(context.hPrinter, binding);
    // Availability is built from the installed options, so these have to be created first.
    context.pAvailability = std::make_unique<CFeatureAvailability>(binding, *context.pInstalledOptions);
    context.pFormTray = std::make_unique<CFormTrayTable>(context.hPrinter);
    context.pFormTray->Load();
    context.bSecondCustomRange = QueryOne<CUSTOM_PAPER_RECORD>(binding, ModelInfo::ExtendedCustomPaper).has_value();
}

/// A paper that this printer does not offer gives way to the default one, and its size with it.
void ReplaceForbiddenPaper(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm)
{
    if (!context.pOptionModel->IsValueForbidden(Feature::PaperSize, dm.dmPaperSize)) return;
    dm.dmPaperSize = GetDefaultPaperId(context.binding, Has(dm.pdUnitFlags, UnitFlags::Millimetres));
    // The old length and width belong to the paper just replaced, so their field bits are cleared
    // before the size is refreshed.
    dm.dmFields &= ~(DM_PAPERLENGTH | DM_PAPERWIDTH);
    RefreshPaperSize(context.binding, dm);
}

void LoadSettings(SHEET_CONTEXT& context, const DEVMODEW* callersSettings)
{
    BuildDefaultDevmode(context.hPrinter, context.binding.data, context.dmDefaults);
    context.dmDefaults.pdOption936 = {};

    // A revision needs whole settings to merge into, and the printer may have none yet, or another driver's.
    const DRIVER_DEVMODE stored = LoadPrinterDevmode(context.hPrinter).value_or(context.dmDefaults);
    DRIVER_DEVMODE& working = context.dmWorking;
    // Stored settings serve as the base only if they are in this driver's own format; otherwise
    // the defaults do.
    working = AsOwnDevmode(&stored) ? stored : context.dmDefaults;

    // The option model is built for the settings that the model offers, and so needs a first, plain revision.
    DRIVER_DEVMODE input = callersSettings ? AdaptDevmode(*callersSettings) : stored;
    CallModelReviseDevmode(context.binding, &input, working, ReviseType::Revise);
    context.pOptionModel = BuildOptionModel(*context.pAvailability, context.pUserPapers.get(), working);

    // The paper is replaced in the input, not in `working`: the second revision starts from the
    // input again and would bring the forbidden paper back.
    ReplaceForbiddenPaper(context, input);
    REVISE_CONTEXT revision = context.ReviseContext();
    // ReviseContext leaves the user papers out, so they are added for this revision.
    revision.userPapers = context.pUserPapers.get();
    ReviseDevmodeCore(revision, &input, working, ReviseType::Revise);
    uiGetDeptCode(&context.binding, &working);

    RefreshOptionLists(context);
    context.pSnapshot = std::make_unique<CDevmodeSnapshot>(*context.pOptionModel, *context.pAvailability);
    // The snapshot comes last, once the revision and the department code have had their effect on
    // `working`.
    context.pSnapshot->Take(working);
}

} // namespace

// Members are initialised in the order of their declaration, whatever the order here. The printer
// handle must be declared before the model data, the model data before both libraries, and the
// resource library before the scope that makes it current.
SHEET_CONTEXT::SHEET_CONTEXT(const PROPPAGE_REQUEST& request)
    : nSheetKind(request.dwSheetKind), dwRequestFlags(request.dwFlags), hPrinter(PrinterOf(request)),
      pfnComPropSheet(request.pfnComPropSheet), hComPropSheet(request.hComPropSheet), pdmOut(request.pdmResult),
      szPrinterName(TextOrEmpty(request.pszPrinterName)), szPortName(TextOrEmpty(request.pszPortName)),
      modelData(LoadModelData(hPrinter)),
      modelLibrary(LoadDriverModule(hPrinter, modelData.get(), DriverModule::Model)), binding{modelLibrary.get(),
                                                                                              modelData.get()},
      hResource(LoadDriverModule(hPrinter, modelData.get(), DriverModule::Resources)), resources(hResource.get())
{
    resources.Rcb().Update();
}

bool SHEET_CONTEXT::HasPermission() const
{
    // The flags of a document sheet and of a device sheet are different sets of bits in the same
    // field, so the sheet kind decides which one to test.
    return !(dwRequestFlags & (nSheetKind == SheetKind::Document ? DM_NOPERMISSION : DPS_NOPERMISSION));
}

REVISE_CONTEXT SHEET_CONTEXT::ReviseContext() const
{
    // The result borrows the availability and the option model from this context and must not
    // outlive it. The option model is null until LoadSettings has built it.
    return {.printer = hPrinter,
            .binding = binding,
            .availability = pAvailability.get(),
            .optionModel = pOptionModel.get(),
            .portName = szPortName};
}

std::shared_ptr<SHEET_CONTEXT> BuildSheetContext(const PROPPAGE_REQUEST& request)
{
    auto context = std::make_shared<SHEET_CONTEXT>(request);
    // A constructor cannot answer with null, so missing model data is noticed here, before
    // LoadPrinter queries it.
    if (!context->modelData) return nullptr;
    LoadPrinter(*context);
    LoadSettings(*context, request.pdmIn);
    return context;
}

void RefreshOptionLists(SHEET_CONTEXT& context)
{
    const COptionModel& model = *context.pOptionModel;
    context.optionLists = {.papers = model.GetOptionNodes(Feature::PaperSize),
                           .media = model.GetOptionNodes(Feature::MediaType),
                           .sources = model.GetOptionNodes(Feature::PaperSource),
                           .duplex = model.GetOptionNodes(Feature::Duplex),
                           .outputOrder = model.GetOptionNodes(Feature::OutputOrder)};
}

void ReapplyConstraints(SHEET_CONTEXT& context, DRIVER_DEVMODE& dm, bool reset)
{
    // Resolving can change which values are allowed, so the lists are taken from the model again
    // afterwards.
    context.pOptionModel->Resolve(dm, reset);
    RefreshOptionLists(context);
}

bool ReloadPortInfo(SHEET_CONTEXT& context)
{
    const std::wstring port = GetPrinterPortName(context.hPrinter);
    // An empty name counts as no change, and the port known so far is kept.
    if (port.empty() || port == context.szPortName) return false;
    context.szPortName = port;
    context.portInfo = BuildPortInfo(context.binding, port);
    return true;
}

void RefreshPortInfo(SHEET_CONTEXT& context)
{
    // The default is cleared as well, or "restore defaults" would turn the check on again for a
    // port that does not allow it.
    if (ReloadPortInfo(context) && !IsPrePrintCheckAllowed(context.binding, context.portInfo))
        context.dmWorking.pdPortOption = context.dmDefaults.pdPortOption = 0;
}

void AcceptSettings(SHEET_CONTEXT& context)
{
    context.bOkDone = true;
    StoreUserJobSettings(context.ReviseContext(), context.dmWorking);
    // The exchange sets the flag and tells what it was, so the code is fetched on the first OK and
    // then only after a page has cleared the flag.
    if (!std::exchange(context.bDeptCodeDone, true)) uiGetDeptCode(&context.binding, &context.dmWorking);
    // The whole DRIVER_DEVMODE is written, private part included, so the caller's buffer must have
    // room for all of it.
    if (context.pdmOut) *static_cast<DRIVER_DEVMODE*>(context.pdmOut) = context.dmWorking;
}

} // namespace kt::sheets
