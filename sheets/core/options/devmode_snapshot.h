// Lets related settings follow an edit: a paper may bring its own media and source along, a media its source, and a
// value that was forced goes back when the reason for it has gone.
#pragma once

#include "common/settings/devmode.h"
#include "sheets/core/feature_availability.h"
#include "sheets/core/options/option_model.h"

#include <optional>

namespace kt::sheets {

/// Remembers the settings as they were before an edit. Does nothing until the first `Take`.
class CDevmodeSnapshot {
public:
    /// Both must outlive the snapshot.
    CDevmodeSnapshot(COptionModel& model, const CFeatureAvailability& availability)
        : model_(model), availability_(availability)
    {}

    void Take(const DRIVER_DEVMODE& dm) { before_ = dm; }
    /// Takes only these two anew, so that they do not count as edited.
    void UpdateMediaAndSource(const DRIVER_DEVMODE& dm);

    /// Makes the changes that follow from the edit, resolving after each. Answers whether there were any.
    bool ApplyChanges(DRIVER_DEVMODE& dm);
    /// Gives one cover the source that its new media names, if that is allowed. Answers whether it did.
    bool ApplyCoverMediaChange(DRIVER_DEVMODE& dm, CoverFlags cover);

private:
    bool FollowPaper(DRIVER_DEVMODE& dm);
    bool FollowMedia(DRIVER_DEVMODE& dm);
    bool FollowBooklet(DRIVER_DEVMODE& dm);
    bool FollowRenderMode(DRIVER_DEVMODE& dm);
    bool RestoreDuplexKind(DRIVER_DEVMODE& dm, Setting setting, AnyValue before, AnyValue now);
    bool IsLifted(Feature feature, Setting setting, AnyValue before, AnyValue now) const;
    bool Change(DRIVER_DEVMODE& dm, Feature feature, AnyValue value);

    COptionModel& model_;
    const CFeatureAvailability& availability_;
    std::optional<DRIVER_DEVMODE> before_;
};

} // namespace kt::sheets
