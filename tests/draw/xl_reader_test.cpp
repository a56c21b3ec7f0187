/*
 * Feeds short byte strings to ReadXlCommands and checks the commands, or the error with its
 * offset, that come back.
 */
#include "host/show/xl_reader.h"

#include <doctest.h>

namespace kt::test {
namespace {

std::vector<host::XlCommand> Read(const Bytes& bytes)
{
    ByteReader job(bytes);
    return host::ReadXlCommands(job);
}

TEST_CASE("PCL XL is read up to the next device command, and an ESC within a value or data is none")
{
    // The coordinates are little-endian: 0x1B 0 is 27 and 0xFE 0xFF is -2. The next 0x1B is the
    // image's one byte of data, and the one after it stands where a command would begin, so
    // reading stops there.
    const auto commands = Read({0xD3, 0x1B, 0, 0xFE, 0xFF, 0xF8, 0x4C, 0x6B, 0xB1, 0xFB, 1, 0x1B, 0x1B, 1, 0, 'q'});
    REQUIRE(commands.size() == 2);
    CHECK(Describe(commands[0]) == "SetCursor Point=(27, -2)");
    CHECK(Describe(commands[1]) == "ReadImage [1 bytes]");
}

TEST_CASE("malformed PCL XL is an error that names its offset")
{
    // Leftover values are reported where they began, missing or wrong data where it should start.
    // The length 0xFFFFFFFF must not overflow the check against the one byte that is left.
    const std::pair<Bytes, const char*> cases[] = {
        {{0x85, 0x01}, "a stray byte at offset 1"},
        {{0x85, 0xFA, 0, 0, 0, 0}, "a stray byte at offset 1"},
        {{0xC0, 1, 0x85}, "a value without an attribute at offset 0"},
        {{0xC0, 1, 0xF8, 0x2C}, "attributes without an operator at offset 0"},
        {{0xB1, 0xB2}, "ReadImage without its data at offset 1"},
        {{0xB1, 0xFA, 0xFF, 0xFF, 0xFF, 0xFF, 0}, "ReadImage with data of another length than announced at offset 1"},
        {{0xC0, 2, 0xF8, 0x4D, 0xC0, 0, 0xF8, 0x50, 0x9D, 0xFB, 2, 0, 0},
         "LineRelPath with data of another length than announced at offset 9"},
    };
    for (const auto& malformed : cases)
        CHECK_THROWS_WITH(Read(malformed.first), malformed.second);
}

} // namespace
} // namespace kt::test
