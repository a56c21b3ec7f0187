// KTPLAYER.DLL between a scripted model and a printer whose sheets are bitmaps.
#pragma once

#include "common/model/model_data.h"
#include "tests/player/recorded_job.h"
#include "tests/player/sheet.h"
#include "tests/support/message_boxes.h"

#include <functional>

namespace kt::test {

/// A model that knows only Letter, whose printable area at 300 dpi is 2450 x 3200.
struct ScriptedModel : MODEL_DATA {
    OverlaySupport overlay = OverlaySupport::Offered;
    WatermarkSupport watermark = WatermarkSupport::Offered;
    RenderFlags renderMode = RenderFlags::ColorBands;
};

class PlayBack : Pinned {
public:
    struct Side : Sheet {
        ANSI_DEVMODE dm;
    };

    PlayBack();
    ~PlayBack();

    /// Plays the job that has been written. What an earlier call printed is forgotten.
    bool Print(DespoolFlags flags = {});

    /// The texts of all message boxes so far, one after the other.
    std::wstring Said() const;

    JobOnDisk job;
    ScriptedModel model{};
    MessageBoxes messages;
    std::string failing; ///< The name of the printing call that is to fail.

    std::vector<Side> sides;
    std::string calls; ///< Of the printing calls all but those for pages.
    std::string document;
    std::string output;
    /// What the new job does as it ends, as the driver does when it moves its output into place.
    std::function<void()> onEndDoc;

    static constexpr int kJobId = 77;

private:
    struct Printer;

    Library player_;
    std::unique_ptr<Printer> printer_;
};

} // namespace kt::test
