// The sample model's copies, stored jobs, department codes and pre-print check.
#include "models/sample/topics.h"

namespace kt::models {
namespace {

constexpr INPUT_RULE kDigits8 = {InputFlags::Restricted | InputFlags::Digits, 8};
constexpr INPUT_RULE kPin = {InputFlags::Restricted | InputFlags::Digits | InputFlags::FullLength, 4};

JOB_TYPE_RECORD StoredJob(JobTypeRules fields)
{
    return {.rules = JobTypeRules::Offered | fields,
            .requiredUnits = RequiredUnits::HardDisk,
            .first = kDigits8,
            .second = kPin};
}

/// The printer reports papers and sources by the codes with which a job selects them.
void AddPreCheck(Model& model)
{
    using enum PreCheckMessages;
    auto& check = model.preCheck.emplace();
    check.options = {PortTypes::Type3 | PortTypes(Support::Offered), DeviceError | Toner | NoAnswer | UnknownState};

    int16_t group = 1;
    for (const Paper& paper : model.papers->rows)
        check.papers.push_back(
            {group++, paper.device.code, paper.nameId, {{int16_t(paper.id), PreCheckFlags::ComparePaper}}});
    check.papers.push_back({kOtherPaperGroup, model.customPaper->device.code, IDS_MODEL_PAPER_OTHER});
    check.papers.push_back({kNoPaperGroup, 255});

    // Automatic selection is the first source.
    group = kAutomaticSourceGroup;
    const auto addSource = [&](const auto& source) {
        const format::PreCheckMember member{int16_t(source.id), PreCheckFlags::TrayOpen | PreCheckFlags::PaperMissing};
        check.sources.push_back({group++, source.device.code, source.nameId, {member}});
    };
    std::ranges::for_each(model.sources->rows, addSource);
    for (const FeedingUnit& unit : model.feedingUnits)
        std::ranges::for_each(unit.trays, addSource);
}

} // namespace

void AddJobs(Model& model)
{
    using enum JobTypeRules;
    model.maxCopies = {999};
    model.collate = {CollateFlags::Offered | CollateFlags::MethodChoice};
    model.twoSidedModes = {TwoSidedModes::All, 0};
    model.skipWhitePages = {Support::Offered, 1};
    model.jobTypes = {{ModelInfo::ProofJobs, StoredJob(None)},
                      {ModelInfo::MailboxJobs, StoredJob(FirstField)},
                      {ModelInfo::SecureBoxJobs, StoredJob(FirstField | SecondField)},
                      {ModelInfo::StoredJobs, StoredJob(None)},
                      {ModelInfo::PrivateJobs, StoredJob(SecondField)}};
    model.deptCode = {.rules = DeptCodeRules::Offered | DeptCodeRules::Counter, .input = kDigits8};
    model.jobData = {Support::Offered, 1, {{1, 0, Known(1, "AUTO")}}};
    model.pjlSwitch = {Support::Offered, 1};
    AddPreCheck(model);
}

} // namespace kt::models
