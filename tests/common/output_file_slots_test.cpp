#include "common/jobs/output_file_slots.h"

#include "common/system/files.h"
#include "tests/support/paths.h"

#include <doctest.h>

namespace kt::test {
namespace {

std::string TextOf(const std::wstring& path)
{
    return std::string(AsText(ReadWholeFile(path).value_or(Bytes())));
}

} // namespace

TEST_CASE("two overlapping jobs that print to files both arrive, whichever ends first")
{
    const std::wstring folder = NewScratchFolder();
    const OutputFileSlots slots(folder);
    REQUIRE(slots.Book(50018, folder + L"a.prn"));
    REQUIRE(slots.Book(50019, folder + L"b.prn"));
    CHECK(TextOf(folder + L"OutFile.INI").starts_with("[OutputFileFlag]\r\nJobID_00000000=0000C362\r\nDest_00000000="));

    const auto first = slots.ClaimFor(50018);
    const auto second = slots.ClaimFor(50019);
    REQUIRE((first && second));
    CHECK(first->temporaryFile == folder + L"~tmp0000.tmp");
    CHECK(second->temporaryFile == folder + L"~tmp0001.tmp");
    CHECK_FALSE(slots.ClaimFor(50018));

    slots.Assign(*first, 20);
    slots.Assign(*second, 21);
    ReplaceWholeFile(first->temporaryFile, TextBytes("A"));
    ReplaceWholeFile(second->temporaryFile, TextBytes("B"));
    CHECK_FALSE(slots.Deliver(20, second->temporaryFile));
    CHECK(slots.Deliver(20, first->temporaryFile));
    CHECK(slots.Deliver(21, second->temporaryFile));
    CHECK_FALSE(slots.IsUndelivered(*first, 20));

    CHECK(TextOf(folder + L"a.prn") + TextOf(folder + L"b.prn") == "AB");
    CHECK_FALSE(FileExists(first->temporaryFile));
    CHECK(TextOf(folder + L"OutFile.INI").find('=') == std::string::npos);
}

TEST_CASE("output that cannot be delivered is kept for the player to see, and to clear away")
{
    const std::wstring folder = NewScratchFolder();
    const OutputFileSlots slots(folder);
    REQUIRE(slots.Book(50018, folder + L"missing\\a.prn"));
    const auto claim = slots.ClaimFor(50018);
    REQUIRE(claim);
    slots.Assign(*claim, 20);
    CHECK_FALSE(slots.Deliver(20, claim->temporaryFile));
    CHECK(FileExists(claim->temporaryFile));
    CHECK(slots.IsUndelivered(*claim, 20));
    CHECK_FALSE(slots.IsUndelivered(*claim, 21));

    slots.Abandon(*claim);
    CHECK_FALSE(FileExists(claim->temporaryFile));
    CHECK(TextOf(folder + L"OutFile.INI").find('=') == std::string::npos);
}

} // namespace kt::test
