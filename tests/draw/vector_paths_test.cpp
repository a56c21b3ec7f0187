/*
 * Strokes and fills outlines through the driver in vector mode, then compares either the printed
 * pixels with the engine's or the written commands with an expected list. The pixel cases go
 * through Disagreement, which draws on both surfaces. The command cases depend on order, because
 * the driver remembers what it last told the printer and writes a setting again when it differs.
 */
#include "tests/draw/vector_device.h"

#include <doctest.h>

namespace kt::test {
namespace {

using namespace host;
using enum xl::Operator;

// Mixes straight lines, two Bezier curves and a separate rectangle in one path. Each curve takes
// three points, two controls and an end, and some of them lie outside the 96 by 64 corner.
Outline Blob()
{
    Outline blob = Polyline({{10, 50}, {5, 20}, {20, 5}});
    for (POINTL point : {POINTL{50, -20}, {120, 10}, {80, 30}, {60, 40}, {90, 70}, {40, 60}})
        blob.Add(PT_BEZIERTO, point);
    blob.CloseFigure();
    blob.AddRectangle({25, 20, 45, 40});
    return blob;
}

// Takes the place of CLIPOBJ_ppoGetPath and gives no path, so a complex clip has to be taken one
// rectangle at a time.
PATHOBJ* APIENTRY NoOutline(CLIPOBJ*)
{
    return nullptr;
}

TEST_CASE_FIXTURE(VectorDevice, "lines, curves and fills land where they were drawn, each under its own clip")
{
    // Lives outside the subcase so that the replacement is still in force when the drawing below
    // runs.
    std::optional<Redirection> noOutline;
    SUBCASE("a complex clip as a path") {}
    SUBCASE("a complex clip rectangle by rectangle")
    {
        noOutline.emplace("CLIPOBJ_ppoGetPath", NoOutline);
    }

    CHECK(Disagreement([](Surface& page) {
              Clip box({{8, 8, 60, 30}}), steps({{0, 0, 30, 20}, {0, 20, 30, 35}, {50, 25, 90, 60}});
              Brush black({kBlack}, page);
              CHECK(Fill(page, Blob(), {kBlue}, &box) == TRUE);
              // XOR shows a pixel that is painted twice, which matters when the shape is repeated
              // for each clip rectangle.
              CHECK(Fill(page, Blob(), {kRed}, &steps, MixOf(R2_XORPEN, false)) == TRUE);
              // Has no clip and follows two clipped fills, so the driver must lift the last clip
              // first.
              CHECK(Stroke(page, Blob(), RGB(0, 128, 0)) == TRUE);
              CHECK(BitBlt(page, {20, 10, 70, 40}, 0x5A5A, {.paint = Paint{RGB(1, 2, 3)}, .clip = &steps}) == TRUE);
              CHECK(BitBlt(page, {50, 0, 96, 12}, 0x5555, {.clip = &box}) == TRUE);
              CHECK(Stroke(page, Polyline({{0, 62}, {300, 2}}), kRed, {}, nullptr, MixOf(R2_NOT, false)) == TRUE);
              CHECK(page.draw.lineTo(&page, &box, &black, 90, 2, 3, 28, nullptr, kCopyPen) == TRUE);
          }) == "");
}

TEST_CASE_FIXTURE(VectorDevice, "a shape is filled and outlined, with one paint or with two")
{
    size_t paints = 2;
    SUBCASE("two") {}
    SUBCASE("one")
    {
        pdev.deviceOptions = render::DeviceOptions::StrokeAndFillAtOnce;
        paints = 1;
    }
    CHECK(Disagreement([](Surface& page) {
              Path path(Blob());
              Brush pen({kRed}, page), filling({kBlue}, page);
              LineAttributes line({});
              CHECK(page.draw.strokeAndFillPath(&page, &path, nullptr, nullptr, &pen, &line, &filling, nullptr,
                                                kCopyPen, FP_WINDINGMODE) == TRUE);
          }) == "");
    // The option turns fill and outline into one paint. The path itself is sent once either way,
    // so it must survive the first of two paints.
    CHECK(Lines({PaintPath}).size() == paints);
    CHECK(Lines({NewPath}).size() == 1);
}

TEST_CASE_FIXTURE(VectorDevice, "points are sent in the smallest type that holds them, and are never wrapped")
{
    // Each line moves by (1, 1) and then by (step, 1), so the step alone decides the type. 127
    // fits a byte and 200 is sent in 16 bits; -5 and -200 take the signed forms. Two points make 4
    // bytes or 8.
    for (const LONG step : {127, 200, -5, -200})
        Stroke(Page(), Polyline({{300, 300}, {301, 301}, {301 + step, 302}}), kBlack);
    // The last move of 119,990 is too long for a relative 16-bit step, so the points go out as
    // absolute ones.
    Stroke(Page(), Polyline({{-30000, 5}, {-29990, 6}, {90000, 7}}), kBlack);
    CHECK(Lines({LineRelPath, LinePath}) == Texts{"LineRelPath NumberOfPoints=2 PointType=0 [4 bytes]",
                                                  "LineRelPath NumberOfPoints=2 PointType=2 [8 bytes]",
                                                  "LineRelPath NumberOfPoints=2 PointType=1 [4 bytes]",
                                                  "LineRelPath NumberOfPoints=2 PointType=3 [8 bytes]",
                                                  "LinePath NumberOfPoints=2 PointType=3 [8 bytes]"});
    // Little-endian pairs: 0x8ADA is -29990, and 0x7FFF is 90000 held at 32767 where wrapping
    // would have put it elsewhere. The points are in the last command but one.
    CHECK(Commands().rbegin()[1].data == Bytes{0xDA, 0x8A, 6, 0, 0xFF, 0x7F, 7, 0});

    Outline curve = Polyline({{0, 0}});
    for (POINTL point : {POINTL{1, 2}, {-40000, 300}, {300, 4}})
        curve.Add(PT_BEZIERTO, point);
    Stroke(Page(), curve, kBlack);
    CHECK(Lines({BezierPath}) ==
          Texts{"BezierPath ControlPoint1=(1, 2) ControlPoint2=(-32767, 300) EndPoint=(300, 4)"});
}

TEST_CASE_FIXTURE(VectorDevice, "the pen and the clip are written when they change and only then")
{
    const Outline line = Polyline({{0, 0}, {50, 50}});
    Clip complex({{0, 0, 9, 9}, {20, 20, 30, 30}}), dot({{10, 10, 11, 11}});
    UseGray(render::DitherFlags::DeviceHalftone);
    // The second round repeats the first exactly and must add nothing to the list below.
    for (int round = 0; round < 2; ++round)
        Stroke(Page(), line, kRed, {.dashes = {1, 1}}, &complex);
    // Changes pen and clip together. The dash of 0.2 comes out as 1, so that it does not round to
    // nothing.
    Stroke(Page(), line, kRed, {6, JOIN_MITER, ENDCAP_SQUARE, 4, {12, 0.2f}}, &dot);
    // Dropping the dashes and the clip must write one command for each, and the repeat none.
    for (int round = 0; round < 2; ++round)
        Stroke(Page(), line, kRed, {6, JOIN_MITER, ENDCAP_SQUARE, 4});

    CHECK(Lines({SetColorSpace, SetPenSource, SetLineJoin, SetLineCap, SetMiterLimit, SetPenWidth, SetLineDash,
                 SetClipReplace, SetClipRectangle, SetClipToPage}) ==
          Texts{"SetColorSpace ColorSpace=1", "SetPenSource GrayLevel=73", "SetLineJoin LineJoinStyle=3",
                "SetPenWidth PenWidth=1", "SetLineDash LineDashStyle={94, 94}", "SetClipReplace ClipRegion=0",
                "SetLineJoin LineJoinStyle=0", "SetLineCap LineCapStyle=2", "SetMiterLimit MiterLength=4",
                "SetPenWidth PenWidth=6", "SetLineDash LineDashStyle={12, 1}",
                "SetClipRectangle ClipRegion=0 BoundingBox=(10, 10, 12, 12)", "SetLineDash SolidLine=0",
                "SetClipToPage"});
}

TEST_CASE_FIXTURE(VectorDevice,
                  "a pen grows with the transform, and goes to the engine when its tip is no longer round")
{
    const auto strokeWith = [&](const Transform& transform) {
        Path path(Polyline({{10, 10}, {50, 50}}));
        Brush brush({kBlack}, Page());
        LineAttributes line({2.5f});
        Xform xform(transform);
        CHECK(Page().draw.strokePath(&Page(), &path, nullptr, &xform, &brush, nullptr, &line, kCopyPen) == TRUE);
    };
    // Both axes have length 4, the root of 2.4 squared plus 3.2 squared, so the pen of 2.5 becomes
    // 10 although the page is turned. The next transform mirrors at scale 8 and gives 20.
    strokeWith({{2.4, 3.2}, {-3.2, 2.4}});
    strokeWith({{8, 0}, {0, -8}});
    // Scales of 8 and 2 make the round tip an ellipse, which a single width cannot express. No
    // third width is written, and the pen is switched off for what is painted instead.
    strokeWith({{8, 0}, {0, 2}});
    CHECK(Lines({SetPenWidth}) == Texts{"SetPenWidth PenWidth=10", "SetPenWidth PenWidth=20"});
    CHECK(Lines({SetPenSource}).back() == "SetPenSource NullPen=0");
}

TEST_CASE_FIXTURE(VectorDevice, "what the printer's pen and brush cannot do is refused, and a no-op writes nothing")
{
    // FALSE has to come before anything is written, as the check at the end covers the refused
    // calls too.
    CHECK(Stroke(Page(), Blob(), kBlack, {.dashes = std::vector<float>(9, 1)}) == FALSE);
    CHECK(Fill(Page(), Blob(), {.hatch = HS_CROSS}) == FALSE);
    CHECK(Fill(Page(), Blob(), {kBlack}, nullptr, MixOf(R2_NOP, false)) == TRUE);
    // 0xAA leaves the page as it is, so the call succeeds with nothing to send.
    CHECK(BitBlt(Page(), {0, 0, 9, 9}, 0xAAAA, {}) == TRUE);

    // In this mode strokes report success and write no commands.
    pdev.outputMode = render::OutputMode::EmfRecord;
    CHECK(Stroke(Page(), Blob(), kBlack) == TRUE);
    CHECK(Commands().empty());
}

} // namespace
} // namespace kt::test
