#include "pclscript/job/pjl_text.h"

#include <doctest.h>

namespace kt::render {
namespace {

std::optional<std::string> Formatted(std::string_view format, std::vector<PjlArgument> arguments)
{
    return FormatText(format, arguments);
}

TEST_CASE("the data file's conversions are the driver's own, not printf's")
{
    const struct {
        const char* format;
        int32_t number;
        const char* text;
    } cases[] = {
        {"%04d", 42, "0042"},
        {"%4d", 42, "42"},
        {"%4l", 42, "0042"},
        {"%2d", 1234, "34"},
        {"%04d", -5, "00-5"},
        {"%u", -1, "4294967295"},
        {"%x", 10, "0A"},
        {"%9X", 0x1234, "1234"},
        {"%b", 2, "true"},
        {"%b", 0, "false"},
        {"%c", 0x141, "A"},
        {"%f", 0x200, "2"},
        {"%f", 0x140, "1.25"},
        {"%f", 0x101, "1.004"},
        {"%f", 0x1FF, "1.996"},
        {"%f", -0x180, "-1.5"},
        {"%q%%%d", 7, "q%7"},
        {"50%", 0, "50"},
        {"%f", 0xA00 + 26, "10.102"},
    };
    for (const auto& [format, number, text] : cases)
        CHECK(Formatted(format, {number}).value_or("nothing") == text);
}

TEST_CASE("a format that does not suit its arguments gives no line")
{
    CHECK(Formatted("%s=%d", {"A", 1, "spare"}) == "A=1");
    CHECK_FALSE(Formatted("%s", {1}));
    CHECK_FALSE(Formatted("%d", {"text"}));
    CHECK_FALSE(Formatted("%s %s", {"one"}));
    CHECK_FALSE(Formatted("%99999999999l", {1}));
}

TEST_CASE("a name is cut at either end and cannot leave its line")
{
    CHECK(FitPjlString(L"Quarterly report", PjlFit::LimitLength, 7) == "Quarter");
    CHECK(FitPjlString(L"Quarterly report", PjlFit::LimitLength | PjlFit::KeepTail, 6) == "report");
    CHECK(FitPjlString(L"Quarterly report", PjlFit::KeepTail, 6) == "Quarterly report");
    CHECK(FitPjlString(std::wstring(1000, L'x'), PjlFit::LimitLength, 0).size() == 255);

    const wchar_t* hostile = L"a\"b\x1B"
                             "c\x7F"
                             "d\te\r\n@PJL";
    CHECK(FitPjlString(hostile, PjlFit::None, 0) == "a b c d e  @PJL");
    CHECK(FitPjlString(hostile, ~PjlFit::LimitLength, 0) == "a\"b\x1B"
                                                            "c\x7F"
                                                            "d\te  @PJL");
}

} // namespace
} // namespace kt::render
