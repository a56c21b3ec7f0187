#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/system/files.h"
#include "host/engine/surface.h"
#include "host/system/error.h"
#include "tests/support/paths.h"
#include "tests/support/printing.h"
#include "tests/support/xl_interpreter.h"

#include <doctest.h>

using namespace kt;
using namespace kt::host;
using namespace kt::test;

namespace {

const InstalledPrinter& Printer()
{
    static const InstalledPrinter& printer = *new InstalledPrinter;
    return printer;
}

DRIVER_DEVMODE SmallPages()
{
    return Settings(Printer(), {L"media=A5", L"mode=raster", L"render=2"});
}

void PrintBox(PrinterDc& dc, const RECT& box)
{
    dc.BeginPage();
    dc.Draw([&](HDC page) { FillBox(page, box); });
    dc.FinishPage();
}

BOOL WINAPI RefuseWrite(HANDLE, void*, DWORD, DWORD*)
{
    return FALSE;
}

} // namespace

TEST_CASE("A document goes on across new settings, while a second DC prints one of its own")
{
    DRIVER_DEVMODE settings = SmallPages();
    const std::wstring file = NewScratchFolder() + L"inner.prn";
    {
        PrinterDc outer(Printer().Name(), &settings);
        outer.BeginDocument(L"Outer");
        PrintBox(outer, {10, 20, 110, 70});

        PrinterDc inner(Printer().Name(), &settings);
        inner.BeginDocument(L"Inner", file);
        PrintBox(inner, {200, 200, 210, 210});
        inner.FinishDocument();

        const SIZE portrait = outer.PrintableSize();
        settings.dmOrientation = DMORIENT_LANDSCAPE;
        outer.Reset(settings);
        CHECK(outer.PrintableSize().cx == portrait.cy);
        PrintBox(outer, {0, 0, 100, 50});
        outer.FinishDocument();
    }
    const PrintedJob job = TakeJob(Printer());
    REQUIRE(job.Values('M') == std::vector<uint32_t>{0, 1});
    CHECK(job.pages[0].Decode().InkBounds() == RECT{10, 20, 110, 70});
    CHECK(job.pages[1].Decode().CountBlack() == 100 * 50);
    CHECK(ParseJob(*ReadWholeFile(file)).pages.at(0).Decode().InkBounds() == RECT{200, 200, 210, 210});
    CHECK(LiveDriverSurfaces() == 0);
}

TEST_CASE("Nothing of a document that fails or is dropped reaches the port")
{
    const DRIVER_DEVMODE settings = SmallPages();
    {
        PrinterDc dc(Printer().Name(), &settings);
        dc.BeginDocument(L"Dropped");
        PrintBox(dc, {0, 0, 100, 100});
    }
    {
        const Redirection broken("WritePrinter", RefuseWrite);
        CHECK_THROWS_AS(Print(Printer(), settings, {[](HDC) {}}), Error);
    }
    CHECK(Printer().TakeOutput().empty());
    CHECK(Print(Printer(), settings, {[](HDC) {}}).pages.size() == 1);
}

TEST_CASE("An option that is unknown or out of range is refused by name")
{
    DRIVER_DEVMODE settings = BlankDevmode();
    CHECK_THROWS_WITH(ApplyOption(settings, L"colour"), "unknown option colour");
    CHECK_THROWS_WITH(ApplyOption(settings, L"zoom=5"), "zoom=5: the value must be a number from 25 to 400");
    CHECK_THROWS_WITH(ApplyOption(settings, L"mode"), "mode: the value must be one of vector, raster");
    ApplyOption(settings, L"poster=2x3");
    CHECK((settings.pdLayoutMode == LayoutMode::Poster && settings.pdPosterColumns == 2 && settings.pdPosterRows == 3));
}

namespace {

/// A sheet of A4 as a drawing program saves it: its device is 2100 by 2970 pixels, a tenth of a millimetre each.
Bytes A4Metafile(const std::function<void(ByteWriter&)>& records)
{
    ByteWriter body;
    records(body);
    body.Write(EMREOF{{EMR_EOF, sizeof(EMREOF)}, 0, sizeof(EMREOF) - sizeof(DWORD), sizeof(EMREOF)});
    DWORD count = 1;
    for (ByteReader reader(body.Span()); !reader.AtEnd(); ++count)
        reader.Skip(ByteReader(reader.Rest()).Read<EMR>().nSize);
    const ENHMETAHEADER header = {.iType = EMR_HEADER,
                                  .nSize = sizeof header,
                                  .rclBounds = {0, 0, 2099, 2969},
                                  .rclFrame = {0, 0, 21000, 29700},
                                  .dSignature = ENHMETA_SIGNATURE,
                                  .nVersion = 0x10000,
                                  .nBytes = DWORD(sizeof header + body.Span().size()),
                                  .nRecords = count,
                                  .nHandles = 1,
                                  .szlDevice = {2100, 2970},
                                  .szlMillimeters = {210, 297},
                                  .szlMicrometers = {210000, 297000}};
    return ByteWriter().Write(header).Append(body.Span()).Release();
}

void BlackBox(ByteWriter& records, const RECTL& box)
{
    records.Write(EMRSELECTOBJECT{{EMR_SELECTOBJECT, sizeof(EMRSELECTOBJECT)}, ENHMETA_STOCK_OBJECT | BLACK_BRUSH})
        .Write(EMRSELECTOBJECT{{EMR_SELECTOBJECT, sizeof(EMRSELECTOBJECT)}, ENHMETA_STOCK_OBJECT | NULL_PEN})
        .Write(EMRRECTANGLE{{EMR_RECTANGLE, sizeof(EMRRECTANGLE)}, box});
}

/// 16 by 16 pixels of grey in which every coefficient is zero: one code stands for a zero difference, and one for the
/// end of a block.
constexpr uint8_t kJpeg[] = {
    0xFF, 0xD8, // start of image
    0xFF, 0xDB, 0x00, 0x43, 0x00, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // quantisation
    0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x10, 0x01, 0x01, 0x11, 0x00,                // baseline frame, one
                                                                                                 // component
    0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00,       // differences
    0xFF, 0xC4, 0x00, 0x14, 0x10, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00,       // coefficients
    0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00,                                  // scan
    0x00,       // four blocks of two bits
    0xFF, 0xD9, // end of image
};

/// 16 by 16 pixels of black grey.
constexpr uint8_t kPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x10, 0x00, 0x00, 0x00, 0x10, 0x08, 0x00, 0x00, 0x00, 0x00, 0x3A, 0x98, 0xA0, 0xBD, 0x00, 0x00, 0x00,
    0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x60, 0x18, 0x05, 0xC8, 0x00, 0x00, 0x01, 0x10, 0x00, 0x01,
    0x7F, 0xCD, 0x03, 0xB5, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
};

/// A picture that the application hands on as it is, ten times its size.
void CompressedPicture(ByteWriter& records, POINT at, DWORD compression, ByteSpan bits)
{
    const BITMAPINFOHEADER header = {sizeof header, 16, 16, 1, 0, compression, DWORD(bits.size())};
    const size_t padding = -bits.size() % sizeof(DWORD);
    const EMRSTRETCHDIBITS record = {
        .emr = {EMR_STRETCHDIBITS, DWORD(sizeof record + sizeof header + bits.size() + padding)},
        .rclBounds = {at.x, at.y, at.x + 159, at.y + 159},
        .xDest = at.x,
        .yDest = at.y,
        .cxSrc = 16,
        .cySrc = 16,
        .offBmiSrc = sizeof record,
        .cbBmiSrc = sizeof header,
        .offBitsSrc = sizeof record + sizeof header,
        .cbBitsSrc = DWORD(bits.size()),
        .iUsageSrc = DIB_RGB_COLORS,
        .dwRop = SRCCOPY,
        .cxDest = 160,
        .cyDest = 160};
    records.Write(record).Write(header).Append(bits).Append(Bytes(padding));
}

/// What the host says on the standard error stream while this lives.
class ErrorStream {
public:
    ErrorStream()
        : path_(NewScratchFolder() + L"errors.txt"),
          file_(CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr)),
          saved_(GetStdHandle(STD_ERROR_HANDLE))
    {
        SetStdHandle(STD_ERROR_HANDLE, file_.get());
    }
    ~ErrorStream() { SetStdHandle(STD_ERROR_HANDLE, saved_); }

    std::string Text() const { return std::string(AsText(ReadWholeFile(path_).value_or(Bytes()))); }

private:
    std::wstring path_;
    KernelHandle file_;
    HANDLE saved_;
};

/// Where ink starts and ends on the middle row and the middle column.
RECT InkAcross(const Surface& page)
{
    const auto inked = [&](LONG x, LONG y) { return (PixelAt(page, x, y) & kWhite) != kWhite; };
    const SIZEL size = page.sizlBitmap;
    RECT ink = {size.cx, size.cy, 0, 0};
    for (LONG x = 0; x < size.cx; ++x)
        if (inked(x, size.cy / 2)) ink.left = std::min(ink.left, x), ink.right = x + 1;
    for (LONG y = 0; y < size.cy; ++y)
        if (inked(size.cx / 2, y)) ink.top = std::min(ink.top, y), ink.bottom = y + 1;
    return ink;
}

bool Near(const RECT& a, const RECT& b)
{
    constexpr LONG kSlack = 2;
    return std::abs(a.left - b.left) <= kSlack && std::abs(a.top - b.top) <= kSlack &&
           std::abs(a.right - b.right) <= kSlack && std::abs(a.bottom - b.bottom) <= kSlack;
}

} // namespace

TEST_CASE("A metafile fits the page that is printed as PlayEnhMetaFile places it, on either road")
{
    const OwnedMetafile metafile = MetafileFrom(A4Metafile([](ByteWriter& records) {
        BlackBox(records, {0, 0, 2100, 2970});
    }));
    const auto print = [&](const wchar_t* mode) {
        const DRIVER_DEVMODE settings = Settings(Printer(), {L"media=A4", L"render=1", mode});
        PrinterDc dc(Printer().Name(), &settings);
        dc.BeginDocument(L"A4");
        dc.BeginPage();
        dc.PlayFitted(metafile.get());
        dc.FinishDocument();
        return TakeJob(Printer()).pages.at(0);
    };
    // The driver's page is narrower than the printable area that it reports.
    const PageImage raster = print(L"mode=raster").Decode();
    const SIZE side = {raster.width, raster.height};
    GdiBitmap expected({0, 0, side.cx, side.cy}, BMF_24BPP);
    PatBlt(expected.Dc(), 0, 0, side.cx, side.cy, WHITENESS);
    const RECT area = FitToPage(metafile.get(), side);
    PlayEnhMetaFile(expected.Dc(), metafile.get(), &area);
    GdiFlush();
    const RECT wanted = InkAcross(expected.Pixels());
    CHECK_MESSAGE(Near(raster.InkBounds(), wanted), raster.InkBounds() << " against " << wanted);

    XlInterpreter vector(side);
    for (const XlCommand& command : print(L"mode=vector").operators)
        vector.Run(command);
    CHECK_MESSAGE(Near(InkAcross(vector.page), wanted), InkAcross(vector.page) << " against " << wanted);
}

TEST_CASE("A JPEG or PNG picture is left out as GDI leaves it out for this driver, and the page goes on")
{
    const OwnedMetafile metafile = MetafileFrom(A4Metafile([](ByteWriter& records) {
        BlackBox(records, {100, 1000, 600, 1500});
        CompressedPicture(records, {100, 100}, BI_JPEG, kJpeg);
        CompressedPicture(records, {400, 100}, BI_PNG, kPng);
    }));
    const DRIVER_DEVMODE settings = Settings(Printer(), {L"media=A5", L"mode=raster"});
    const ErrorStream errors;
    RECT area = {};
    {
        PrinterDc dc(Printer().Name(), &settings);
        area = FitToPage(metafile.get(), dc.PageSize());
        dc.BeginDocument(L"Pictures");
        dc.BeginPage();
        dc.Draw([](HDC dc) { FillBox(dc, {10, 20, 110, 70}); });
        dc.FinishPage();
        dc.BeginPage();
        dc.PlayFitted(metafile.get());
        dc.FinishDocument();
    }
    const PrintedJob job = TakeJob(Printer());
    REQUIRE(job.pages.size() == 2);
    CHECK(job.pages[0].Decode().InkBounds() == RECT{10, 20, 110, 70});
    const RECT box = job.pages[1].Decode().InkBounds();
    const auto at = [&](LONG y) { return area.top + y * (area.bottom - area.top) / 2970; };
    CHECK(std::abs(box.top - at(1000)) <= 2);
    CHECK(std::abs(box.bottom - at(1500)) <= 2);
    CHECK(errors.Text() == "kt: page 2 goes without a JPEG picture of 16 x 16 and a PNG picture of 16 x 16, which "
                           "this printer does not take\n");
}
