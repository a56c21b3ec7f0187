/*
 * Works out what else has to change after an edit by comparing the DEVMODE with the copy taken
 * before it. Data records for the old and the new paper or media tell which media or source to
 * adopt, and the model's rules tell whether a forced value may go back. The changes made to
 * features pass through Change, which resolves the model at once, so later steps work on settled
 * values. Take has to come before the edit; without it both Apply functions do nothing.
 */
#include "sheets/core/options/devmode_snapshot.h"

#include "common/model/model_query.h"
#include "common/settings/job_flags.h"
#include "sheets/core/options/devmode_fields.h"
#include "sheets/core/papers.h"

namespace kt::sheets {
namespace {

/// All zero where the model has nothing to say.
FOLLOW_UP_RECORD FollowUpOfPaper(const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm)
{
    const int16_t paper = GetOutputPaperId(dm);
    // From kFirstUserPaper on, the paper has no row of its own and is judged by the custom range
    // that its size falls into.
    if (paper < kFirstUserPaper) return QueryOrZero<FOLLOW_UP_RECORD>(binding, ModelInfo::Papers, paper);

    // An unknown size counts as an empty one. The range check takes a tenth of the stored numbers,
    // so 2100 is passed as 210.
    const PaperSize size = GetEffectivePaperSize(binding, dm).value_or(PaperSize{});
    const bool extended = IsBeyondNormalCustomRange(binding, size.width * 0.1, size.length * 0.1, true);
    const auto custom =
        QueryOrZero<CUSTOM_FOLLOW_UP>(binding, extended ? ModelInfo::ExtendedCustomPaper : ModelInfo::CustomPaper);
    return {.preferredMedia = custom.preferredMedia, .preferredSource = custom.preferredSource, .rule = custom.rule};
}

std::optional<int> MediaToAdopt(const FOLLOW_UP_RECORD& before, const FOLLOW_UP_RECORD& now)
{
    // Needs a named media, the flag, and a tag that differs from the old one. Two papers with the
    // same tag count as one group: going from tag 3 to tag 3 leaves the user's media alone.
    const bool adopt = now.preferredMedia != 0 && now.rule.mediaTag != before.rule.mediaTag &&
                       Has(now.rule.flags, FollowUpFlags::AdoptMedia);
    return adopt ? std::optional<int>(now.preferredMedia) : std::nullopt;
}

std::optional<int> SourceToAdopt(const FOLLOW_UP_RECORD& before, const FOLLOW_UP_RECORD& now)
{
    const bool adopt = now.preferredSource != 0 && now.rule.sourceTag != before.rule.sourceTag &&
                       Has(now.rule.flags, FollowUpFlags::AdoptSource);
    return adopt ? std::optional<int>(now.preferredSource) : std::nullopt;
}

std::optional<int> SourceOfNewMedia(const MODEL_BINDING& binding, int before, int now)
{
    // For an unchanged media both queries find the same record, the tags are equal and nothing is
    // adopted.
    return SourceToAdopt(QueryOrZero<FOLLOW_UP_RECORD>(binding, ModelInfo::MediaTypes, before),
                         QueryOrZero<FOLLOW_UP_RECORD>(binding, ModelInfo::MediaTypes, now));
}

} // namespace

void CDevmodeSnapshot::UpdateMediaAndSource(const DRIVER_DEVMODE& dm)
{
    if (!before_) return;
    before_->dmMediaType = dm.dmMediaType;
    before_->dmDefaultSource = dm.dmDefaultSource;
}

bool CDevmodeSnapshot::ApplyChanges(DRIVER_DEVMODE& dm)
{
    // The copy is not renewed here, so a further call still compares with the same old settings
    // until Take is called.
    if (!before_) return false;
    // Each step sees what the steps before it have done: a paper's media may in turn bring a source along.
    bool changed = FollowPaper(dm);
    // `|=` doesn't short-circuit, so each step runs even after an earlier one has changed
    // something.
    changed |= FollowMedia(dm);
    // Comes after the paper and the media, because either may just have replaced the source.
    changed |= RestoreDuplexKind(dm, Setting::PaperSource, before_->dmDefaultSource, dm.dmDefaultSource);
    changed |= FollowBooklet(dm);
    changed |= FollowRenderMode(dm);
    return changed;
}

bool CDevmodeSnapshot::ApplyCoverMediaChange(DRIVER_DEVMODE& dm, CoverFlags cover)
{
    const Feature media = cover == CoverFlags::Cover1 ? Feature::Cover1Media : Feature::Cover2Media;
    const Feature source = cover == CoverFlags::Cover1 ? Feature::Cover1Source : Feature::Cover2Source;
    if (!before_ || !model_.FindFeature(source)) return false;
    // Both values can be dereferenced, since the media of either cover has a field in the DEVMODE
    // and is thus always read.
    const auto named =
        SourceOfNewMedia(model_.Binding(), *GetFeatureValue(*before_, media), *GetFeatureValue(dm, media));
    // Change stands last, so the DEVMODE is touched only when a source is named and allowed.
    return named && model_.IsValueAllowed(source, *named) && Change(dm, source, *named);
}

bool CDevmodeSnapshot::FollowPaper(DRIVER_DEVMODE& dm)
{
    if (GetOutputPaperId(dm) == GetOutputPaperId(*before_)) return false;
    const int paper = model_.GetEffectivePaperId(dm);
    const FOLLOW_UP_RECORD before = FollowUpOfPaper(model_.Binding(), *before_);
    // Read before any change is made, so the paper's source is still adopted after its media has
    // been resolved.
    const FOLLOW_UP_RECORD now = FollowUpOfPaper(model_.Binding(), dm);

    bool changed = false;
    if (const auto media = MediaToAdopt(before, now)) changed |= Change(dm, Feature::MediaType, *media);
    if (const auto source = SourceToAdopt(before, now)) changed |= Change(dm, Feature::PaperSource, *source);
    // The call stands before `||` so that it runs even when media or source have already changed.
    return RestoreDuplexKind(dm, Setting::Paper, model_.GetEffectivePaperId(*before_), paper) || changed;
}

bool CDevmodeSnapshot::FollowMedia(DRIVER_DEVMODE& dm)
{
    const auto source = SourceOfNewMedia(model_.Binding(), before_->dmMediaType, dm.dmMediaType);
    const bool changed = source && Change(dm, Feature::PaperSource, *source);
    return RestoreDuplexKind(dm, Setting::MediaType, before_->dmMediaType, dm.dmMediaType) || changed;
}

/// A booklet turns two-sided printing on, so leaving it turns that off.
bool CDevmodeSnapshot::FollowBooklet(DRIVER_DEVMODE& dm)
{
    // Compares the whole layout word, so a booklet bit next to another layout bit doesn't count as
    // a booklet.
    if (before_->pdLayoutMode != LayoutMode::Booklet || dm.pdLayoutMode == LayoutMode::Booklet) return false;
    // Cleared before Change, so that the resolving there already sees the job without a binding
    // margin.
    Clear(dm.pdMarginFlags, MarginFlags::BindingMargin);
    return Change(dm, Feature::Duplex, DMDUP_SIMPLEX);
}

bool CDevmodeSnapshot::FollowRenderMode(DRIVER_DEVMODE& dm)
{
    return IsLifted(Feature::BlackText, Setting::RenderMode, before_->pdRenderMode, dm.pdRenderMode) &&
           Change(dm, Feature::BlackText, kOff);
}

/// Goes back to the duplex unit when the one thing that kept the job from it has gone.
bool CDevmodeSnapshot::RestoreDuplexKind(DRIVER_DEVMODE& dm, Setting setting, AnyValue before, AnyValue now)
{
    // The conditions run from left to right and Change ends the chain, so a failed one leaves the
    // DEVMODE as it is.
    return IsLifted(Feature::DuplexKind, setting, before, now) &&
           model_.GetBlockingSettings(Feature::DuplexKind, kFirstDuplexKind).size() <= 1 &&
           availability_.IsDuplexAvailable() && Change(dm, Feature::DuplexKind, kFirstDuplexKind);
}

/// Whether the setting forbade the feature's option 0 and no longer does.
bool CDevmodeSnapshot::IsLifted(Feature feature, Setting setting, AnyValue before, AnyValue now) const
{
    // True only for a passage from forbidden to allowed; with equal values before and now the two
    // halves contradict each other.
    return model_.IsForbiddenByRule(feature, 0, setting, before) && !model_.IsForbiddenByRule(feature, 0, setting, now);
}

/// Always true, so that it can end a chain of conditions.
bool CDevmodeSnapshot::Change(DRIVER_DEVMODE& dm, Feature feature, AnyValue value)
{
    SetFeatureValue(dm, feature, value);
    model_.Resolve(dm);
    return true;
}

} // namespace kt::sheets
