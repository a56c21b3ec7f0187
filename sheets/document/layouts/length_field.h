// The input for a binding margin, a gutter or an overlap: an edit, its spin and a text that states the range.
#pragma once

#include "common/model/info/basics.h"
#include "common/settings/devmode.h"
#include "common/system/handles.h"
#include "sheets/framework/edits.h"

namespace kt::sheets {

/// Counts in whole millimetres or in tenths of an inch. What is typed holds as it is until the edit is left.
class LengthField : Pinned {
public:
    LengthField(ui::Dialog& dialog, int editId, int spinId, int rangeId)
        : edit_(dialog, editId), spin_(dialog, spinId), rangeText_(dialog, rangeId)
    {}

    /// Takes the unit from `dm`, and shows `dots`. `limits` are the model's, if it has any. Call it once.
    void SetUp(const DRIVER_DEVMODE& dm, const std::optional<LENGTH_LIMITS>& limits, int16_t dots);
    /// Runs `handler` whenever the user has changed the length.
    void OnChange(ui::Handler handler) { changed_ = std::move(handler); }

    /// Leaves the text alone when it means this length already.
    void Show(const DRIVER_DEVMODE& dm, int16_t dots);
    int16_t Dots() const;
    /// Brings the length into its range. False when it was there already.
    bool Clamp();
    /// The largest length, in dots.
    int16_t Maximum() const;

private:
    int StepsPerUnit() const { return metric_ ? 1 : 10; }
    void MoveSpin() const;
    void TakeText();

    CDecimalEdit edit_;
    ui::Spin spin_;
    ui::Static rangeText_;
    CMeasureValue value_;
    std::optional<int16_t> resolution_; ///< Nothing until a length has been shown.
    bool metric_ = false;
    int maximum_ = 0; ///< Whole millimetres or whole inches.
    ui::Handler changed_ = [] {};
};

} // namespace kt::sheets
