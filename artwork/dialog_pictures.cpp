// The larger pictures of the pages and dialogs, and the cursor.
#include "artwork/gallery.h"
#include "artwork/motifs.h"
#include "common/resources/device_layers.h"
#include "common/resources/icons.h"

namespace kt::artwork {
namespace {

/// A band for the papers' names, a stage for the sheet and a shelf for the icons. Whatever is below stays clear.
Canvas PreviewPanel(int height)
{
    Canvas canvas(250, height);
    Framed(canvas, {0, 0, 250, 325}, kMist, kSilver, 3);
    canvas.Fill({1, 44, 248, 198}, kSilver);
    canvas.Fill({1, 45, 248, 196}, kStage);
    return canvas;
}

/// An upright page, and what becomes of it on a wide sheet.
Canvas Fitting(bool stretched)
{
    constexpr Box kPage = {10, 15, 30, 42};
    constexpr Box kOutput = {66, 10, 74, 52};
    Canvas canvas(150, 72, kStage);
    Sheet(canvas, kPage);
    Arrow(canvas, {{45, 36}, {62, 36}}, 2);
    Sheet(canvas, kOutput);
    for (const Box page : {kPage.Inset(3), stretched ? kOutput.Inset(3) : Box{87, 13, 32, 46}}) {
        // A round sun shows best whether the proportions are kept.
        canvas.Fill(page, kSky);
        Path sun;
        for (const Point point : Arc({}, 1, 0, 360))
            sun.push_back(page.At(0.5 + 0.33 * point.x, 0.34 + 0.23 * point.y));
        canvas.Polygon(sun, kYellow);
        canvas.Polygon({page.At(0, 1), page.At(0, 0.85), page.At(0.35, 0.62), page.At(1, 0.92), page.At(1, 1)}, kGreen);
    }
    return canvas;
}

/// A dot of each toner, in a row around `center`.
void TonerDots(Canvas& canvas, Point center)
{
    constexpr double kPitch = 16;
    Point dot = center - Point{1.5 * kPitch, 0};
    for (const Color toner : {kCyan, kMagenta, kYellow, kInk}) {
        canvas.Disc(dot, 5, toner);
        dot.x += kPitch;
    }
}

/// A banner. The page cuts it off where it has no more room, so its foot is plain.
Canvas Logo()
{
    constexpr Box kPage = {22, 160, 76, 106};
    Canvas canvas(120, 365, kStage);
    Emblem(canvas, {18, 18, 84, 84}, kStage);
    TonerDots(canvas, {60, 126});
    Sheet(canvas, kPage.Moved(6, -6));
    Sheet(canvas, kPage.Moved(-3, 3));
    PageContent(canvas, kPage.Moved(-3, 3).Inset(7));
    return canvas;
}

Canvas Wordmark()
{
    Canvas canvas(96, 24);
    Emblem(canvas, {0, 0, 24, 24}, kClear);
    TonerDots(canvas, {62, 12});
    return canvas;
}

Canvas NoPreview()
{
    Canvas canvas(72, 96);
    Sheet(canvas, canvas.Bounds());
    const Point middle = canvas.Bounds().Center();
    canvas.Stroke(Arc(middle, 20, 0, 360), 5, kSilver);
    canvas.Stroke({middle + Point{-13, 13}, middle + Point{13, -13}}, 5, kSilver);
    return canvas;
}

constexpr Point kFingertip = {10, 1};

Canvas Hand()
{
    constexpr Box kParts[] = {{8, 1, 4, 16}, {13, 7, 3, 8}, {17, 8, 3, 8}, {21, 10, 3, 9}, {8, 13, 15, 10}};
    Canvas canvas(32, 32);
    for (const auto& [color, rim] : {std::pair(kInk, 1.0), std::pair(kWhite, 0.0)}) {
        for (const Box part : kParts)
            canvas.Fill(part.Inset(-rim), color, 3 + rim);
        canvas.Stroke({{4, 13}, {10, 20}}, 3.4 + 2 * rim, color);
    }
    return canvas;
}

} // namespace

void DrawDialogPictures(Gallery& gallery)
{
    gallery.Bitmap(IDB_KEY_COLOR, Canvas(8, 8), kOnDialog);
    gallery.Bitmap(IDB_DEVICE_PICTURE, Canvas(DEVICE_PICTURE_WIDTH, DEVICE_PICTURE_HEIGHT), kOnDialog);
    gallery.Bitmap(IDB_PAGE_PREVIEW, PreviewPanel(365), kOnDialog);
    gallery.Bitmap(IDB_DIALOG_PREVIEW, PreviewPanel(325), kOnDialog);
    gallery.Bitmap(IDB_FIT_STRETCHED, Fitting(true), kOnDialog);
    gallery.Bitmap(IDB_FIT_IN_PROPORTION, Fitting(false), kOnDialog);
    gallery.Bitmap(IDB_WORDMARK, Wordmark(), kOnDialog);
    gallery.Bitmap(IDB_NO_OVERLAY_PREVIEW, NoPreview(), kOnDialog);
    gallery.Bitmap(IDB_LOGO, Logo(), kOnPaper);
    gallery.Cursor(IDC_HAND_CURSOR, Hand(), kFingertip);
}

} // namespace kt::artwork
