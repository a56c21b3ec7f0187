/*
 * Takes a DEVMODE through the model library and then through a fixed series of corrections, made
 * in place on the same `out`. The model's function works on ANSI structures, so the wide settings
 * are converted on the way in and back on the way out. Later steps read what earlier ones have
 * written, so their order matters. Fresh defaults and a merge of existing settings share this
 * path, and the ReviseType tells the steps which of the two they serve.
 */
#include "sheets/core/revision/revise.h"

#include "common/interfaces/sheets_api.h"
#include "common/model/model_query.h"
#include "common/settings/devmode_copy.h"
#include "common/system/library.h"
#include "sheets/core/jobs/job_settings.h"
#include "sheets/core/jobs/job_types.h"
#include "sheets/core/options/installed_rules.h"
#include "sheets/core/papers.h"
#include "sheets/core/port_info.h"
#include "sheets/core/revision/input_paper.h"
#include "sheets/core/revision/validate.h"

#include <algorithm>

namespace kt::sheets {
namespace {

// For Defaults, the model's job type is set whenever `types` applies. For Revise, a job type
// listed in `types.keep` ends the step early, with the job settings untouched.
void ApplyModelJobType(const REVISE_CONTEXT& context, DRIVER_DEVMODE& dm, ReviseType type)
{
    const JOB_TYPE_INFO types = GetAllowedJobTypes(context, dm);
    if (!types.Applies() || (type == ReviseType::Revise && Has(types.keep, JobFields::Type))) return;
    // Clearing comes before the assignment, so that the new type cannot be cleared along with the
    // old settings.
    ClearUserJobSettings(dm, JobFields::All & ~types.keep);
    dm.pdJobType = types.jobType;
}

void ApplyInstalledOptions(const CFeatureAvailability& availability, DRIVER_DEVMODE& dm, ReviseType type)
{
    if (type == ReviseType::Defaults)
        ApplyInstalledDefaults(availability, dm);
    else
        FixDevmodeForOptions(availability, dm);
}

void CheckPortOption(const REVISE_CONTEXT& context, DRIVER_DEVMODE& dm)
{
    // The port is looked into only when there is an option to withdraw. This step can clear
    // pdPortOption but does not set it.
    if (dm.pdPortOption == 0 || !Has(dm.pdCapsC, CapsC::PreCheck)) return;
    if (!IsPrePrintCheckAllowed(context.binding, BuildPortInfo(context.binding, context.portName))) dm.pdPortOption = 0;
}

} // namespace

DWORD ReviseDevmodeCore(const REVISE_CONTEXT& context, const DRIVER_DEVMODE* in, DRIVER_DEVMODE& out, ReviseType type)
{
    const DWORD result = CallModelReviseDevmode(context.binding, in, out, type);
    const bool own = AsOwnDevmode(&out) != nullptr;

    ApplyModelJobType(context, out, type);
    SyncUserJobSettings(context, out, type);
    if (own && context.availability) ApplyInstalledOptions(*context.availability, out, type);
    ValidatePrivateDevmode(context, out, type);
    if (own && context.optionModel && type == ReviseType::Revise) context.optionModel->Resolve(out, true);
    // Follows validation and option solving, since both may still change the paper.
    RefreshPaperSize(context.binding, out);
    CheckPortOption(context, out);
    ApplyJobFlagRules(out);
    return result;
}

DWORD CallModelReviseDevmode(const MODEL_BINDING& binding, const DRIVER_DEVMODE* in, DRIVER_DEVMODE& out,
                             ReviseType type)
{
    // On these early returns `out` stays as it came, and ReviseDevmodeCore still runs its
    // remaining steps on it.
    if (!binding.data) return ERROR_INVALID_DATA;
    if (!binding.module) return ERROR_DLL_NOT_FOUND;
    const auto revise = FindExport<decltype(mdReviseDevmode)>(binding.module, "mdReviseDevmode");
    if (!revise) return ERROR_PROC_NOT_FOUND;

    std::optional<ANSI_DEVMODE> ansiIn;
    if (in && type == ReviseType::Revise) {
        auto defaults = BlankDevmode<ANSI_DEVMODE>();
        // These defaults serve only as the fallback for a paper that cannot be mapped. The result
        // of this call is not looked at.
        revise(binding.data, nullptr, &defaults, ReviseType::Defaults);
        // A copy, because the paper is rewritten below and `in` belongs to the caller.
        DRIVER_DEVMODE input = *in;
        NormalizeInputPaper(binding, input, defaults);
        ansiIn = ConvertDevmodeWToA(input);
    }
    ANSI_DEVMODE ansiOut = ConvertDevmodeWToA(out);
    const DWORD result = revise(binding.data, ansiIn ? &*ansiIn : nullptr, &ansiOut, type);

    // The model leaves the printer's name alone, and the ANSI code page may not hold all of its characters.
    DRIVER_DEVMODE revised = ConvertDevmodeAToW(ansiOut);
    SetField(revised.dmDeviceName, FieldText(out.dmDeviceName));
    out = revised;

    // Must follow the assignment to `out`, which replaces the whole structure, capability bits
    // included.
    if (QueryOne<FINISHER_SUMMARY>(binding)) Set(out.pdCapsA, CapsA::Staple | CapsA::Finishing | CapsA::Punch);
    return result;
}

bool BuildDefaultDevmode(HANDLE printer, const MODEL_DATA* data, DRIVER_DEVMODE& out, std::wstring_view deviceName)
{
    DRIVER_DEVMODE defaults = BlankDevmode();
    SetField(defaults.dmDeviceName, deviceName);
    const DWORD result = uiReviseDevmodeEx(printer, data, nullptr, &defaults, ReviseType::Defaults);
    // Copied even when the call fails, so `out` is overwritten whatever this function returns.
    out = defaults;
    return result == ERROR_SUCCESS;
}

} // namespace kt::sheets
