#include "tests/pclscript/recording/fixture.h"

#include "common/system/files.h"
#include "common/system/metafile.h"
#include "common/system/user_folder.h"

namespace kt::test {
namespace {

BOOL WINAPI TakeRequest(const DESPOOL_REQUEST* request, const MODEL_BINDING*)
{
    RecordingDc::requests.push_back(*request);
    return RecordingDc::playerResult;
}

} // namespace

InstalledPrinter& SamplePrinter()
{
    static InstalledPrinter printer;
    return printer;
}

DRIVER_DEVMODE RecordedSettings()
{
    DRIVER_DEVMODE settings = BlankDevmode();
    settings.dmPaperSize = DMPAPER_LETTER;
    settings.pdJobFlags = JobFlags::NeedsComposition;
    return settings;
}

std::vector<EmfRecord> PageFile::Records(DWORD type) const
{
    std::vector<EmfRecord> records;
    for (ByteReader file(bytes); !file.AtEnd();) {
        const EMR head = ByteReader(file).Read<EMR>();
        REQUIRE(head.nSize >= sizeof head);
        const ByteSpan record = file.Span(head.nSize);
        if (type == 0 || head.iType == type) records.push_back({head.iType, Bytes(record.begin(), record.end())});
    }
    return records;
}

std::unique_ptr<host::GdiBitmap> PageFile::Play(SIZEL corner) const
{
    auto paper = std::make_unique<host::GdiBitmap>(RectAt({}, corner), BMF_24BPP);
    PatBlt(paper->Dc(), 0, 0, corner.cx, corner.cy, WHITENESS);
    const SIZEL size = ByteReader(bytes).Read<ENHMETAHEADER>().szlDevice;
    const RECT page = {0, 0, size.cx, size.cy};
    CHECK(PlayEnhMetaFile(paper->Dc(), MetafileFromBytes(bytes).get(), &page));
    return paper;
}

RecordingDc::RecordingDc(DRIVER_DEVMODE settings, InstalledPrinter& printer)
    : DdiDc(printer, settings), spoolFolder(SpoolFolderIn(ResolveUserDataFolder(Pdev().modules.Binding()))),
      printer_(printer), player_(kPrintEmfExport, TakeRequest)
{
    requests.clear();
    playerResult = TRUE;
    printer.messages.shown.clear();
}

RecordingDc::~RecordingDc()
{
    Files().Delete();
    for (const std::wstring& name : Leftovers())
        DeleteFileW(JoinPath(spoolFolder, name).c_str());
}

PageFile RecordingDc::Record(const Drawing& draw)
{
    Files().Delete();
    REQUIRE((StartDoc() && StartPage()));
    draw(Device().Target());
    REQUIRE((EndPage() && EndDoc()));
    return {ReadWholeFile(Files().PagePath(1)).value()};
}

std::vector<std::wstring> RecordingDc::Leftovers() const
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const FindHandle search(NullIfInvalid(FindFirstFileW(JoinPath(spoolFolder, L"*").c_str(), &found)));
    for (bool more = search != nullptr; more; more = FindNextFileW(search.get(), &found))
        if (found.cFileName[0] != L'.') names.push_back(found.cFileName);
    return names;
}

std::vector<std::wstring> RecordingDc::Messages() const
{
    std::vector<std::wstring> texts;
    for (const host::Message& message : printer_.messages.shown)
        texts.push_back(message.text);
    return texts;
}

} // namespace kt::test
