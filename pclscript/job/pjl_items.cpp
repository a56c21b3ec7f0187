/*
 * Turns the settings of one job into the values that fill its PJL lines. GetPjlItemValue looks an
 * item up in kKnownItems, drops it when the devmode's capability sets lack what the entry asks
 * for, and otherwise calls the entry's function with a Job that bundles devmode, model and item
 * record. That function picks a variant, which is one of the item's formats, and supplies the
 * arguments in the order in which the format takes them. An empty optional means that the item
 * does not apply, whereas a value without arguments still applies. Nothing is kept between calls.
 */
#include "pclscript/job/pjl_items.h"

#include "common/settings/job_flags.h"
#include "pclscript/job/finishing.h"
#include "pclscript/job/host_address.h"
#include "pclscript/job/job_settings.h"

#include <algorithm>

namespace kt::render {
namespace {

constexpr wchar_t kDriverVersionText[] = L"5.01.111.001";

using Value = std::optional<PJL_ITEM_VALUE>;

/// What an item's value is made from.
struct Job {
    // These are references into the PDEV and the caller's item record, so a Job must not outlive
    // the call that builds it.
    const PDEV& pdev;
    const DRIVER_DEVMODE& dm;
    const DriverModules& model;
    const PJL_ITEM_RECORD& item;

    // The capabilities are read from the devmode, not asked of the model at this point.
    bool Offers(CapsA caps) const { return Has(dm.pdCapsA, caps); }
    bool Offers(CapsB caps) const { return Has(dm.pdCapsB, caps); }
    bool Is(JobType type) const { return IsJobType(dm, type); }
    // The limits come from the item's own record, so the same document name can be cut differently
    // in two items.
    std::string Fitted(std::wstring_view text) const { return FitPjlString(text, item.fit, item.fitLength); }
};

// Ways to state a value

Value Variant(uint32_t variant, auto... arguments)
{
    // Numbers become int32_t and texts std::string. Convert later refuses a text for a number's
    // conversion and the reverse, so the kind chosen here must match the model's format.
    return PJL_ITEM_VALUE{variant, {PjlArgument(std::move(arguments))...}};
}

Value With(auto... arguments)
{
    // Without arguments this is still a value, unlike nullopt: it selects format 0, which then has
    // to be fixed text.
    return Variant(0, std::move(arguments)...);
}

Value When(bool applies, Value value)
{
    // The value is worked out before the test, so an argument passed here must be computable even
    // when the condition is false.
    return applies ? value : std::nullopt;
}

/// The variant that stands at a setting's value in `variants`; none for a value beyond them.
Value Choice(uint32_t setting, std::initializer_list<uint32_t> variants)
{
    // The list lets a setting be numbered differently from the formats: with {2, 0, 1} the
    // settings 0, 1 and 2 give the variants 2, 0 and 1, and 3 gives none. A negative setting turns
    // into a huge unsigned number and gives none as well.
    return setting < variants.size() ? Variant(variants.begin()[setting]) : std::nullopt;
}

/// A text of the model's own, unless it is empty.
Value ModelText(std::string_view text)
{
    // Passed on as the model spells it, without the blanking that UserText does.
    return When(!text.empty(), With(std::string(text)));
}

/// A text that the user or the application has chosen.
Value UserText(std::string_view text)
{
    // A quote or control character would break the line it is put into, so a"b goes out as a b. An
    // empty text still gives a value here; callers that want no line for it must test that
    // themselves.
    return With(BlankPjlChars(text));
}

Value PjlNameOf(const auto& name)
{
    // Three things can leave the item out: no record, a record not flagged as having a PJL name,
    // and a flagged record whose name is empty.
    return name && Has(name->flags, DeviceNameFlags::PjlName) ? ModelText(FieldText(name->pjlName)) : std::nullopt;
}

// Who prints

Value Product(const Job& job)
{
    // FormatText hands out arguments from the front and ignores those left over, so a format with
    // a single text gets the vendor. Changing this order changes the lines of existing models.
    return With(QueryText(job.model, ModelInfo::Vendor), QueryText(job.model, ModelInfo::ModelName),
                QueryText(job.model, ModelInfo::Product));
}

Value Time(const Job&)
{
    ENG_TIME_FIELDS now{};
    EngQueryLocalTime(&now);
    // Largest unit first, so that a format may stop early, after the day for instance, and leave
    // the rest unused.
    return With(now.usYear, now.usMonth, now.usDay, now.usHour, now.usMinute, now.usSecond);
}

Value HostAddress(const Job&)
{
    // Without an address the item is left out instead of being filled with zeros.
    const auto address = GetLocalHostAddress();
    return address ? With((*address)[0], (*address)[1], (*address)[2], (*address)[3]) : std::nullopt;
}

Value JobInfo(const Job& job, JobInfoFlags inUse, std::string_view text)
{
    // The flag alone is not enough: a name that is in use but empty would otherwise produce a line
    // with an empty text.
    return When(Has(job.dm.pdJobInfoFlags, inUse) && !text.empty(), UserText(text));
}

Value Trailer(const Job& job)
{
    // Tested after fitting, so the substitute also steps in when the conversion leaves nothing.
    const std::string name = job.Fitted(job.pdev.document.documentName);
    return With(name.empty() ? "Untitled" : name);
}

// The job type

Value Storage(const Job& job)
{
    // The variants group the job types: 0 for an ordinary job, 1 for proof, 2 for mailbox and
    // stored, 3 for secure box and private. A type outside these gets no line.
    if (job.Is(JobType::Proof)) return Variant(1);
    if (job.Is(JobType::Mailbox) || job.Is(JobType::Stored)) return Variant(2);
    if (job.Is(JobType::SecureBox) || job.Is(JobType::Private)) return Variant(3);
    return When(job.Is(JobType::None), Variant(0));
}

Value BoxName(const Job& job)
{
    // A proof job names a mailbox only on a model with boxes of either sort; on others it falls
    // through to variant 1, which carries no name.
    const bool hasBoxes = job.Offers(CapsA::MailboxJobs) || job.Offers(CapsA::SecureBoxJobs);
    if (job.Is(JobType::Mailbox) || (job.Is(JobType::Proof) && hasBoxes)) return UserText(FieldText(job.dm.pdMailbox));
    if (job.Is(JobType::SecureBox)) return UserText(FieldText(job.dm.pdBoxName));
    return When(job.Is(JobType::Proof) || job.Is(JobType::Stored) || job.Is(JobType::Private), Variant(1));
}

Value BoxPassword(const Job& job)
{
    // An empty password still gives a value, because UserText does not drop empty texts.
    return When(job.Is(JobType::SecureBox) || job.Is(JobType::Private), UserText(FieldText(job.dm.pdPassword)));
}

// The resolution

std::optional<FALLBACK_RESOLUTION> BothAxes(const Job& job)
{
    // Reads the separate record that holds x and y. Resolution, FallbackResolution and
    // AsymmetricResolution share it, so they agree on the axes.
    return QueryOne<FALLBACK_RESOLUTION>(job.model, ResolutionKindOrStandard(job.dm));
}

Value Resolution(const Job& job)
{
    const auto row = QueryOne<RESOLUTION_RECORD>(job.model, ResolutionKindOrStandard(job.dm));
    // With no argument, a format that wants a number makes FormatText answer nothing, while a
    // format of fixed text still works.
    if (!row) return With();
    const auto axes = Has(row->pjl, ResolutionPjl::BothAxes) ? BothAxes(job) : std::nullopt;
    // Variant 1 needs both the flag and the record with the two axes. If either is missing, x
    // alone stands for the resolution.
    return axes ? Variant(1, axes->x, axes->y) : With(row->x);
}

Value FallbackResolution(const Job& job)
{
    const auto axes = BothAxes(job);
    return axes ? With(axes->x, axes->y) : With();
}

Value AsymmetricResolution(const Job& job)
{
    const auto row = QueryOrZero<RESOLUTION_RECORD>(job.model, ResolutionKindOrStandard(job.dm));
    const auto axes = BothAxes(job);
    // The comparison itself is the variant: 1200 by 600 on a model with the switch gives 1, 600 by
    // 600 gives 0. A missing record gives 0 too, so the item is stated in either case.
    return Variant(Has(row.pjl, ResolutionPjl::AsymmetricSwitch) && axes && axes->x != axes->y);
}

// Paper and covers

Value Paper(const Job& job)
{
    const auto standard = QueryOne<DEVICE_NAME>(job.model, ModelInfo::Papers, GetOutputPaperId(job.dm));
    // The custom paper record steps in only when the paper has no record at all. A record without
    // a PJL name leaves the item out.
    return PjlNameOf(standard ? standard : QueryOne<DEVICE_NAME>(job.model, ModelInfo::CustomPaper));
}

bool HasOwnFirstPage(const Job& job)
{
    // Media and Source must both ask this, so that the two lines describe the same sheet.
    return Has(job.dm.pdCapsD, CapsD::FirstPage) && job.Offers(CapsA::FirstPageMedia) && job.dm.pdFeature24 == 1;
}

Value Media(const Job& job)
{
    // With a first page of its own, the job opens on that page's medium, not on the one chosen for
    // the rest.
    const uint32_t media = HasOwnFirstPage(job) ? job.dm.pdFeature25Media : job.dm.dmMediaType;
    return PjlNameOf(QueryOne<DEVICE_NAMES>(job.model, ModelInfo::MediaTypes, media));
}

Value Source(const Job& job)
{
    const int source = HasOwnFirstPage(job) ? job.dm.pdFeature26Source : job.dm.dmDefaultSource;
    return PjlNameOf(QuerySourceOrTray<PAPER_SOURCE_INFO>(job.model, source));
}

/// The device only inserts blank covers, and leaves even those to play-back when the host collates.
bool DeviceAddsCover(const Job& job, CapsA offer, CoverFlags cover, bool printed)
{
    // This test comes first because it overrules the model and the user's cover setting alike.
    if (IsHostCollateChosen(job.dm) && HasSeveralCopies(job.dm)) return false;
    // A cover that is to be printed on is not left to the device, so it gets none of the cover
    // items.
    return job.Offers(offer) && Has(job.dm.pdCoverFlags, cover) && !printed;
}

bool HasFrontCover(const Job& job)
{
    return DeviceAddsCover(job, CapsA::Cover1, CoverFlags::Cover1, job.dm.pdCover1Print);
}

bool HasBackCover(const Job& job)
{
    return DeviceAddsCover(job, CapsA::Cover2, CoverFlags::Cover2, job.dm.pdCover2Print);
}

Value Covers(const Job& job)
{
    // The variants are 0 for a front cover alone, 1 for a back cover alone and 2 for both. With
    // neither there is no line.
    if (HasFrontCover(job)) return Variant(HasBackCover(job) ? 2 : 0);
    return When(HasBackCover(job), Variant(1));
}

Value FrontCoverSource(const Job& job)
{
    const auto names = QuerySourceOrTray<COVER_SOURCE_NAMES>(job.model, job.dm.pdCover1Source);
    // The source is named under the same condition as the cover, so a source never stands without
    // its cover.
    return names && HasFrontCover(job) ? With(std::string(FieldText(names->frontCover))) : std::nullopt;
}

Value BackCoverSource(const Job& job)
{
    const auto names = QuerySourceOrTray<COVER_SOURCE_NAMES>(job.model, job.dm.pdCover2Source);
    return names && HasBackCover(job) ? With(std::string(FieldText(names->backCover))) : std::nullopt;
}

// Sides and finishing

Value Duplex(const Job& job)
{
    const auto choice = QueryOrZero<DUPLEX_CHOICE>(job.model, job.dm.dmDuplex);
    const bool secondMethod = job.Offers(CapsA::DuplexKind) && job.dm.pdFeature21 == 1;
    // The second wording needs both the model's offer and the user's choice; a leftover setting on
    // a model without the offer falls back to the first.
    const std::string_view text = FieldText(secondMethod ? choice.method2Text : choice.method1Text);
    if (!Has(choice.flags, DeviceNameFlags::PjlName) || text.empty()) return std::nullopt;

    const std::vector<std::string> parts = SplitPjlText(text);
    // A text A%rB selects variant 1 with A and B, while A or A%r selects variant 0 with A alone.
    // Splitting gives at least one part, so parts[0] exists.
    return parts.size() > 1 && !parts[1].empty() ? Variant(1, parts[0], parts[1]) : With(parts[0]);
}

Value DuplexOption(const Job& job)
{
    return When(Has(job.dm.pdCapsC, CapsC::DuplexOption), Variant(IsDuplexOptionOn(job.dm)));
}

/// The installed finisher if the model has `Record`s for it, else the printer without a finisher.
template <class Record>
int DescribedFinisher(const Job& job)
{
    const int finisher = FinisherOrNone(job.dm);
    // The record type is a parameter because a model may describe a finisher's bins but not its
    // staples, so each item falls back on its own.
    return QueryOne<Record>(job.model, ModelInfo::Finishers, finisher) ? finisher : kNoFinisher;
}

Value OutputBin(const Job& job)
{
    const auto bin = FindFinisherBin(job.pdev, DescribedFinisher<BIN_DEVICE_NAME>(job));
    // The printer's own bin is used when no finisher bin is found, not when the one found lacks a
    // PJL name.
    return PjlNameOf(bin ? bin : FindPrinterBin(job.pdev));
}

Value Staple(const Job& job)
{
    const auto staple = FindStaple(job.pdev, DescribedFinisher<STAPLE_DEVICE_NAMES>(job));
    return staple ? ModelText(FieldText(staple->secondName)) : std::nullopt;
}

Value StaplePosition(const Job& job)
{
    // Takes the finisher key as it stands, without the replacement that DescribedFinisher makes
    // for Staple.
    const auto staple = FindStaple(job.pdev, job.dm.pdFinisherKey);
    return staple ? ModelText(FieldText(staple->pjlName)) : std::nullopt;
}

Value Punch(const Job& job)
{
    return PjlNameOf(FindPunch(job.pdev, DescribedFinisher<PUNCH_DEVICE_NAME>(job)));
}

// Copies

Value Collate(const Job& job)
{
    // Models with output orders go by the host collate setting, the others by the general test. A
    // single copy gives variant 0 either way.
    const bool collated = job.Offers(CapsA::OutputOrder) ? job.dm.pdHostCollate == 1 : IsCollated(job.dm);
    return Variant(HasSeveralCopies(job.dm) && collated);
}

/// The orders come in pairs, of which the second is the collated one.
Value OutputOrder(const Job& job)
{
    constexpr int kOrderCount = 6;
    const DRIVER_DEVMODE& dm = job.dm;
    // A model without output orders still gets the line when several copies are printed and the
    // application has set the collate field.
    if (!job.Offers(CapsA::OutputOrder) && !(HasSeveralCopies(dm) && (dm.dmFields & DM_COLLATE))) return std::nullopt;
    if (dm.pdTwoSidedMode >= kOrderCount) return Variant(0);
    // Halving and doubling drops the lowest bit, which the collate setting then supplies: mode 3
    // uncollated gives 2, mode 2 collated gives 3. A mode of 6 or more has been turned into 0
    // above.
    return Variant(dm.pdTwoSidedMode / 2 * 2 + (dm.dmCollate == DMCOLLATE_TRUE));
}

/// Copies of each page.
Value Copies(const Job& job)
{
    // For sets and proofs the count belongs to Quantity. The two conditions exclude each other, so
    // the count is not stated in both lines.
    const bool inSets = IsCollated(job.dm) || job.Is(JobType::Proof);
    return inSets || !job.Offers(CapsA::HostCollate) ? Variant(0) : Variant(1, DeviceCopies(job.dm));
}

/// Copies of the whole job.
Value Quantity(const Job& job)
{
    const bool hasOrders = job.Offers(CapsA::OutputOrder);
    // Collation with a single copy counts only on models with output orders; a proof job states
    // its number regardless.
    if (job.Is(JobType::Proof) || (IsCollated(job.dm) && (hasOrders || HasSeveralCopies(job.dm))))
        return Variant(1, DeviceCopies(job.dm));
    // Resets the quantity on models with orders when the application has set the collate field but
    // the job is not collated.
    return When(hasOrders && (job.dm.dmFields & DM_COLLATE), Variant(0));
}

Value CopySetPages(const Job& job)
{
    const bool repeated = AreCopiesRepeated(job.dm) && IsHostCollateChosen(job.dm) && HasSeveralCopies(job.dm);
    // Only the low word is the page count used here; passing the whole field would let the high
    // word into the number.
    return When(repeated, With(LOWORD(job.dm.pdSidesPerCopy)));
}

// Quality and layout

Value Color(const Job& job)
{
    switch (job.dm.pdColorMode) {
    case ColorMode::Monochrome: return Variant(0);
    case ColorMode::Automatic: return Variant(1);
    case ColorMode::Color: return Variant(2);
    default: return std::nullopt;
    }
}

Value Thinning(const Job& job)
{
    const auto texts = QueryOrZero<THINNING_TEXTS>(job.model);
    if (texts.pjl != ThinningPjl::FollowsSetting && texts.pjl != ThinningPjl::AlwaysOff) return std::nullopt;
    // AlwaysOff ignores the user's setting and states the model's text for off. Settings above 1
    // have no text and give no line.
    const int setting = texts.pjl == ThinningPjl::FollowsSetting ? job.dm.pdFeature35 : 0;
    return When(setting <= 1, ModelText(FieldText(setting == 1 ? texts.onText : texts.offText)));
}

Value Mirroring(const Job& job)
{
    return When(Has(job.dm.pdCapsD, CapsD::Mirror), Variant(job.dm.pdFeature16 != Mirror::None));
}

Value Poster(const Job& job)
{
    // Smaller number first, so 3 columns by 2 rows and 2 by 3 both give 2, 3. The results of
    // std::minmax are references, valid here because they point into the devmode; temporaries
    // would dangle.
    const auto [fewer, more] = std::minmax(job.dm.pdPosterColumns, job.dm.pdPosterRows);
    return Has(job.dm.pdLayoutMode, LayoutMode::Poster) ? Variant(1, fewer, more) : Variant(0);
}

Value Nup(const Job& job)
{
    // The layout flag with a page count of 0 is treated as no N-up, since variant 1 needs a number
    // to state.
    const bool nup = Has(job.dm.pdLayoutMode, LayoutMode::Nup) && job.dm.pdNupPages != 0;
    return nup ? Variant(1, job.dm.pdNupPages) : Variant(0);
}

Value ModelSwitch(const Job& job)
{
    const auto row = QueryOrZero<FEATURE_DEFAULT>(job.model, ModelInfo::PjlSwitch);
    // The value is the model's, not the user's. It must be 0 or 1, and the record must be flagged
    // as offered.
    return When(Has(row.flags, Support::Offered), Choice(row.value, {0, 1}));
}

// One row of the table. Both capability sets are tested before the function runs, so the function
// need not repeat them.
struct KnownItem {
    PjlItem id;
    // A plain function pointer keeps the table constexpr, so the lambdas in it must not capture
    // anything.
    Value (*value)(const Job&);
    CapsA capsA{}; ///< What the model must offer for the item to have a line.
    CapsB capsB{};
};

// clang-format off
constexpr KnownItem kKnownItems[] = {
    {PjlItem::Product, Product},
    {PjlItem::Opening, [](const Job&) { return With(); }},
    {PjlItem::DriverVersion, [](const Job& job) { return With("2K", job.Fitted(kDriverVersionText)); }},
    {PjlItem::Time, Time},
    {PjlItem::DocumentName, [](const Job& job) { return With(job.Fitted(job.pdev.document.documentName)); }},
    {PjlItem::Owner, [](const Job& job) { return With(job.Fitted(job.pdev.document.userName)); }},
    {PjlItem::Machine, [](const Job& job) { return With(job.Fitted(job.pdev.document.machineName)); }},
    {PjlItem::HostAddress, HostAddress},
    {PjlItem::JobType, Storage},
    {PjlItem::BoxName, BoxName},
    {PjlItem::BoxPassword, BoxPassword},
    {PjlItem::JobStart, [](const Job&) { return With(); }},
    {PjlItem::JobName,
        [](const Job& job) { return JobInfo(job, JobInfoFlags::JobNameInUse, FieldText(job.dm.pdJobName)); }},
    {PjlItem::UserName,
        [](const Job& job) { return JobInfo(job, JobInfoFlags::UserNameInUse, FieldText(job.dm.pdJobUserName)); }},
    {PjlItem::Resolution, Resolution, {}, CapsB::Resolution},
    {PjlItem::FallbackResolution, FallbackResolution, {}, CapsB::Resolution},
    {PjlItem::AsymmetricResolution, AsymmetricResolution, {}, CapsB::Resolution},
    {PjlItem::Paper, Paper},
    {PjlItem::Orientation, [](const Job& job) { return Variant(job.dm.dmOrientation == DMORIENT_LANDSCAPE); }},
    {PjlItem::Media, Media},
    {PjlItem::Source, Source},
    {PjlItem::Covers, Covers},
    {PjlItem::FrontCover, [](const Job& job) { return When(HasFrontCover(job), With()); }},
    {PjlItem::FrontCoverSource, FrontCoverSource},
    {PjlItem::BackCover, [](const Job& job) { return When(HasBackCover(job), With()); }},
    {PjlItem::BackCoverSource, BackCoverSource},
    {PjlItem::OutputBin, OutputBin, CapsA::Finishing},
    {PjlItem::Duplex, Duplex},
    {PjlItem::DuplexOption, DuplexOption},
    {PjlItem::Staple, Staple, CapsA::Staple},
    {PjlItem::Punch, Punch, CapsA::Punch},
    {PjlItem::StaplePosition, StaplePosition, CapsA::Staple},
    {PjlItem::ChangePaperTray,
        [](const Job& job) { return Variant(job.dm.pdChangePaperTray != 0); }, {}, CapsB::ChangePaperTray},
    {PjlItem::Collate, Collate},
    {PjlItem::TwoSidedMode, OutputOrder},
    {PjlItem::Copies, Copies},
    {PjlItem::Quantity, Quantity},
    {PjlItem::DeptCode,
        [](const Job& job) { return When(!DeptCodeInUse(job.dm).empty(), UserText(DeptCodeInUse(job.dm))); }},
    {PjlItem::ColorMode, Color, {}, CapsB::ColorMode},
    {PjlItem::Thinning, Thinning, {}, CapsB::Thinning},
    {PjlItem::Mirror, Mirroring, CapsA::Mirror},
    {PjlItem::SkipWhitePages, [](const Job& job) { return Choice(job.dm.pdFeature31, {0, 1}); }, CapsA::SkipWhitePages},
    {PjlItem::Option370, [](const Job& job) { return Choice(job.dm.pdOption370, {0, 1}); }, CapsA::Option370},
    {PjlItem::CopySetPages, CopySetPages},
    {PjlItem::Booklet,
        [](const Job& job) { return Variant(Has(job.dm.pdLayoutMode, LayoutMode::Booklet)); }, {}, CapsB::Booklet},
    {PjlItem::Poster, Poster, {}, CapsB::Poster},
    {PjlItem::Nup, Nup, {}, CapsB::Nup},
    {PjlItem::Switch, ModelSwitch},
    {PjlItem::Option368, [](const Job& job) { return Choice(job.dm.pdOption368, {2, 0, 1}); }, {}, CapsB::Option368},
    {PjlItem::QualitySlider1, [](const Job& job) { return With(job.dm.pdQualitySlider1); }, {}, CapsB::QualitySlider1},
    {PjlItem::Trailer, Trailer},
};
// clang-format on

} // namespace

// The first row with the item's id decides, so a second row for the same id would have no effect.
// The strings in the result are copies and outlive the Job.
std::optional<PJL_ITEM_VALUE> GetPjlItemValue(const PDEV& pdev, const PJL_ITEM_RECORD& item)
{
    const Job job{pdev, pdev.devmode, pdev.modules, item};
    const KnownItem* known = std::ranges::find(kKnownItems, item.id, &KnownItem::id);
    if (known == std::end(kKnownItems) || !job.Offers(known->capsA) || !job.Offers(known->capsB)) return std::nullopt;
    return known->value(job);
}

} // namespace kt::render
