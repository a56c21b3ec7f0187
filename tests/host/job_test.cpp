/*
 * Puts printer jobs together byte by byte and checks what ParseJob makes of them. One sound job is
 * compared with its expected commands, lines and images; a table of faulty ones is compared with
 * the exact complaint, offset included. The offsets follow from the lengths of the shared pieces,
 * so a change to one of these shifts the expected numbers.
 */
#include "host/show/job.h"
#include "host/system/error.h"

#include <doctest.h>

using namespace kt;
using namespace kt::host;
using namespace std::string_literals;

namespace {

// The head is 36 bytes long: 9 for kUel, 24 for the PJL line and 3 for the last sequence. The tail
// holds zero bytes, which only a string literal with the suffix s keeps.
const std::string kUel = "\x1B%-12345X", kHead = kUel + "@PJL ENTER LANGUAGE=GDI\n\x1B'1", kTail = "\x1B\0\0"s + kUel;

std::string Command(char letter, const std::string& parameters = {})
{
    // The length byte counts the letter and its parameters, and a zero byte follows it. A bare
    // command thus takes 4 bytes, and the parameters may have at most 254.
    return "\x1B"s + char(parameters.size() + 1) + '\0' + letter + parameters;
}

const std::string kImageSize = Command('g', "\x20\0\x08\0"s);

// The first page is decoded too, because bad image data shows only then. A job that raises no
// error gives an empty string, which matches none of the expected complaints.
std::string Complaint(const std::string& job)
{
    try {
        ParseJob(TextBytes(job)).pages.at(0).Decode();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST_CASE("A job is read into its lines, commands and pages")
{
    const Job job = ParseJob(TextBytes(kHead + Command('a', "\x58\x02") + Command('p') + kImageSize +
                                       Command('h', "\2ab") + Command('h', "\0c"s) + Command('h', "\1d") +
                                       Command('q') + Command('p') + Command('q') + kTail));
    // The three h commands in a row appear as one letter. Their first byte is a flag and no image
    // data: 2 opens the image, 0 continues it and 1 closes it, which leaves "ab", "c" and "d".
    CHECK(job.Letters() == "apghqpq");
    CHECK(job.All<PjlLine>() == std::vector<PjlLine>{"@PJL ENTER LANGUAGE=GDI\n"});
    REQUIRE(job.pages.size() == 2);
    CHECK(AsText(job.pages[0].image) == "abcd");
    CHECK(job.pages[1].image.empty());
    // The parameter bytes 58 02 stand low byte first: 0x0258 is 600.
    CHECK(Describe(job.items[3]) == "a  horizontal resolution: 600");
}

TEST_CASE("A malformed job is refused with the offset of the fault")
{
    // This is 40 bytes, the head and a bare command. The image size adds 8 and makes 48, and an h
    // command with two bytes of parameters makes 54.
    const std::string page = kHead + Command('p');
    const struct {
        std::string job;
        const char* complaint;
    } kCases[] = {
        {"", "offset 0: a job begins by leaving the printer's language"},
        {kUel + "hello\n", "offset 9: this is no PJL line"},
        {kUel + "@PJL JOB\n", "offset 18: the job is cut short"},
        {kHead, "offset 36: the job is cut short"},
        {kHead + "\x1B\x09\0p"s, "offset 36: the command is cut short"},
        {kHead + Command('?'), "offset 36: unknown device command"},
        {kHead + Command('a', "x"), "offset 36: the command has the wrong length"},
        {kHead + Command('q'), "offset 36: a page ends that has not begun"},
        {page + kTail, "offset 40: the stream ends inside a page"},
        {page + kImageSize + Command('h', "\1a"), "offset 48: the image data is out of order"},
        {page + kImageSize + Command('h', "\2a") + Command('q'), "offset 54: the image is not complete"},
        {page + kImageSize + Command('h', "\3no image") + Command('q') + kTail,
         "offset 36: jbgtopbm cannot decode the image"},
    };
    for (const auto& [job, complaint] : kCases)
        CHECK(Complaint(job) == complaint);
}
