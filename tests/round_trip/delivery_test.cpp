// The other ways in which a recorded job gets out: through the despool program, and into a file.
#include "common/jobs/job_files.h"
#include "common/system/files.h"
#include "common/system/user_folder.h"
#include "host/dc/despoolers.h"
#include "host/engine/typeface.h"
#include "host/system/install.h"
#include "models/sample.h"
#include "pclscript/job/recording/font_embedding.h"
#include "tests/round_trip/sheets.h"
#include "tests/support/loaded_model.h"
#include "tests/support/paths.h"
#include "tests/support/printed_values.h"

namespace kt::test {
namespace {

std::wstring SpoolFolder()
{
    return SpoolFolderIn(ResolveUserDataFolder(LoadedModel()));
}

/// Installs, for this process alone, a copy of a font of fixed pitch under the name `face`.
void AddPrivateFont(std::wstring_view face)
{
    host::Typeface original({.lfFaceName = L"Liberation Mono"});
    Bytes file = original.File();
    REQUIRE(render::RenameFaceInFontImage(file, original.Metrics(), L"Liberation Mono", face));
    DWORD faces = 0;
    // The font belongs to this process, so another program cannot find it by name. Its handle is
    // not kept, and it stays installed until the process ends.
    REQUIRE(AddFontMemResourceEx(file.data(), file.size(), nullptr, &faces));
}

void PrintPage(host::PrinterDc& dc, int number)
{
    dc.BeginPage();
    dc.Draw(NumberedPage(number));
    dc.FinishPage();
}

Sides SidesInFile(const std::wstring& path)
{
    return ReadSides({host::ParseJob(ReadWholeFile(path).value())}, 2, 2);
}

} // namespace

TEST_CASE("the despool program prints a job in a font that only the application has")
{
    // This name has 15 characters, as many as "Liberation Mono", whose place it takes in the font
    // image.
    constexpr wchar_t kFace[] = L"Only in the job";
    AddPrivateFont(kFace);
    const auto side = [](const InstalledPrinter& printer, const wchar_t* face) {
        const host::DrawFunction page = [=](HDC dc) { WriteText(dc, {100, 400}, 200, L"illegible", face); };
        return Print(printer, QuickSettings(printer, {L"zoom=50"}), {page}).pages.at(0).Decode();
    };
    // The renamed font has the same letter shapes as the original, so printing with the original
    // on the sample printer gives the image that the despooled job has to match dot for dot. Had
    // another font been substituted on the way, the two would differ.
    const host::PageImage expected = side(SamplePrinter(), L"Liberation Mono");
    const InstalledPrinter despooling(models::WriteModel(models::DespoolingModel()));
    CHECK((side(despooling, kFace) == expected));
    CHECK(FilesIn(SpoolFolder(), L"QEX*").empty());
}

TEST_CASE("two jobs that overlap each arrive in their file, and leave nothing behind")
{
    const std::wstring folder = NewScratchFolder();
    const std::wstring first = JoinPath(folder, L"first.prn"), second = JoinPath(folder, L"second.prn");
    const DRIVER_DEVMODE settings = QuickSettings(SamplePrinter(), {L"number-up=4"});
    host::PrinterDc one(SamplePrinter().Name(), &settings), other(SamplePrinter().Name(), &settings);
    one.BeginDocument(L"First", first);
    other.BeginDocument(L"Second", second);
    // The pages interleave and the job begun last is finished first, so a mix-up of the two jobs'
    // state would put a page into the wrong file. The first should hold pages 1 and 2, the second
    // page 3, with the rest of each 4-up side white.
    PrintPage(one, 1);
    PrintPage(other, 3);
    PrintPage(one, 2);
    other.FinishDocument();
    one.FinishDocument();

    CHECK(SidesInFile(first) == Sides{"12--"});
    CHECK(SidesInFile(second) == Sides{"3---"});
    CHECK(SamplePrinter().TakeOutput().empty());

    const std::wstring slots = JoinPath(SpoolFolder(), L"OutFile.INI");
    CHECK(FilesIn(SpoolFolder(), L"*") == std::vector{slots, JoinPath(SpoolFolder(), L"OutFile.LCK")});
    // The INI file and its lock file may remain, but an equals sign in the former would mean that
    // an entry of some job is still there.
    CHECK(AsText(ReadWholeFile(slots).value()).find('=') == std::string_view::npos);
}

TEST_CASE("a job whose file cannot be written fails, says so once, and leaves nothing behind")
{
    const std::wstring path = JoinPath(NewScratchFolder(), L"in use.prn");
    const DRIVER_DEVMODE settings = QuickSettings(SamplePrinter(), {L"number-up=4"});
    // The sample printer is shared between tests, so messages from earlier ones are dropped before
    // this job's are counted.
    SamplePrinter().messages.shown.clear();
    {
        host::PrinterDc dc(SamplePrinter().Name(), &settings);
        dc.BeginDocument(L"Refused", path);
        PrintPage(dc, 1);
        // Share mode 0 keeps everyone else from opening the file while this handle lives.
        // OPEN_EXISTING also requires that the file is there before the document is finished.
        const KernelHandle inUse(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        REQUIRE(inUse);
        CHECK_THROWS_WITH(dc.FinishDocument(), "the driver cannot finish the document");
    }
    CHECK(ReadWholeFile(path).value().empty());
    // Taking the messages out leaves none behind for a later test that expects the list to be
    // empty.
    CHECK(std::exchange(SamplePrinter().messages.shown, {}).size() == 1);
    CHECK(SamplePrinter().TakeOutput().empty());

    const std::wstring slots = JoinPath(SpoolFolder(), L"OutFile.INI");
    CHECK(FilesIn(SpoolFolder(), L"*") == std::vector{slots, JoinPath(SpoolFolder(), L"OutFile.LCK")});
    CHECK(AsText(ReadWholeFile(slots).value()).find('=') == std::string_view::npos);
}

} // namespace kt::test
