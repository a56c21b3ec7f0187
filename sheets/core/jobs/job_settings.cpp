#include "sheets/core/jobs/job_settings.h"

#include "common/base/strings.h"
#include "common/system/identity.h"
#include "common/system/printer.h"
#include "common/system/spooler.h"
#include "sheets/core/jobs/job_types.h"
#include "sheets/core/jobs/registry_store.h"

#include <algorithm>
#include <utility>

namespace kt::sheets {
namespace {

/// The DEVMODE of the per-user record; null when there is none.
DEVMODEW* PerUserDevmode(const SpoolerInfo<PRINTER_INFO_9W>& info)
{
    return info ? info->pDevMode : nullptr;
}

void CopyOwner(const PRIVATE_DEVMODE& from, PRIVATE_DEVMODE& to)
{
    std::ranges::copy(from.pdUserName, to.pdUserName);
    std::ranges::copy(from.pdComputerName, to.pdComputerName);
    to.pdInstalledTime = from.pdInstalledTime;
}

/// Settings that hold nothing but who is printing now.
PRIVATE_DEVMODE CurrentOwner(const SYSTEMTIME& installedTime)
{
    PRIVATE_DEVMODE owner{.pdInstalledTime = installedTime};
    SetField(owner.pdUserName, ToAnsi(CurrentUserName()));
    SetField(owner.pdComputerName, ToAnsi(CurrentComputerName()));
    return owner;
}

bool IsSameTime(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return std::ranges::equal(BytesOf(a), BytesOf(b));
}

bool HaveSameOwner(const PRIVATE_DEVMODE& a, const PRIVATE_DEVMODE& b)
{
    return FieldText(a.pdUserName) == FieldText(b.pdUserName) &&
           FieldText(a.pdComputerName) == FieldText(b.pdComputerName) &&
           IsSameTime(a.pdInstalledTime, b.pdInstalledTime);
}

/// Those of `fields` that are the user's to keep on this model, and where.
JobFields UserFields(const MODEL_BINDING& binding, const JOB_TYPE_INFO& types, JobFields fields)
{
    if (types.Applies()) fields &= types.keep;
    Set(fields, JobFields::InRegistry, UseRegistryJobSettings(binding));
    return AddDeptCounterDefault(binding, fields);
}

/// For a user who has stored nothing: the printer's settings where the model uses the registry, else none.
void TakeFallbackSettings(HANDLE printer, PRIVATE_DEVMODE& settings, JobFields fields)
{
    const auto stored = Has(fields, JobFields::InRegistry) ? LoadPrinterDevmode(printer) : std::nullopt;
    const DRIVER_DEVMODE* shared = stored ? AsOwnDevmode(&*stored) : nullptr;
    if (shared)
        CopyJobFields(*shared, settings, fields);
    else
        ClearUserJobSettings(settings, fields);
    if (Has(fields, JobFields::Type)) settings.pdJobTypeFlags = shared ? shared->pdJobTypeFlags : JobTypeFlags{};
    if (shared && Has(fields, JobFields::DeptCode)) settings.pdDeptFlags = shared->pdDeptFlags;
}

void ClaimDefaults(const REVISE_CONTEXT& context, DRIVER_DEVMODE& dm)
{
    const bool hasTime = !IsSameTime(dm.pdInstalledTime, {});
    CopyOwner(CurrentOwner(hasTime ? dm.pdInstalledTime : ReadInstalledTime(context, true)), dm);

    const JOB_TYPE_INFO types = GetAllowedJobTypes(context, dm);
    dm.pdJobTypeFlags = {};
    Set(dm.pdJobTypeFlags, JobTypeFlags::PromptOptional, types.promptOptional);
    Set(dm.pdJobTypeFlags, JobTypeFlags::AskAtPrintTime, types.forced);
}

} // namespace

bool ReadUserJobSettings(const REVISE_CONTEXT& context, PRIVATE_DEVMODE& settings, JobFields fields)
{
    if (Has(fields, JobFields::InRegistry)) return ReadSecureSettings(context, settings, fields);
    const auto info = GetPrinterInfo<PRINTER_INFO_9W>(context.printer);
    const DRIVER_DEVMODE* stored = AsOwnDevmode(PerUserDevmode(info));
    if (stored) CopyJobFields(*stored, settings, fields);
    return stored != nullptr;
}

bool WriteUserJobSettings(const REVISE_CONTEXT& context, const PRIVATE_DEVMODE& settings, JobFields fields)
{
    if (Has(fields, JobFields::InRegistry)) return WriteSecureSettings(context, settings);

    const auto info = GetPrinterInfo<PRINTER_INFO_9W>(context.printer);
    auto seed = PerUserDevmode(info) ? std::nullopt : LoadPrinterDevmode(context.printer);
    if (seed) CopyOwner(settings, *seed);
    DRIVER_DEVMODE* stored = seed ? &*seed : AsOwnDevmode(PerUserDevmode(info));
    if (!stored) return false;

    CopyJobFields(settings, *stored, fields);
    PRINTER_INFO_9W update{stored};
    return SetPrinterInfo(context.printer, update);
}

bool StoreUserJobSettings(const REVISE_CONTEXT& context, DRIVER_DEVMODE& dm)
{
    const auto edited = JobFields{std::exchange(dm.pdOption936, 0)};
    if (edited == JobFields::None && !UseRegistryJobSettings(context.binding)) return true;
    return WriteUserJobSettings(context, dm, UserFields(context.binding, GetAllowedJobTypes(context, dm), edited));
}

void SyncUserJobSettings(const REVISE_CONTEXT& context, DRIVER_DEVMODE& dm, ReviseType type)
{
    if (type == ReviseType::Defaults) return ClaimDefaults(context, dm);

    const PRIVATE_DEVMODE owner = CurrentOwner(ReadInstalledTime(context, false));
    if (UseRegistryJobSettings(context.binding) ? context.keepJobSettings : HaveSameOwner(owner, dm)) return;
    CopyOwner(owner, dm);

    const JOB_TYPE_INFO types = GetAllowedJobTypes(context, dm);
    const JobFields fields = UserFields(context.binding, types, JobFields::All);
    const bool read = ReadUserJobSettings(context, dm, fields);
    if (!read) TakeFallbackSettings(context.printer, dm, fields);
    if (types.promptOptional && (read || Has(fields, JobFields::Type)))
        Set(dm.pdJobTypeFlags, JobTypeFlags::PromptOptional);
}

} // namespace kt::sheets
