// The icons of the job types, and of what a job adds to the document.
#include "artwork/gallery.h"
#include "artwork/motifs.h"
#include "common/resources/icons.h"

namespace kt::artwork {
namespace {

/// Leaves the lower right corner to a badge.
constexpr Box kBadgedSheet = {2, 1, 21, 27};
// A disc of radius 8 around this point spans 15 to 31 both ways, so it just stays inside the icon
// of 32 pixels.
constexpr Point kBadge = {23, 23};

// The disc covers the corner of the sheet, so the sheet has to come first. Callers add their sign
// in white afterwards, placed relative to `kBadge`.
void Badge(Canvas& canvas, Color color)
{
    WrittenSheet(canvas, kBadgedSheet);
    canvas.Disc(kBadge, 8, color);
}

void Padlock(Canvas& canvas)
{
    // The arc ends at x = 24 - 3.8 = 20.2 and 24 + 3.8 = 27.8, where the two legs are joined on.
    // The legs reach down to y = 22, two pixels below the top of the body, which is painted later
    // and hides their ends.
    Path shackle = Arc({24, 18}, 3.8, 180, 360);
    shackle.insert(shackle.begin(), {20.2, 22});
    shackle.push_back({27.8, 22});
    // The wider white stroke lies under the dark one and leaves a rim of one pixel on both sides,
    // which sets the shackle off from the picture behind it.
    canvas.Stroke(shackle, 4, kWhite);
    canvas.Stroke(shackle, 2, kInk);
    Framed(canvas, {17, 20, 14, 11}, kYellow, Mix(kYellow, kInk, 0.4), 2);
    canvas.Stroke({{24, 24}, {24, 27}}, 2, kInk);
}

void Mailbox(Canvas& canvas)
{
    WrittenSheet(canvas, {7, 1, 18, 22});
    // The tray covers the sheet from y = 17 down, except in the notch, so the sheet seems to stand
    // in it. The polygon also hides the upper round corners of the box that follows, which leaves
    // only the lower ones round.
    canvas.Polygon({{1, 17}, {10, 17}, {12, 21}, {20, 21}, {22, 17}, {31, 17}, {31, 26}, {1, 26}}, kBlue);
    canvas.Fill({1, 22, 30, 8}, kBlue, 2);
}

void DrawJobTypes(Gallery& gallery)
{
    gallery.Icon(IDI_JOB_PROOF, [](Canvas& canvas) {
        Badge(canvas, kGreen);
        canvas.Stroke({kBadge + Point{-4, 0}, kBadge + Point{-1, 3}, kBadge + Point{4, -3}}, 2, kWhite);
    });
    gallery.Icon(IDI_JOB_STORED, [](Canvas& canvas) {
        Badge(canvas, kBlue);
        // The bars cover 19 to 22 and 24 to 27, which centres the pair on the badge.
        for (const double bar : {-4, 1})
            canvas.Fill({kBadge.x + bar, kBadge.y - 4, 3, 8}, kWhite);
    });
    gallery.Icon(IDI_JOB_PRIVATE, [](Canvas& canvas) {
        WrittenSheet(canvas, kBadgedSheet);
        Padlock(canvas);
    });
    gallery.Icon(IDI_JOB_MAILBOX, Mailbox);
    gallery.Icon(IDI_JOB_SECURE_BOX, [](Canvas& canvas) {
        Mailbox(canvas);
        Padlock(canvas);
    });
}

/// The ruled form that is printed over a page.
void Form(Canvas& canvas, Box sheet)
{
    const Box form = sheet.Inset(3);
    canvas.Fill({form.x, form.y, form.width, 4}, kBlue);
    // The half pixels move the line inside the form, so that it fills whole pixels instead of
    // smearing over two. The path leaves the top open, where the heading band already closes the
    // frame.
    canvas.Stroke({form.At(0, 0) + Point{0.5, 0.5}, form.At(0, 1) + Point{0.5, -0.5}, form.At(1, 1) - Point{0.5, 0.5},
                   form.At(1, 0) + Point{-0.5, 0.5}},
                  1, kBlue);
}

/// Three sheets, of which one is a cover.
void Covered(Canvas& canvas, bool coverInFront)
{
    constexpr Box kFront = {2, 7, 19, 24};
    // The sheets are painted from back to front. The rearmost is blue only for a back cover, the
    // foremost only for a front cover.
    Sheet(canvas, kFront.Moved(9, -6), coverInFront ? kWhite : kBlue);
    Sheet(canvas, kFront.Moved(4, -3));
    if (!coverInFront) return WrittenSheet(canvas, kFront);
    Sheet(canvas, kFront, kBlue);
    canvas.Fill({6, 13, 11, 4}, kWhite);
}

void DrawAdditions(Gallery& gallery)
{
    gallery.Icon(IDI_FRONT_COVER, [](Canvas& canvas) { Covered(canvas, true); });
    gallery.Icon(IDI_BACK_COVER, [](Canvas& canvas) { Covered(canvas, false); });
    gallery.Icon(IDI_OVERLAY_MAKE, [](Canvas& canvas) {
        Sheet(canvas, kBadgedSheet);
        Form(canvas, kBadgedSheet);
        canvas.Disc(kBadge, 8, kGreen);
        canvas.Fill({kBadge.x - 4, kBadge.y - 1, 8, 2}, kWhite);
        canvas.Fill({kBadge.x - 1, kBadge.y - 4, 2, 8}, kWhite);
    });
    gallery.Icon(IDI_OVERLAY_PRINT, [](Canvas& canvas) {
        WrittenSheet(canvas, {2, 1, 21, 26});
        constexpr Box kFilm = {9, 6, 21, 25};
        Sheet(canvas, kFilm, Mix(kSky, kWhite, 0.6));
        // With a pitch of 3 from y = 14 these lines fall on the rows 14, 17 and 20 of the sheet
        // below, whose text thus seems to show through the film.
        TextLines(canvas, {11, 14, 8, 10}, 3);
        Form(canvas, kFilm);
    });
    gallery.Icon(IDI_WATERMARK, [](Canvas& canvas) {
        WrittenSheet(canvas, kPortrait);
        canvas.Disc({16, 19}, 6, kBlue);
        // The lower corners lie 5.2 across and 3 up from the middle of the disc, about 6 away and
        // so on its rim. Disc and triangle join into one drop.
        canvas.Polygon({{16, 6}, {21.2, 16}, {10.8, 16}}, kBlue);
        canvas.Stroke(Arc({16, 19}, 3.4, 100, 170), 1.2, kWhite);
    });
    gallery.Icon(IDI_WATERMARK_CENTER, [](Canvas& canvas) {
        constexpr Point kMiddle = {16, 16};
        for (const Point way : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}})
            Arrow(canvas, {kMiddle + way * 13.5, kMiddle + way * 5}, 2, kBlue);
        canvas.Disc(kMiddle, 3, kOrange);
    });
}

} // namespace

void DrawJobIcons(Gallery& gallery)
{
    DrawJobTypes(gallery);
    DrawAdditions(gallery);
}

} // namespace kt::artwork
