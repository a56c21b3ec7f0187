#include "sheets/device/custom_paper_list_dialog.h"

#include "common/base/format.h"
#include "common/model/model_query.h"
#include "common/system/printer.h"
#include "sheets/core/display_names.h"
#include "sheets/core/papers.h"
#include "sheets/device/custom_paper_edit_dialog.h"

namespace kt::sheets {
namespace {

constexpr int kDefaultPaperLimit = 10;

int PaperLimit(const MODEL_BINDING& binding)
{
    const auto limit = QueryOne<USER_PAPER_LIMIT>(binding, ModelInfo::CustomPaper);
    return limit ? limit->maxPapers : kDefaultPaperLimit;
}

/// A paper without a name, of the default size and in the unit that the user works in.
USER_PAPER NewPaper(const SHEET_CONTEXT& context)
{
    const bool metric = Has(context.dmWorking.pdUnitFlags, UnitFlags::Millimetres);
    const auto standard = FindStandardPaper(context.binding, GetDefaultPaperId(context.binding, metric));
    const PAPER_GEOMETRY sheet = standard ? standard->portrait : PAPER_GEOMETRY{};
    USER_PAPER paper{.metric = metric};
    paper.widthMm = sheet.size.width;
    paper.lengthMm = sheet.size.length;
    paper.widthInch = sheet.sizeDots.width / kDotsPerHundredthInch;
    paper.lengthInch = sheet.sizeDots.length / kDotsPerHundredthInch;
    return paper;
}

size_t IndexOf(const CUserPaperList& papers, const USER_PAPER& row)
{
    return &row - papers.Papers().data();
}

} // namespace

void CCustomPaperListDialog::OnInitDialog()
{
    list_.OnChange([this] { UpdateSelection(); });
    new_.OnClick([this] {
        EditPaper(NewPaper(context_));
        FinishAction(new_);
    });
    edit_.OnClick([this] {
        if (const USER_PAPER* paper = papers_.FindById(selected_)) EditPaper(*paper);
        FinishAction(edit_);
    });
    delete_.OnClick([this] {
        OnDelete();
        FinishAction(delete_);
    });
    RefreshControls();
}

void CCustomPaperListDialog::RefreshControls()
{
    const std::wstring separator = GetLocaleDecimalSeparator();
    list_.Clear();
    for (const USER_PAPER& paper : papers_.Papers()) {
        const std::wstring text = FormatPaperNameWithSize(Rcb(), context_.binding, &papers_, paper.id);
        list_.Add(LocalizeDecimalPoint(text, separator), paper.id);
    }
    list_.SelectData(selected_);
    UpdateSelection();
    new_.Enable(std::ssize(papers_.Papers()) < PaperLimit(context_.binding));
}

void CCustomPaperListDialog::UpdateSelection()
{
    selected_ = list_.SelectedData<int16_t>().value_or(0);
    edit_.Enable(selected_ != 0);
    delete_.Enable(selected_ != 0);
}

void CCustomPaperListDialog::EditPaper(const USER_PAPER& paper)
{
    CCustomPaperEditDialog dialog(context_, *this, paper);
    if (dialog.DoModal() != IDOK) return;

    // A paper that is replaced keeps its id, by which stored settings and trays know it.
    USER_PAPER edited = dialog.Paper();
    CUserPaperList papers = papers_;
    const USER_PAPER* old = paper.id ? papers.FindById(paper.id) : papers.FindByName(ToWide(FieldText(edited.name)));
    if (old) {
        edited.id = old->id;
        *papers.GetAt(IndexOf(papers, *old)) = edited;
    } else if (!papers.Add(edited)) {
        ShowMessage(IDS_CUSTOM_SAVE_FAILED, IDS_CUSTOM_CAPTION, MB_ICONERROR);
        return;
    }
    if (Commit(papers)) selected_ = old ? edited.id : papers_.Papers().back().id;
}

void CCustomPaperListDialog::OnDelete()
{
    const auto index = list_.Selection();
    if (!index || !Confirm(Format(LoadString(IDS_CUSTOM_CONFIRM_DELETE), list_.TextAt(*index)), IDS_CUSTOM_CAPTION))
        return;
    CUserPaperList papers = papers_;
    papers.RemoveAt(*index);
    if (!Commit(papers)) return;
    selected_ = papers_.GetCount() > 0 ? papers_.Papers().front().id : 0;

    // Few users may write the tray table. That does no harm, for it is checked whenever it is loaded.
    if (context_.pFormTray->ValidateCustomPapers() && context_.pFormTray->Save())
        PublishPrinterInDirectory(context_.hPrinter);
}

bool CCustomPaperListDialog::Commit(const CUserPaperList& papers)
{
    if (!papers.Save()) {
        ShowMessage(IDS_CUSTOM_SAVE_FAILED, IDS_CUSTOM_CAPTION, MB_ICONERROR);
        return false;
    }
    papers_ = papers;
    changed_ = true;
    return true;
}

void CCustomPaperListDialog::FinishAction(const ui::Button& used)
{
    RefreshControls();
    if (!used.IsEnabled()) Item(IDOK).Focus();
}

} // namespace kt::sheets
