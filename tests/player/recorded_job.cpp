/*
 * Builds the jobs that the player tests read: settings, page metafiles and the index that ties
 * them together. JobOnDisk prepares the folders, Write records the pages and then the index that
 * names them, and Request describes the job to the despooler. The job number and working folder
 * link the three, so Write has to come before anything that reads the job.
 */
#include "tests/player/recorded_job.h"

#include "common/base/byte_writer.h"
#include "common/base/strings.h"
#include "common/system/files.h"
#include "tests/support/paths.h"

#include <doctest.h>

namespace kt::test {

ANSI_DEVMODE LetterPage()
{
    auto dm = BlankDevmode<ANSI_DEVMODE>();
    dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_COLLATE | DM_DUPLEX | DM_PRINTQUALITY;
    dm.dmOrientation = DMORIENT_PORTRAIT;
    dm.dmPaperSize = DMPAPER_LETTER;
    dm.dmCopies = 1;
    dm.dmDefaultSource = DMBIN_AUTO;
    dm.dmPrintQuality = 300;
    dm.dmDuplex = DMDUP_SIMPLEX;
    dm.dmMediaType = DMMEDIA_STANDARD;
    dm.pdSignature = kDevmodeSignature;
    dm.pdJobFlags = JobFlags::NeedsComposition;
    dm.pdCapsA = CapsA::HostCollate | CapsA::Covers | CapsA::Cover1 | CapsA::Cover2;
    dm.pdLayoutResolution = 600;
    return dm;
}

ANSI_DEVMODE NupPage(int pages)
{
    ANSI_DEVMODE dm = LetterPage();
    dm.pdLayoutMode = LayoutMode::Nup;
    dm.pdNupPages = pages;
    return dm;
}

ANSI_DEVMODE BookletPage(BookletBinding binding)
{
    ANSI_DEVMODE dm = LetterPage();
    dm.pdLayoutMode = LayoutMode::Booklet;
    dm.pdBookletMode = binding;
    // A folded sheet carries four pages, two on a side, so both sides are needed; this value turns
    // the sheet over its short edge.
    dm.dmDuplex = DMDUP_HORIZONTAL;
    return dm;
}

Bytes RecordPage(const Drawing& draw)
{
    const WindowDc screen;
    // Frames are measured in hundredths of a millimetre, so pixels are converted by way of the
    // screen's size. On a screen 320 mm and 1920 pixels wide, 1000 pixels become 1000 * 32000 /
    // 1920, rounded to 16667.
    const auto toFrame = [&](int size, int pixels) {
        return MulDiv(kPageUnits, GetDeviceCaps(screen.get(), size) * 100, GetDeviceCaps(screen.get(), pixels));
    };
    const RECT frame{0, 0, toFrame(HORZSIZE, HORZRES), toFrame(VERTSIZE, VERTRES)};
    const HDC dc = CreateEnhMetaFileW(screen.get(), nullptr, &frame, nullptr);
    draw(dc);

    const OwnedMetafile metafile(CloseEnhMetaFile(dc));
    Bytes bytes(GetEnhMetaFileBits(metafile.get(), 0, nullptr));
    GetEnhMetaFileBits(metafile.get(), bytes.size(), bytes.data());
    return bytes;
}

// Bit 1 drives red, bit 2 green, and bits 4 and 8 blue: page 5 is FF, 40, 80. Red and green stay
// at 0x40 or more, and blue at 0xC0 or less, which rules out black and white. Higher bits are
// ignored, so page 17 looks like page 1.
COLORREF ColourOf(int page)
{
    return RGB(page & 1 ? 0xFF : 0x40, page & 2 ? 0xFF : 0x40, (page & 4 ? 0x80 : 0) | (page & 8 ? 0x40 : 0));
}

Drawing FloodedPage(int page)
{
    return [page](HDC dc) {
        const OwnedBrush brush(CreateSolidBrush(ColourOf(page)));
        const SelectedObject selected(dc, brush.get());
        IntersectClipRect(dc, 0, 0, kPageUnits, kPageUnits);
        SelectClipRgn(dc, nullptr);
        PatBlt(dc, -4 * kPageUnits, -4 * kPageUnits, 9 * kPageUnits, 9 * kPageUnits, PATCOPY);
        PatBlt(dc, 0, 0, kPageUnits / 10, kPageUnits / 10, BLACKNESS);
    };
}

Bytes Joined(std::initializer_list<ByteSpan> parts)
{
    ByteWriter whole;
    for (const ByteSpan part : parts)
        whole.Append(part);
    return whole.Release();
}

// The spool folder and the file paths are derived from workingFolder by their initialisers, so it
// has to stay declared before them.
JobOnDisk::JobOnDisk(std::string printer) : printer(std::move(printer)), workingFolder(NewScratchFolder())
{
    CreateFolders(spoolFolder);
}

void JobOnDisk::Write(const std::vector<ANSI_DEVMODE>& pages, const Drawing& draw) const
{
    ByteWriter index;
    index.Write(JOB_INDEX_HEAD{pages.size()}).Append(DevmodeRecord(pages[0])).Append(NamesRecord(printer, "Report"));
    REQUIRE(CreateFolders(files.Folder()));
    for (size_t i = 0; i < pages.size(); ++i) {
        // The head already holds the settings of the first page, so `pages` must not be empty.
        // Later settings are recorded just where they differ from the page before: for A, A, B one
        // more record precedes page 3.
        if (i > 0 && !std::ranges::equal(BytesOf(pages[i]), BytesOf(pages[i - 1])))
            index.Append(DevmodeRecord(pages[i]));
        index.Append(PageRecords(ToAnsi(files.PagePath(i + 1))));
        REQUIRE(ReplaceWholeFile(files.PagePath(i + 1), RecordPage(draw ? draw : FloodedPage(i + 1))));
    }
    REQUIRE(ReplaceWholeFile(files.IndexPath(), index.Append(JobEndRecord()).Span()));
}

DESPOOL_REQUEST JobOnDisk::Request(DespoolFlags more) const
{
    DESPOOL_REQUEST request{kNumber, DespoolFlags::Always | DespoolFlags::DriverFormat | more};
    SetField(request.directory, ToAnsi(workingFolder));
    return request;
}

bool JobOnDisk::IsGone() const
{
    return !FileExists(files.IndexPath()) && !FolderExists(files.Folder()) && !FileExists(files.FontTablePath());
}

} // namespace kt::test
