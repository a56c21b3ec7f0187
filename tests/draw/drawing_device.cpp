/*
 * Lets a test call the hooks of the real graphics library on surfaces in memory and examine the
 * outcome. A DrawingDevice diverts WritePrinter into a buffer, enables the device and then puts
 * its PDEV into a known state. BitBlt, Fill and Stroke build the engine objects for one call and
 * go through the target's own draw table. The outcome is read either as pixels, with ColorAt,
 * FirstDifference and CountInk, or as printer commands, with Commands and Lines. The buffer is
 * shared by the devices of the process, so two devices must not write at the same time.
 */
#include "tests/draw/drawing_device.h"

#include "tests/support/installed_printer.h"

#include <doctest.h>

namespace kt::test {
namespace {

using namespace host;

// Global because Spool replaces a plain function and gets no object of the test's.
Bytes spooled;

BOOL WINAPI Spool(HANDLE, void* data, DWORD size, DWORD* written)
{
    // Appends the data and reports the full size as written, so that the caller sees no short
    // write.
    spooled.insert(spooled.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    *written = size;
    return TRUE;
}

Device EnableVectorDevice()
{
    // Static, so the printer and the driver are set up once, at the first use, and serve later
    // devices too. The driver is declared second and is therefore destroyed first.
    static const InstalledPrinter printer;
    static const auto driver = Driver::Load(InstalledPrinter::File(L"KTRENDER.DLL"));
    DRIVER_DEVMODE settings{};
    settings.dmSize = sizeof(DEVMODEW);
    settings.dmDriverExtra = sizeof(PRIVATE_DEVMODE);
    settings.dmPaperSize = DMPAPER_LETTER;
    return Device(driver, printer.Handle(), printer.Name(), &settings);
}

} // namespace

// The members are initialised in the order of the class: the redirection stands before the device
// is enabled, the surfaces are counted with the device's own already there, and pdev refers into a
// device that exists.
DrawingDevice::DrawingDevice(render::OutputMode mode)
    : spooler_("WritePrinter", Spool), device_(EnableVectorDevice()), surfacesAtStart_(LiveDriverSurfaces()),
      pdev(*render::PdevOf(device_.Pdev()))
{
    // Drops what enabling the device or an earlier test has left in the shared buffer.
    spooled.clear();
    pdev.outputMode = mode;
    // Without an open page the hooks succeed but draw nothing.
    pdev.jobFlags = render::JobState::PageOpen;
    pdev.devmode.dmPrintQuality = 600;
    pdev.deviceOptions = {};
    pdev.hookControl = {};
    pdev.grayWeights = {};
    pdev.dither = {};
    pdev.toneCurve.reset();
    pdev.streamVersion = render::StreamVersion::V2_0;
    if (mode == render::OutputMode::Raster) pdev.monoPalette = {kBlack, kWhite};
}

DrawingDevice::~DrawingDevice()
{
    // The body runs before the members are destroyed, so the device's own surfaces are in both
    // counts and a difference means a scratch surface that was left.
    CHECK(LiveDriverSurfaces() == surfacesAtStart_);
}

// Besides making the surface, this describes it in pdev.bands as the current band. Finish drawing
// in one band before making another of a different size, depth or place, or the driver will work
// with the wrong description.
std::unique_ptr<Surface> DrawingDevice::Band(SIZEL size, ULONG format, LONG top)
{
    auto band = std::make_unique<Surface>(size, format);
    device_.Associate(*band, ~FLONG{});
    band->palette = format == BMF_1BPP ? Palette({kBlack, kWhite}) : Palette::Bgr();
    // White has its bits set, which is also index 1, the white entry, in the 1-bit palette.
    SetPixels(*band, [](LONG, LONG) { return kWhite; });
    pdev.bands.depth = BitsPerPixel(format);
    pdev.bands.size = size;
    pdev.bands.origin = {0, top};
    Set(pdev.hookControl, render::HookControl::MonoBands, format == BMF_1BPP);
    return band;
}

void DrawingDevice::UseGray(render::DitherFlags flags)
{
    // The sixteen thresholds lie 16 apart, from 15 to 255, so eight are below 128 and eight above.
    pdev.dither = {{15, 143, 47, 175, 207, 79, 239, 111, 63, 191, 31, 159, 255, 127, 223, 95}, 4, 4, 8, flags};
}

std::vector<XlCommand> DrawingDevice::Commands() const
{
    Bytes bytes = spooled;
    // The channel still holds bytes that it has not sent. They are added to a copy, so a test can
    // look at any time without flushing the channel.
    std::copy_n(pdev.channel.buffer.begin(), pdev.channel.count, std::back_inserter(bytes));
    ByteReader reader(bytes);
    std::vector<XlCommand> commands = ReadXlCommands(reader);
    // Bytes left over would mean an incomplete command at the end.
    CHECK(reader.AtEnd());
    return commands;
}

std::vector<std::string> DrawingDevice::Lines(std::initializer_list<xl::Operator> operators) const
{
    std::vector<std::string> lines;
    for (const XlCommand& command : Commands())
        if (std::ranges::count(operators, command.op)) lines.push_back(Describe(command));
    return lines;
}

std::shared_ptr<Surface> MakeBitmap(SIZEL size, ULONG format, const std::function<ULONG(LONG, LONG)>& pixelAt)
{
    auto bitmap = std::make_shared<Surface>(size, format);
    if (format <= BMF_8BPP) {
        std::vector<COLORREF> colors;
        // Red equals the index, which keeps up to 256 entries distinct. The other parts wrap to a
        // byte: index 2 gives green 200 - 380 = -180, stored as 76.
        for (int index = 0; index < 1 << BitsPerPixel(format); ++index)
            colors.push_back(RGB(index, 200 - index * 190, index * 37));
        bitmap->palette = Palette(colors);
    }
    SetPixels(*bitmap, pixelAt);
    return bitmap;
}

ULONG Noise(LONG x, LONG y)
{
    // The arithmetic is unsigned and wraps. Without the + 1 the pixel (0, 0) would hash to 0. The
    // shifts below bring high bits down to the low ones, which bitmaps of few bits use.
    ULONG hash = (x + 1) * 0x9E3779B1ul ^ (y + 1) * 0x85EBCA6Bul;
    hash = (hash ^ hash >> 15) * 0xC2B2AE35ul;
    return hash ^ hash >> 13;
}

Outline Polyline(std::initializer_list<POINTL> points)
{
    Outline outline;
    for (POINTL point : points)
        outline.Add(outline.points.empty() ? PT_MOVETO : PT_LINETO, point);
    return outline;
}

// The translation and the brush are made only if there is a source or a paint, and null is passed
// otherwise. The mask is read from its own corner, and patterns are anchored at the surface's
// corner, not at the area's.
BOOL BitBlt(Surface& target, RECTL area, ROP4 rop, BlitOperands operands)
{
    std::optional<Translation> translation;
    if (operands.source) translation.emplace(operands.source->palette, target.palette);
    std::optional<Brush> brush;
    if (operands.paint) brush.emplace(*operands.paint, target);
    POINTL zero{};
    return target.draw.bitBlt(&target, operands.source, operands.mask, operands.clip,
                              translation ? &*translation : nullptr, &area, &operands.sourcePoint, &zero,
                              brush ? &*brush : nullptr, &zero, rop);
}

BOOL Fill(Surface& target, const Outline& outline, const Paint& paint, CLIPOBJ* clip, MIX mix)
{
    Path path(outline);
    Brush brush(paint, target);
    POINTL origin{};
    // In alternate mode, a place that two figures of the outline both cover stays unpainted.
    return target.draw.fillPath(&target, &path, clip, &brush, &origin, mix, FP_ALTERNATEMODE);
}

BOOL Stroke(Surface& target, const Outline& outline, COLORREF color, const Nib& nib, CLIPOBJ* clip, MIX mix)
{
    Path path(outline);
    Brush brush({color}, target);
    LineAttributes line(nib);
    Xform transform;
    POINTL origin{};
    return target.draw.strokePath(&target, &path, clip, &transform, &brush, &origin, &line, mix);
}

COLORREF ColorAt(const Surface& bitmap, LONG x, LONG y)
{
    return bitmap.palette.ColorOf(PixelAt(bitmap, x, y));
}

// Calls `expected` again to word a difference, so it must give the same answer twice. Colours are
// printed as COLORREF values, with blue first: pure red reads 0000FF.
std::string FirstDifference(const Surface& bitmap, const std::function<COLORREF(LONG, LONG)>& expected)
{
    for (LONG y = 0; y < bitmap.sizlBitmap.cy; ++y) {
        for (LONG x = 0; x < bitmap.sizlBitmap.cx; ++x) {
            if (ColorAt(bitmap, x, y) == expected(x, y)) continue;
            char words[64];
            std::snprintf(words, sizeof words, "(%ld, %ld) is %06lX, not %06lX", x, y, ColorAt(bitmap, x, y),
                          expected(x, y));
            return words;
        }
    }
    return {};
}

int CountInk(const Surface& bitmap, const RECTL& area)
{
    int count = 0;
    // The right and bottom edges are excluded, as usual for a RECTL.
    for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x)
            count += ColorAt(bitmap, x, y) != kWhite;
    return count;
}

} // namespace kt::test
