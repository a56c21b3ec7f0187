#include "common/ui/rcb_file.h"

#include "common/base/byte_reader.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/ui/rcb_sources.h"
#include "platform/ui/window.h"
#include "tests/support/paths.h"

#include <doctest.h>

#include <cstring>

using namespace kt;

namespace {

constexpr std::string_view kTexts = R"([Main]
Version=3
LanguageID=7
SubLanguageID=1
[String]
1="eins\nzwei"
99=not in the module
[Dlg1]
DialogInfo=Titel
12=Papier, gefaltet
11=no icon
[Dlg2]
DialogInfo=Titel
DialogFont=Courier New
12=Papier, gefaltet
13=no position
)";

constexpr std::string_view kPositions = R"([Dlg1]
DialogInfo=5,5,300,200
11=0,0,20,20
12=10,20,100,14
[Dlg2]
DialogInfo=5,5,300,200
DialogFont=10
12=10,20,100,14
)";

/// A copy of the test module in a folder of its own, with a translation beside it.
struct TranslatedModule {
    TranslatedModule()
    {
        REQUIRE(CopyFileW(test::TestFile(L"LANGUAGE.DLL").c_str(), JoinPath(folder, L"LANGUAGE.DLL").c_str(), TRUE));
        module = LoadLibraryIn(folder, L"LANGUAGE.DLL");
        REQUIRE(module);
        REQUIRE(ReplaceWholeFile(texts, TextBytes(kTexts)));
        REQUIRE(ReplaceWholeFile(positions, TextBytes(kPositions)));
    }

    CRcbFile Reader() const { return CRcbFile(module.get()); }
    Bytes Cache() const { return ReadWholeFile(cache).value(); }

    void TouchTexts() const
    {
        const FILETIME longAgo{0, 0x01C00000};
        REQUIRE(SetFileTime(OpenForWriting(texts, OPEN_EXISTING).get(), nullptr, nullptr, &longAgo));
    }

    std::wstring folder = test::NewScratchFolder();
    std::wstring cache = JoinPath(folder, L"LANGUAGE.RCB");
    std::wstring texts = JoinPath(folder, L"LANGUA.RCT");
    std::wstring positions = JoinPath(folder, L"LANGUA.RCP");
    Library module;
};

uint32_t WordAt(const Bytes& file, size_t offset)
{
    return ByteReader(file).At(offset).U32();
}

bool HasUnits(ui::Window dialog, const RECT& pixels, RECT units)
{
    MapDialogRect(dialog.Handle(), &units);
    const auto close = [](int a, int b) { return std::abs(a - b) <= 1; };
    return close(pixels.left, units.left) && close(pixels.top, units.top) && close(pixels.right, units.right) &&
           close(pixels.bottom, units.bottom);
}

} // namespace

TEST_CASE_FIXTURE(TranslatedModule, "the cache file has its header, two indexes and two data areas")
{
    CRcbFile reader = Reader();
    CHECK(!reader.IsUpToDate());
    REQUIRE(reader.Update());
    CHECK(reader.IsUpToDate());

    const Bytes file = Cache();
    CHECK(AsText(file).starts_with("LCBN"));
    const std::pair<size_t, uint32_t> words[] = {{4, 1},    {8, 3},   {12, 0x10000}, {44, 0x407}, {48, 72},
                                                 {52, 2},   {56, 96}, {60, 3},       {64, 132},   {96, 1},
                                                 {104, 20}, {116, 0}, {120, 32767}};
    for (const auto& [offset, value] : words)
        CHECK_MESSAGE(WordAt(file, offset) == value, "at ", offset);
    CHECK(WordAt(file, 68) + 20 == file.size());

    CHECK(reader.LoadString(1) == L"eins\nzwei");
    CHECK(reader.LoadString(2) == L"two");
    CHECK(reader.LoadString(99).empty());
    wchar_t field[4];
    reader.LoadStringBuffer(1, field);
    CHECK(std::wstring(field) == L"ein");
}

TEST_CASE_FIXTURE(TranslatedModule, "a translated dialog is really created, in both template formats")
{
    CRcbFile reader = Reader();
    REQUIRE(reader.Update());
    for (const UINT id : {1, 2}) {
        CAPTURE(id);
        const auto ignore = [](HWND, UINT, WPARAM, LPARAM) CALLBACK -> INT_PTR { return FALSE; };
        const ui::Window dialog = CreateDialogIndirectW(module.get(), reader.LoadDialog(id), nullptr, ignore);
        REQUIRE(dialog);
        const ui::Window label = GetDlgItem(dialog.Handle(), 12), button = GetDlgItem(dialog.Handle(), 13);
        CHECK(dialog.Text() == L"Titel");
        CHECK(HasUnits(dialog, dialog.ClientRect(), {0, 0, 300, 200}));
        CHECK(label.Text() == L"Papier, gefaltet");
        CHECK(HasUnits(dialog, label.Bounds(), {10, 20, 110, 34}));
        CHECK(button.Text() == L"Kept");
        CHECK(HasUnits(dialog, button.Bounds(), {40, 40, 90, 54}));

        LOGFONTW font{};
        GetObjectW(dialog.Font(), sizeof font, &font);
        CHECK(std::wstring(font.lfFaceName) == (id == 2 ? L"Courier New" : L"MS Shell Dlg"));
        DestroyWindow(dialog.Handle());
    }
    CHECK(reader.LoadDialog(1)->x == 20);
    CHECK(reader.LoadDialog(3) == nullptr);
}

TEST_CASE_FIXTURE(TranslatedModule, "a stale cache is never served, even when it cannot be rebuilt")
{
    REQUIRE(Reader().Update());
    TouchTexts();
    CHECK(!Reader().IsUpToDate());

    const Bytes before = Cache();
    {
        const KernelHandle lock = OpenForWriting(cache, OPEN_EXISTING);
        CRcbFile reader = Reader();
        CHECK(!reader.Update());
        CHECK(reader.LoadString(1) == L"one");
    }
    CHECK(Cache() == before);
    CHECK(Reader().Update());
    CHECK(Reader().LoadString(1) == L"eins\nzwei");
}

TEST_CASE_FIXTURE(TranslatedModule, "without its sources a cache counts as current")
{
    REQUIRE(Reader().Update());
    TouchTexts();
    DeleteFileW(positions.c_str());
    CHECK(Reader().IsUpToDate());
    CHECK(Reader().LoadString(1) == L"eins\nzwei");

    DeleteFileW(cache.c_str());
    CHECK(Reader().IsUpToDate());
    CHECK(Reader().LoadString(1) == L"one");
    CHECK(CRcbFile(nullptr).IsUpToDate());
    CHECK(!CRcbFile(nullptr).Rebuild());
}

TEST_CASE_FIXTURE(TranslatedModule, "a damaged cache gives way to the module")
{
    REQUIRE(Reader().Update());
    const Bytes sound = Cache();
    const auto with = [&](size_t offset, uint32_t value) {
        Bytes file = sound;
        std::memcpy(&file[offset], &value, sizeof value);
        return file;
    };
    const std::pair<const char*, Bytes> cases[] = {
        {"no magic", with(0, 0)},
        {"cut short", Bytes(sound.begin(), sound.end() - 2)},
        {"huge dialog count", with(52, 0x40000000)},
        {"dialog offset outside", with(76, 0xFFFFFFF0)},
        {"half a template", with(80, 60)},
        {"string without its terminator", with(104, 18)},
    };
    for (const auto& [name, file] : cases) {
        INFO(std::string(name));
        REQUIRE(ReplaceWholeFile(cache, file));
        const CRcbFile reader = Reader();
        CHECK(reader.LoadString(1) == L"one");
        CHECK(reader.LoadDialog(1)->cx == 120);
        CHECK(!reader.IsUpToDate());
    }
}

TEST_CASE_FIXTURE(TranslatedModule, "the narrow cache holds ANSI strings, which a wide reader does not take")
{
    CRcbFileA narrow(module.get());
    REQUIRE(narrow.Update());
    CHECK(WordAt(Cache(), 104) == 10);
    CHECK(narrow.LoadString(1) == "eins\nzwei");
    CHECK(narrow.LoadString(2) == "two");
    CHECK(narrow.LoadDialog(1)->cx == 300);
    CHECK(Reader().LoadString(1) == L"one");
}

TEST_CASE_FIXTURE(TranslatedModule, "texts are read in the code page of their language, at any length")
{
    const std::string longText(70000, 'x');
    REQUIRE(ReplaceWholeFile(texts,
                             TextBytes("[Main]\nLanguageID=25\nSubLanguageID=1\n[String]\n1=\xE4\xE0\n2=" + longText)));
    CRcbFile reader = Reader();
    REQUIRE(reader.Update());
    CHECK(reader.LoadString(1) == L"\u0434\u0430");
    CHECK(reader.LoadString(2).size() == longText.size());
}

TEST_CASE("unknown escapes and lone quotes stay in a value")
{
    CHECK(UnescapeIniValue(LR"(a\tb\\n\"\q\)") == L"a\tb\\n\"\\q\\");
    CHECK(UnescapeIniValue(L"\"") == L"\"");
}
