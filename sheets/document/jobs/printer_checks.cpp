#include "sheets/document/jobs/printer_checks.h"

#include "common/base/format.h"
#include "common/model/model_query.h"
#include "common/resources/printer_checks.h"
#include "common/resources/settings.h"
#include "common/system/library.h"
#include "common/system/registry.h"
#include "sheets/core/color_mode.h"
#include "sheets/core/detection/device_tools.h"
#include "sheets/core/display_names.h"
#include "sheets/core/papers.h"
#include "sheets/framework/resource_scope.h"

#include <cwchar>

namespace kt::sheets {
namespace {

constexpr UINT kNoMessage = 0;
constexpr UINT kQuestion = MB_YESNO | MB_ICONEXCLAMATION;

/// How a box without an owner gets in front of the user. From version 7 on the system's browser prints from a sandbox,
/// where a service notification never shows.
UINT GetNotifyBoxStyle()
{
    constexpr long kFirstSandboxedBrowser = 7;
    const RegistryKey key = OpenKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Internet Explorer\\");
    const long version = std::wcstol(ReadText(key.get(), L"Version").value_or(L"").c_str(), nullptr, 10);
    return version >= kFirstSandboxedBrowser ? MB_SETFOREGROUND | MB_SYSTEMMODAL : MB_SERVICE_NOTIFICATION;
}

int Notify(HWND owner, const std::wstring& text, UINT captionId, UINT style)
{
    return MessageBoxW(owner, text.c_str(), LoadText(captionId).c_str(), owner ? style : style | GetNotifyBoxStyle());
}

Library LoadTool(const MODEL_BINDING& binding, ModelFile file)
{
    return LoadSiblingModule(CurrentResourceModule(), QueryFileName(binding, file));
}

// The department code

/// Asks the printer once, and answers the message that the user must see.
UINT FindDeptCodeProblem(DeptCodeQuery* ask, const PORT_INFO& port, const PRIVATE_DEVMODE& settings)
{
    constexpr uint16_t kAccepted = 0;
    constexpr uint16_t kRefused = 2;

    DEPT_CODE_COMMAND command{DeptCodeQuestion::IsDemanded};
    uint16_t demanded = 0;
    if (ask(port.toolBlock.get(), &command, &demanded) != 0) return IDS_CHECK_NO_ANSWER;
    if (!demanded) return kNoMessage;

    const std::string_view code = FieldText(settings.pdDeptCode);
    command.command = DeptCodeQuestion::IsAccepted;
    code.copy(command.code, sizeof command.code);
    uint16_t verdict = 0;
    if (ask(port.toolBlock.get(), &command, &verdict) != 0) return IDS_CHECK_NO_ANSWER;
    if (verdict != kAccepted) return verdict == kRefused ? IDS_DEPT_CHECK_REFUSED : IDS_CHECK_NO_ANSWER;
    if (!Has(settings.pdDeptFlags, DeptFlags::InUse)) return IDS_DEPT_CHECK_TURNED_OFF;
    return code.empty() ? IDS_DEPT_CHECK_NO_CODE : kNoMessage;
}

// The printer's state and paper

/// One job as the model's pre-check table sees it.
struct CheckedJob {
    MODEL_BINDING binding;
    PreCheckMessages messages;
    PRECHECK_PAPER paper;
    PRECHECK_SOURCE source;
    bool monochrome;
};

template <class Group>
bool IsCodeOfGroup(const MODEL_BINDING& binding, int16_t id, uint16_t deviceCode)
{
    const auto group = QueryOne<Group>(binding, id);
    return group && group->deviceCode == deviceCode;
}

std::optional<CheckedJob> DescribeJob(const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm)
{
    const auto check = QueryOne<PRECHECK_RECORD>(binding);
    const auto source = QueryOrZero<PRECHECK_SOURCE>(binding, dm.dmDefaultSource);
    if (!check || source.group == 0) return std::nullopt;

    auto paper = QueryOrZero<PRECHECK_PAPER>(binding, GetOutputPaperId(dm));
    if (paper.group == 0) {
        paper.deviceCode = QueryOrZero<PRECHECK_PAPER_GROUP>(binding, kOtherPaperGroup).deviceCode;
        paper.flags = PreCheckFlags::ComparePaper;
    }
    return CheckedJob{binding, check->messages, paper, source, dm.pdColorMode == ColorMode::Monochrome};
}

UINT FindStateProblem(const CheckedJob& job, const PRECHECK_STATUS& status)
{
    const auto when = [](bool asked, UINT message) { return asked ? message : kNoMessage; };
    const auto reports = [&](PreCheckMessages message) { return Has(job.messages, message); };

    if (status.state == DeviceState::Down && reports(PreCheckMessages::DeviceError)) return IDS_CHECK_DEVICE_ERROR;
    switch (status.condition) {
    case DeviceCondition::TonerLow: return when(reports(PreCheckMessages::Toner), IDS_CHECK_TONER_LOW);
    case DeviceCondition::Unknown: return when(reports(PreCheckMessages::UnknownState), IDS_CHECK_UNKNOWN_STATE);
    case DeviceCondition::TrayOpen: return when(Has(job.source.flags, PreCheckFlags::TrayOpen), IDS_CHECK_TRAY_OPEN);
    case DeviceCondition::NoColorToner:
        return when(reports(PreCheckMessages::Toner) && !job.monochrome, IDS_CHECK_NO_COLOR);
    case DeviceCondition::NoAnswer: return when(reports(PreCheckMessages::NoAnswer), IDS_CHECK_NO_ANSWER);
    default: return kNoMessage;
    }
}

UINT FindPaperProblem(const CheckedJob& job, const PRECHECK_STATUS& status)
{
    if (IsCodeOfGroup<PRECHECK_SOURCE_GROUP>(job.binding, kAutomaticSourceGroup, job.source.deviceCode)) {
        if (status.search != PaperSearch::NotFound || !Has(job.source.flags, PreCheckFlags::PaperMissing))
            return kNoMessage;
        const bool hasManualFeed = QueryOne<NAMED_ITEM>(job.binding, ModelInfo::Sources, DMBIN_MANUAL).has_value();
        return hasManualFeed ? IDS_CHECK_FEED_BY_HAND : IDS_CHECK_PAPER_MISSING;
    }
    if (!Has(job.paper.flags, PreCheckFlags::ComparePaper)) return kNoMessage;
    // A tray that names no paper without being empty has given no usable answer.
    if (IsCodeOfGroup<PRECHECK_PAPER_GROUP>(job.binding, kNoPaperGroup, status.paper))
        return status.condition == DeviceCondition::TrayEmpty ? kNoMessage : IDS_CHECK_NO_ANSWER;
    return status.paper == job.paper.deviceCode ? kNoMessage : IDS_CHECK_OTHER_PAPER;
}

UINT FindProblem(const CheckedJob& job, const PRECHECK_STATUS& status)
{
    if (const UINT problem = FindStateProblem(job, status)) return problem;
    if (const UINT problem = FindPaperProblem(job, status)) return problem;
    if (status.condition == DeviceCondition::PaperLow) return IDS_CHECK_PAPER_LOW;
    return status.condition == DeviceCondition::TrayEmpty ? IDS_CHECK_TRAY_EMPTY : kNoMessage;
}

std::wstring NameOfJobPaper(const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm)
{
    const int16_t paper = GetOutputPaperId(dm);
    const CUserPaperList userPapers(binding);
    if (QueryOne<NAMED_ITEM>(binding, ModelInfo::Papers, paper) || userPapers.FindById(paper))
        return GetPaperName(CurrentRcb(), binding, &userPapers, paper);

    const PaperSize size = GetEffectivePaperSize(binding, dm).value_or(PaperSize{});
    const bool banner = IsBeyondNormalCustomRange(binding, size.width / 10.0, size.length / 10.0, true);
    return LoadText(banner ? IDS_CHECK_BANNER_PAPER : IDS_CHECK_CUSTOM_PAPER);
}

std::wstring NameOfDevicePaper(const MODEL_BINDING& binding, uint16_t deviceCode)
{
    const auto groups = QueryAll<PRECHECK_PAPER_GROUP>(binding);
    const auto group = std::ranges::find(groups, deviceCode, &PRECHECK_PAPER_GROUP::deviceCode);
    if (group != groups.end() && group->nameId != 0) return LoadText(group->nameId);
    const bool other = IsCodeOfGroup<PRECHECK_PAPER_GROUP>(binding, kOtherPaperGroup, deviceCode);
    return LoadText(other ? IDS_UNKNOWN_PAPER : IDS_CHECK_UNLISTED_PAPER);
}

} // namespace

bool CheckDeptCode(const MODEL_BINDING& binding, HWND owner, const PORT_INFO& port, const PRIVATE_DEVMODE& settings)
{
    const Library tool = LoadTool(binding, ModelFile::DeptCodeLibrary);
    const auto ask = FindExport<DeptCodeQuery>(tool, "MPDeptcode");
    if (!ask) return true;

    while (const UINT problem = FindDeptCodeProblem(ask, port, settings)) {
        const UINT style = problem == IDS_CHECK_NO_ANSWER ? kQuestion : MB_ICONHAND;
        if (Notify(owner, LoadText(problem), IDS_DEPT_CHECK_CAPTION, style) != IDYES) return false;
    }
    return true;
}

bool PreCheckPrinter(const MODEL_BINDING& binding, const PORT_INFO& port, DRIVER_DEVMODE& dm)
{
    const auto job = DescribeJob(binding, dm);
    if (!job) return true;
    const Library tool = LoadTool(binding, ModelFile::PreCheckLibrary);
    const auto ask = FindExport<PreCheckQuery>(tool, "MPPreCheck");
    if (!ask) return true;

    const PRECHECK_REQUEST request{job->paper.deviceCode, job->source.deviceCode};
    PRECHECK_STATUS status{};
    const bool answered = ask(port.toolBlock.get(), &request, &status) == 0;
    const UINT problem = answered ? FindProblem(*job, status) : IDS_CHECK_NO_ANSWER;
    if (problem == kNoMessage) return true;

    std::wstring question = LoadText(problem);
    if (problem == IDS_CHECK_OTHER_PAPER)
        question = Format(question, NameOfJobPaper(binding, dm), NameOfDevicePaper(binding, status.paper));
    // Only the user's No stops the job; a box that cannot be shown does not.
    const int answer = Notify(nullptr, question, IDS_CHECK_CAPTION, kQuestion);
    if (answer == IDYES && problem == IDS_CHECK_NO_COLOR) SetColorMode(dm, ColorMode::Monochrome);
    return answer != IDNO;
}

} // namespace kt::sheets
