// Arranging the controls of a page for what the model offers and for the size of its icons.
#pragma once

#include "platform/ui/dialog.h"

#include <array>
#include <span>

namespace kt::sheets {

/// Controls that come and go together. The first one's position stands for the group's; 0 is an empty slot.
struct CONTROL_GROUP {
    std::array<int, 4> ids;
    bool visible;
};

enum class Direction { Horizontal, Vertical };

/// Shows and enables the visible groups, hides and disables the others, and moves later groups into the gaps.
/// It works from where the controls are, so call it once.
void ShowControlGroups(const ui::Dialog& dialog, std::span<const CONTROL_GROUP> groups, Direction direction);

/// The corner that stays where it is.
enum class Anchor { Center, TopLeft, TopRight, BottomLeft, BottomRight };

/// How many pixels each edge of a control has moved outwards.
struct Growth {
    int left = 0, top = 0, right = 0, bottom = 0;

    explicit operator bool() const { return left || top || right || bottom; }
    Growth Only(Direction direction) const;
};

/// Enlarges a control that is smaller than `needed`.
Growth GrowControlToSize(ui::Window control, SIZE needed, Anchor anchor = Anchor::Center);
/// Lets a neighbour, such as the group box around it, follow a control that has grown. False when nothing moved.
bool ApplyControlGrowth(ui::Window control, Growth growth);

} // namespace kt::sheets
