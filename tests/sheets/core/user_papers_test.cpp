/*
 * Checks the file of user papers and the list that is read from it: numbering, the exact bytes
 * written, headers of other shapes, running out of ids, and when saving is refused. Files are
 * built by hand with PaperFile, put at the list's path and loaded, so each header field can be
 * wrong by itself. A failed Load affects later calls, because Save then refuses to replace what it
 * could not read.
 */
#include "sheets/core/user_papers.h"

#include "common/base/byte_writer.h"
#include "common/system/files.h"
#include "tests/support/paths.h"

#include <doctest.h>

namespace kt::sheets {
namespace {

struct PaperFolder {
    PaperFolder() { list.SetFolder(folder); }

    // None of these levels exists, so the first Save has to create them. The path below is built
    // from this member, which must stay declared before it.
    std::wstring folder = JoinPath(test::NewScratchFolder(), L"not\\made\\yet");
    std::wstring path = JoinPath(folder, L"UDPAPER.DAT");
    CUserPaperList list;
};

// Written as raw bytes after the 4-byte tag, so the order and the 16-bit types are the file's
// layout: 4 + 12 = 16 bytes, padded up to headerSize.
struct FileShape {
    uint16_t version = 1;
    uint16_t headerSize = 32;
    uint16_t rowSize = 46;
    uint16_t rowFormat = 1;
    uint16_t rowCount = 2;
    uint16_t nextId = 458;
};

/// Two rows, with the ids 456 and 458, whatever the header claims.
Bytes PaperFile(const FileShape& shape)
{
    ByteWriter file;
    file.Append(TextBytes("PDUQ")).Write(shape).Zeros(std::max(shape.headerSize - 16, 0));
    for (const uint16_t id : {456, 458})
        file.Text("Label", 32).U16(id).Zeros(shape.rowSize - 34);
    return file.Release();
}

} // namespace

TEST_CASE_FIXTURE(PaperFolder, "user papers are numbered from 456, and a removed one's id is not used again")
{
    CHECK_FALSE(list.Load());
    CHECK(list.Add({"Label", 9, 1, 1000, 394, 1500, 591}));
    CHECK(list.Add({"Banner"}));
    REQUIRE(list.Save());

    ByteWriter expected;
    expected.Append(TextBytes("PDUQ")).Write(FileShape()).Zeros(16);
    expected.Text("Label", 32).U16(456).U32(1).U16(1000).U16(394).U16(1500).U16(591);
    expected.Text("Banner", 32).U16(457).Zeros(12);
    CHECK(ReadWholeFile(path) == expected.Release());

    CUserPaperList again;
    again.SetFolder(folder);
    REQUIRE(again.Load());
    // Names are found without regard to case.
    CHECK(again.FindByName(L"bANNER")->id == 457);
    CHECK(again.GetSize(456)->length == 1500);
    CHECK(again.RemoveAt(1));
    CHECK_FALSE(again.RemoveAt(1));
    // Id 457 was freed just above, but the next id read from the file, 458, is used.
    CHECK(again.Add({"Card"}));
    CHECK(again.GetAt(1)->id == 458);
}

TEST_CASE_FIXTURE(PaperFolder, "paper files of other shapes give the rows that can be trusted")
{
    constexpr struct {
        FileShape shape;
        bool loads;
        size_t rows;
    } kFiles[] = {
        {{.headerSize = 40, .rowSize = 50}, true, 2},
        {{.rowCount = 3}, true, 2},
        {{.rowFormat = 0}, true, 0},
        {{.version = 2}, false, 0},
        {{.rowFormat = 2}, false, 0},
        {{.headerSize = 15}, false, 0},
        {{.rowSize = 40}, false, 0},
    };
    CreateFolders(folder);
    for (const auto& file : kFiles) {
        CAPTURE(&file - kFiles);
        ReplaceWholeFile(path, PaperFile(file.shape));
        CHECK(list.Load() == file.loads);
        CHECK(list.GetCount() == file.rows);
        // The second id is found only if the rows are stepped by the header's own sizes: with 40
        // and 50 it starts at byte 90.
        CHECK((list.FindById(458) != nullptr) == (file.rows == 2));
    }
}

TEST_CASE_FIXTURE(PaperFolder, "once the ids are used up the gaps are filled, and then adding fails")
{
    CreateFolders(folder);
    // No next id is left, so the gap between 456 and 458 is used.
    ReplaceWholeFile(path, PaperFile({.nextId = 0x7FFF}));
    list.Load();
    CHECK(list.Add({}));
    CHECK(list.Papers().back().id == 457);

    CUserPaperList full;
    while (full.GetCount() < 0x8000 && full.Add({})) {
    }
    // Ids run from 456 to 0x7FFE, which makes 32311 papers; 0x7FFF is not given out.
    CHECK(full.GetCount() == 0x7FFF - 456);
}

TEST_CASE_FIXTURE(PaperFolder, "papers that could not be read are never saved over")
{
    CreateFolders(folder);
    ReplaceWholeFile(path, PaperFile({}));
    {
        const KernelHandle otherReader = OpenForReading(path);
        CHECK(list.Load());
    }
    {
        // Sharing nothing makes the read fail. The lock ends with this block, so the refusal to
        // save below comes from the failed load, not from the lock.
        const KernelHandle lock(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        CHECK_FALSE(list.Load());
    }
    CHECK_FALSE(list.Save());
    CHECK(ReadWholeFile(path) == PaperFile({}));

    // A later version's papers, or the user's behind a damaged header, are not to be lost for a new one.
    Bytes damaged = PaperFile({});
    damaged[0] = 'X';
    const Bytes cut(damaged.begin() + 1, damaged.begin() + 8);
    for (const Bytes& file : {PaperFile({.version = 2}), PaperFile({.rowSize = 40}), damaged, cut}) {
        ReplaceWholeFile(path, file);
        CHECK_FALSE(list.Load());
        CHECK(list.Add({"Card"}));
        CHECK_FALSE(list.Save());
        CHECK(ReadWholeFile(path) == file);
    }
    // An empty file holds no papers to lose, so saving is allowed again although the load fails.
    ReplaceWholeFile(path, {});
    CHECK_FALSE(list.Load());
    CHECK(list.Add({"Card"}));
    CHECK(list.Save());
}

} // namespace kt::sheets
