#include "sheets/core/jobs/job_fields.h"

#include "common/base/strings.h"

namespace kt::sheets {

void CopyJobFields(const PRIVATE_DEVMODE& from, PRIVATE_DEVMODE& to, JobFields fields)
{
    const auto copy = [](const char*, const auto& source, auto& target) { SetField(target, FieldText(source)); };
    ForEachPlainJobText(fields, copy, from, to);
    if (Has(fields, JobFields::Password)) SetField(to.pdPassword, FieldText(from.pdPassword));
    if (Has(fields, JobFields::Type)) to.pdJobType = from.pdJobType;
    if (Has(fields, JobFields::JobInfo)) to.pdJobInfoFlags = from.pdJobInfoFlags;
    if (Has(fields, JobFields::DeptCode))
        Set(to.pdDeptFlags, DeptFlags::Counter, Has(from.pdDeptFlags, DeptFlags::Counter));
}

void ClearUserJobSettings(PRIVATE_DEVMODE& settings, JobFields fields)
{
    PRIVATE_DEVMODE cleared{};
    cleared.pdJobInfoFlags = settings.pdJobInfoFlags & ~(JobInfoFlags::AskUserName | JobInfoFlags::AskJobName);
    Set(cleared.pdDeptFlags, DeptFlags::Counter, Has(fields, JobFields::CounterByDefault));
    CopyJobFields(cleared, settings, fields);
}

void ClearJobSettingsOwner(PRIVATE_DEVMODE& settings)
{
    SetField(settings.pdUserName, "");
    SetField(settings.pdComputerName, "");
}

} // namespace kt::sheets
