/*
 * Pins down how one length converts between millimetres, inches and dots, at 600 dots per inch
 * unless told otherwise, and how it is written to and read from an edit window.
 */
#include "sheets/core/measure_value.h"

#include <doctest.h>

#include <climits>
#include <clocale>

namespace kt::sheets {

TEST_CASE("millimetres round to the nearest dot and inches are truncated")
{
    CMeasureValue value;
    // 210 / 25.4 * 600 is 4960.6, hence 4961. The inches do not come from these rounded dots, as
    // 4961 / 600 would give 8.26833.
    CHECK(value.SetMillimeters(210) == 4961);
    CHECK(value.GetInches() == doctest::Approx(8.26772));
    value.SetInches(8.5);
    CHECK(value.GetDots() == 5100);
    CHECK(int(value.GetMillimeters() * 10) == 2159);
    CHECK(LengthToDots(0.3, 0, false) == 180);
    CHECK(LengthToDots(0.333, 300, false) == 99);

    // With false the other unit stays as it was: 100 mm leaves the 5100 dots of 8.5 inches, and 4
    // inches then give 2400 dots beside 100 mm.
    value.SetMillimeters(100, false);
    CHECK(value.GetDots() == 5100);
    value.SetInches(4, false);
    CHECK(value.GetDots() == 2400);
    CHECK(int(value.GetMillimeters()) == 100);
}

TEST_CASE("an absurd length saturates")
{
    CMeasureValue value;
    value.SetResolution(1200);
    CHECK(value.SetMillimeters(1e30) == INT_MAX);
    CHECK(value.SetMillimeters(-1e30) == INT_MIN);
}

TEST_CASE("a length is shown and read with the user's separator, whatever locale the application has set")
{
    std::setlocale(LC_NUMERIC, "German");
    CMeasureValue value;
    value.SetDecimalSeparator(L",");
    CHECK(value.FormatInches() == L"0,00");

    const HWND edit = CreateWindowW(L"EDIT", L"12,5", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    CHECK(value.ReadFromWindow(edit, true));
    CHECK(value.GetMillimeters() == doctest::Approx(12.5));
    CHECK_FALSE(value.ShowInWindow(edit, true));
    value.SetMillimeterFormat(L"%d");
    CHECK(value.FormatMillimeters() == L"13");
    CHECK(value.ShowInWindow(edit, true));
    DestroyWindow(edit);
    // The locale holds for the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");

    CHECK(LocalizeDecimalPoint(L"No. 1.5 in.", L",") == L"No. 1,5 in.");
    size_t length = 0;
    // No digits follow the e, so only the space, the sign and 2.5 are consumed: 5 characters.
    CHECK(ParseDecimal(L" +2.5e mm", &length) == 2.5);
    CHECK(length == 5);
    CHECK(ParseDecimal(L" inf", &length) == 0);
    CHECK(length == 0);
}

} // namespace kt::sheets
