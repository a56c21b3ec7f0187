#include "sheets/document/layouts/zoom_dialog.h"

#include "common/base/format.h"
#include "common/resources/icons.h"
#include "sheets/document/paper/paper_choice.h"

namespace kt::sheets {
namespace {

constexpr SIZE kButtonSize{36, 39};
constexpr int kPercentDigits = 3;

} // namespace

void CZoomDialog::SetUpControls()
{
    percent_.SetLimit(kPercentDigits);
    // What is being typed stays in the edit, even while it is out of range.
    percent_.OnChange([this] {
        dm_.pdZoomPercent = percent_.Number();
        ClampZoomPercent(dm_, limits_);
        preview_.Invalidate();
    });
    percent_.OnLeave([this] { percent_.SetNumber(dm_.pdZoomPercent); });
    // The stored percentage stays as it is, even out of range, until the user types one or chooses another paper.
    ShowLimits();
    SetUpAnchors();
}

void CZoomDialog::SetUpAnchors()
{
    for (uint16_t anchor = 0; anchor < kZoomAnchorCount; ++anchor) {
        SetButtonFace(Item(IDC_ANCHORS + anchor), IDI_ZOOM_ANCHORS + anchor, IDS_ANCHORS + anchor);
        OnClick(IDC_ANCHORS + anchor, [this, anchor] {
            dm_.pdZoomAnchor = anchor;
            RefreshControls();
        });
    }
    MakeRoomForIcons({.groupId = IDC_ANCHOR_GROUP, .firstId = IDC_ANCHORS, .count = kZoomAnchorCount, .columns = 3},
                     kButtonSize);
}

void CZoomDialog::OnOutputPaperChanged()
{
    // A paper of unknown size has no range to keep to: its percentage stays as it is until the user types one.
    KeepZoomWithinLimits(context_, dm_);
    ShowLimits();
}

void CZoomDialog::ShowLimits()
{
    limits_ = ZoomLimitsOf(context_, dm_).value_or(ZoomLimits());
    spin_.SetRange({limits_.minimum, limits_.maximum});
    Item(IDC_ZOOM_RANGE).SetText(Format(LoadString(IDS_ZOOM_RANGE), limits_.minimum, limits_.maximum));
}

void CZoomDialog::RefreshControls()
{
    percent_.SetNumber(dm_.pdZoomPercent);
    for (uint16_t anchor = 0; anchor < kZoomAnchorCount; ++anchor)
        Item(IDC_ANCHORS + anchor).Send(BM_SETCHECK, anchor == dm_.pdZoomAnchor);
    CLayoutDialog::RefreshControls();
}

} // namespace kt::sheets
