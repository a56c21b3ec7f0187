// The printer from the front, in layers: the finisher stands at its left, the large feeder at its right.
#include "common/resources/device_layers.h"
#include "artwork/gallery.h"
#include "artwork/motifs.h"

namespace kt::artwork {
namespace {

// Clear pixels become pure green and soft edges blend into the stage colour. Four bits allow 16
// palette entries, one of which is the key.
constexpr BitmapStyle kLayerStyle = {Rgb(0x00FF00), kStage, 4};

// Within a layer
constexpr double kFloor = 122;
constexpr double kBase = kFloor - 4; ///< Where the casters begin.
// Spans 74 to 140 across and 34 to 62 down. The pedestal, the finishers and the side feeder take
// their positions from it, so moving it moves them too.
constexpr Box kEngine = {74, 34, 66, 28};
constexpr double kDrawerPitch = 14;

void Casters(Canvas& canvas, Box unit)
{
    // Both casters end up 3 pixels in from the sides: the right one starts at 9 and is 6 wide.
    for (const double x : {unit.x + 3, unit.Right() - 9})
        canvas.Fill({x, kBase, 6, kFloor - kBase}, kInk);
}

/// The part below the engine: drawers, and a cupboard in the room that they leave.
void Pedestal(Canvas& canvas, int drawers, Color fronts)
{
    // Each box is one pixel taller than the pitch, so neighbours share a row instead of putting
    // two borders side by side. The drawers span 61 to 76, 75 to 90, 89 to 104 and 103 to 118; a
    // fourth thus ends exactly at kBase.
    Box drawer = {kEngine.x, kEngine.Bottom() - 1, kEngine.width, kDrawerPitch + 1};
    const Box whole = {drawer.x, drawer.y, drawer.width, kBase - drawer.y};
    Framed(canvas, whole, kSilver, kSlate);
    for (int count = 0; count < drawers; ++count) {
        Framed(canvas, drawer, fronts, kSlate);
        canvas.Fill({drawer.Center().x - 10, drawer.y + 4, 20, 3}, kSlate);
        canvas.Fill({drawer.x + 5, drawer.y + 4, 4, 6}, kBlue);
        drawer = drawer.Moved(0, kDrawerPitch);
    }
    Casters(canvas, whole);
}

/// The engine, and above it the bay for the printed sheets, the scanner and the control panel.
void Engine(Canvas& canvas, Color shell, bool withFeeder)
{
    const double left = kEngine.x;
    // The bay comes first, because the engine covers its bottom row at 34 and the scanner its top
    // row at 22.
    Framed(canvas, {left, 22, kEngine.width, 13}, kInk, kSlate);
    canvas.Fill({left + 6, 31, 32, 2}, kWhite);
    Framed(canvas, {kEngine.Right() - 18, 22, 18, 13}, shell, kSlate);
    Framed(canvas, kEngine, shell, kSlate);
    canvas.Fill({left + 1, kEngine.y + 5, kEngine.width - 2, 2}, kBlue);
    canvas.Fill({left + 6, kEngine.y + 15, 12, 2}, kSilver);
    canvas.Fill({left + 6, kEngine.y + 19, 12, 2}, kSilver);

    Framed(canvas, {left - 2, 14, kEngine.width + 4, 9}, shell, kSlate);
    canvas.Fill({left, 11, kEngine.width, 3}, kSlate);
    if (withFeeder) {
        // The tray starts inside the feeder's box, which is drawn next and hides that end.
        canvas.Stroke({{left + 20, 8}, {left + 50, 3}}, 2, kSlate);
        Framed(canvas, {left + 2, 4, 22, 8}, shell, kSlate);
    }
    // Reaches from 16 to 27, past the scanner's lower edge at 23, so it has to be drawn after both
    // the scanner and the bay.
    canvas.Fill({left + 34, 16, 26, 11}, kInk);
    canvas.Fill({left + 36, 18, 15, 7}, kSky);
    canvas.Fill({left + 54, 20, 4, 3}, kGreen);
}

/// A tray with sheets on it, sloping up to the left from `root`.
void OutputTray(Canvas& canvas, Point root)
{
    // Both lines rise by about 0.35 per pixel. The sheets run some 2.8 above the tray, which is
    // the sum of half the two widths, 1.3 + 1.5, so they just touch it.
    canvas.Stroke({root + Point{-3, -3.8}, root + Point{-23, -10.8}}, 2.6, kWhite);
    canvas.Stroke({root, root + Point{-26, -9}}, 3, kSlate);
}

/// A finisher that hangs on the printer's side.
void HangingFinisher(Canvas& canvas, double width, int trays)
{
    // The right edge is always at 75, one pixel inside the engine. One tray gives a bottom at 62,
    // level with the engine's, and two give 76, level with the first drawer's.
    const Box unit = {kEngine.x + 1 - width, 30, width, 18.0 + 14 * trays};
    // The trays go first so that the unit hides their round ends.
    for (int tray = 0; tray < trays; ++tray)
        OutputTray(canvas, {unit.x, unit.y + 20 + 15 * tray});
    Framed(canvas, unit, kMist, kSlate);
    // Has the same height as the engine's blue stripe and so continues it.
    canvas.Fill({unit.x + 1, kEngine.y + 5, width - 2, 2}, kBlue);
}

/// A finisher that stands on the floor. The punch unit goes between it and the printer.
void StandingFinisher(Canvas& canvas, bool makesBooklets, bool withPunch)
{
    constexpr double kWidth = 32;
    constexpr Box kPunch = {kEngine.x - 10, 30, 11, kBase - 30};
    // The right edge overlaps its neighbour by one pixel: it lies at 65 when the punch unit starts
    // at 64, and at 75 when the engine at 74 is next.
    const Box unit = {(withPunch ? kPunch.x : kEngine.x) + 1 - kWidth, 26, kWidth, kBase - 26};

    OutputTray(canvas, {unit.x, 44});
    OutputTray(canvas, {unit.x, 68});
    if (makesBooklets) {
        canvas.Polygon({{unit.x - 21, 109}, {unit.x - 12, 99}, {unit.x - 3, 109}}, kWhite);
        canvas.Stroke({{unit.x - 21, 109}, {unit.x - 12, 99}, {unit.x - 3, 109}}, 1.5, kBlue);
        canvas.Fill({unit.x - 26, 110, 26, 3}, kSlate);
    }
    Framed(canvas, unit, kMist, kSlate);
    canvas.Fill({unit.x + 1, kEngine.y + 5, kWidth - 2, 2}, kBlue);
    canvas.Fill({unit.Right() - 7, 54, 2, 14}, kSlate);
    // Has to follow the main frame, whose lower part it replaces from 89 down to the casters.
    if (makesBooklets) Framed(canvas, {unit.x, 89, kWidth, kBase - 89}, kSilver, kSlate);
    Casters(canvas, unit);

    if (!withPunch) return;
    Framed(canvas, kPunch, kSilver, kSlate);
    // The half pixel matches the centre of the punch unit, 64 + 11 / 2 = 69.5. A radius of 2.5
    // then ends on whole pixels, for example 46 and 51 for the first hole.
    for (const double y : {48, 58, 68})
        canvas.Disc({kPunch.Center().x, y + 0.5}, 2.5, kOrange);
}

void SideFeeder(Canvas& canvas)
{
    constexpr Box kUnit = {kEngine.Right() - 1, 68, 38, kBase - 68};
    Framed(canvas, kUnit, kMist, kSlate);
    canvas.Fill({kUnit.x, kUnit.y, kUnit.width, 4}, kSlate);
    canvas.Fill({kUnit.x + 9, kUnit.y + 9, 20, 3}, kSlate);
    Framed(canvas, {kUnit.x + 6, kUnit.y + 18, 7, 25}, kWhite, kSlate);
    canvas.Fill({kUnit.x + 7, kUnit.y + 26, 5, 16}, kBlue);
    Casters(canvas, kUnit);
}

/// The panel around the window that the layers are shown in. Its corner stays clear: the key is taken from there.
Canvas Frame()
{
    constexpr Box kWindow = {7, 36, 202, 157};
    constexpr double kLayerTop = 42;
    Canvas canvas(DEVICE_PICTURE_WIDTH, DEVICE_PICTURE_HEIGHT);
    Framed(canvas, {6, 6, 204, 215}, kMist, kSilver, 3);
    canvas.Fill({kWindow.x, kWindow.y - 1, kWindow.width, kWindow.height + 2}, kSilver);
    canvas.Fill(kWindow, kStage);
    // The floor strip starts where the casters of a layer placed at kLayerTop end, at 42 + 122 =
    // 164, and fills the window down to 193.
    canvas.Fill({kWindow.x, kLayerTop + kFloor, kWindow.width, kWindow.Bottom() - kLayerTop - kFloor},
                Mix(kStage, kSilver, 0.5));
    Emblem(canvas, {13, 11, 20, 20}, kMist);
    return canvas;
}

} // namespace

void DrawDeviceLayers(Gallery& gallery)
{
    // The layers share one size and one origin, so they fit together when laid over each other at
    // the same place.
    const auto layer = [&](int id, const std::function<void(Canvas&)>& draw) {
        Canvas canvas(192, 128);
        draw(canvas);
        gallery.Bitmap(id, canvas, kLayerStyle);
    };

    // Uses the layers' key, but blends its soft edges into the panel colour instead of the stage.
    gallery.Bitmap(IDB_DEVICE_FRAME, Frame(), {kLayerStyle.key, kMist});

    for (const int trays : {2, 3, 4}) {
        // The ids for two, three and four trays must be consecutive, as four trays use IDB_BODY +
        // 2. The same holds for IDB_OTHER_TRAYS.
        layer(IDB_BODY + trays - 2, [trays](Canvas& canvas) {
            Engine(canvas, kWhite, true);
            Pedestal(canvas, trays, kWhite);
        });
        layer(IDB_OTHER_TRAYS + trays - 2, [trays](Canvas& canvas) { Pedestal(canvas, trays, kSky); });
    }
    layer(IDB_OTHER_BODY, [](Canvas& canvas) { Engine(canvas, kSky, false); });

    // Nothing is drawn, so the whole bitmap consists of the key.
    layer(IDB_NO_SIDE_FEEDER, [](Canvas&) {});
    layer(IDB_SIDE_FEEDER, SideFeeder);

    layer(IDB_NO_FINISHER, [](Canvas& canvas) { OutputTray(canvas, {kEngine.x - 1, 52}); });
    layer(IDB_FINISHER_1, [](Canvas& canvas) { HangingFinisher(canvas, 26, 1); });
    layer(IDB_FINISHER_2, [](Canvas& canvas) { HangingFinisher(canvas, 14, 2); });
    layer(IDB_FINISHER_3, [](Canvas& canvas) { StandingFinisher(canvas, false, false); });
    layer(IDB_FINISHER_3_PUNCH, [](Canvas& canvas) { StandingFinisher(canvas, false, true); });
    layer(IDB_FINISHER_4, [](Canvas& canvas) { StandingFinisher(canvas, true, false); });
    layer(IDB_FINISHER_4_PUNCH, [](Canvas& canvas) { StandingFinisher(canvas, true, true); });
}

} // namespace kt::artwork
