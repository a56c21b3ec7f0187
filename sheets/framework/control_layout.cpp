#include "sheets/framework/control_layout.h"

#include <algorithm>

namespace kt::sheets {

void ShowControlGroups(const ui::Dialog& dialog, std::span<const CONTROL_GROUP> groups, Direction direction)
{
    const bool vertical = direction == Direction::Vertical;
    const auto position = [&](const CONTROL_GROUP& group) {
        const RECT bounds = dialog.Item(group.ids.front()).Bounds();
        return vertical ? bounds.top : bounds.left;
    };

    int shift = 0;
    for (size_t index = 0; index < groups.size(); ++index) {
        const CONTROL_GROUP& group = groups[index];
        if (!group.visible && index + 1 < groups.size()) shift += position(group) - position(groups[index + 1]);
        for (const int id : group.ids) {
            if (id == 0) continue;
            const ui::Window control = dialog.Item(id);
            control.Offer(group.visible);
            if (group.visible && shift != 0) control.MoveBy(vertical ? 0 : shift, vertical ? shift : 0);
        }
    }
}

Growth Growth::Only(Direction direction) const
{
    return direction == Direction::Horizontal ? Growth{.left = left, .right = right}
                                              : Growth{.top = top, .bottom = bottom};
}

Growth GrowControlToSize(ui::Window control, SIZE needed, Anchor anchor)
{
    if (!control) return {};
    const RECT bounds = control.Bounds();
    const int width = std::max<int>(0, needed.cx - ui::Width(bounds));
    const int height = std::max<int>(0, needed.cy - ui::Height(bounds));

    Growth growth;
    if (anchor == Anchor::Center) growth = {.left = width / 2, .top = height / 2};
    if (anchor == Anchor::TopRight || anchor == Anchor::BottomRight) growth.left = width;
    if (anchor == Anchor::BottomLeft || anchor == Anchor::BottomRight) growth.top = height;
    growth.right = width - growth.left;
    growth.bottom = height - growth.top;
    ApplyControlGrowth(control, growth);
    return growth;
}

bool ApplyControlGrowth(ui::Window control, Growth growth)
{
    if (!control || !growth) return false;
    const RECT bounds = control.Bounds();
    control.SetBounds({bounds.left - growth.left, bounds.top - growth.top, bounds.right + growth.right,
                       bounds.bottom + growth.bottom});
    return true;
}

} // namespace kt::sheets
