#include "common/base/byte_reader.h"
#include "common/base/format.h"
#include "common/base/strings.h"
#include "common/system/files.h"
#include "tests/support/paths.h"

#include <doctest.h>

namespace kt::test {

TEST_CASE("a read past the end gives zeros and fails the reader for good")
{
    const Bytes bytes{1, 2, 3, 4, 'a', 'b'};
    ByteReader reader(bytes);
    CHECK(reader.At(4).Text(2) == "ab");
    CHECK_FALSE(reader.At(7).Ok());
    CHECK(reader.At(4).TerminatedText().empty());
    CHECK(reader.At(0).ReadArray<uint32_t>(0x40000001).empty());
    CHECK(reader.U32() == 0x04030201);
    CHECK(reader.Ok());

    CHECK_FALSE(reader.Take(3).Ok());
    CHECK(reader.U8() == 0);
    CHECK_FALSE(reader.Ok());
}

TEST_CASE("a pattern is expanded only when it suits its arguments")
{
    CHECK(Format("QEX%05d.SPL %-3s|%04X %u%%", 12, L"a", 0xC3, 7u) == "QEX00012.SPL a  |00C3 7%");
    CHECK(Format(L"%.1f x %0.2f %s %+4ld", 209.96, -0.256, std::string("mm"), 5) == L"210.0 x -0.26 mm   +5");
    CHECK(Format("%999999999d", 1).size() == 255);
    for (const char* pattern : {"%s", "%f", "%n", "%d%d", "%*d", "%d%"})
        CHECK_FALSE(TryFormat(pattern, 1));
}

TEST_CASE("a field is always terminated and keeps nothing of its old text")
{
    char field[5] = {'1', '2', '3', '4', '5'};
    CHECK(FieldText(field) == "12345");
    CHECK_FALSE(SetField(field, "abcdef"));
    CHECK(FieldText(field) == "abcd");
    CHECK(SetField(field, "x"));
    CHECK(std::string_view(field, 5) == std::string_view("x\0\0\0\0", 5));
}

TEST_CASE("a file is replaced whole or not at all, and an unreadable one is not an empty one")
{
    const std::wstring folder = NewScratchFolder() + L"a\\b\\";
    const std::wstring path = JoinPath(folder, L"list.dat");
    CHECK(ReadFileOrEmpty(path) == Bytes());
    REQUIRE(CreateFolders(folder));
    REQUIRE(ReplaceWholeFile(path, Bytes{1, 2}));
    {
        const KernelHandle lock(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        CHECK_FALSE(ReadFileOrEmpty(path));
        CHECK_FALSE(ReplaceWholeFile(path, Bytes{3}));
    }
    CHECK(ReadWholeFile(path) == Bytes{1, 2});
    CHECK(DeleteFileW(path.c_str()));
    CHECK(RemoveDirectoryW(folder.c_str()));
    CHECK(JoinPath(folder, std::wstring(MAX_PATH, L'x')).empty());
}

} // namespace kt::test
