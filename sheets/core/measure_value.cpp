#include "sheets/core/measure_value.h"

#include "common/base/format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace kt::sheets {
namespace {

constexpr int16_t kDefaultDpi = 600;

// The longest lengths whose dots at 600 dpi fit an int.
constexpr double kMaxMillimeters = 90'910'130.6;
constexpr double kMaxInches = 3'579'139.0;

constexpr double kTruncationGuard = 0.00001;

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

std::wstring FormatLength(double length, std::wstring_view format, std::wstring_view separator)
{
    if (format.find_first_of(L"diuoxX") == format.npos) return LocalizeDecimalPoint(Format(format, length), separator);
    const int rounded = TruncateToInt(length + 0.5);
    const bool isLong = format.find(L'l') != format.npos;
    return LocalizeDecimalPoint(Format(format, isLong ? rounded : std::clamp(rounded, INT16_MIN, INT16_MAX)),
                                separator);
}

} // namespace

int16_t UsableDpi(int16_t dpi)
{
    return dpi > 0 ? dpi : kDefaultDpi;
}

std::wstring GetLocaleDecimalSeparator()
{
    wchar_t separator[8];
    const int size = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::size(separator));
    return size > 1 ? separator : L".";
}

std::wstring LocalizeDecimalPoint(std::wstring_view text, std::wstring_view separator)
{
    std::wstring localized;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isDecimalPoint = text[i] == L'.' && i + 1 < text.size() && IsDigit(text[i + 1]);
        localized += isDecimalPoint ? separator : text.substr(i, 1);
    }
    return localized;
}

std::wstring DelocalizeDecimalPoint(std::wstring_view text, std::wstring_view separator)
{
    std::wstring plain(text);
    if (separator.empty()) return plain;
    for (size_t at = plain.find(separator); at != plain.npos; at = plain.find(separator, at + 1))
        plain.replace(at, separator.size(), L".");
    return plain;
}

double ParseDecimal(std::wstring_view text, size_t* length)
{
    size_t start = std::min(text.find_first_not_of(L" \t\n\v\f\r"), text.size());
    if (text.substr(start).starts_with(L'+')) ++start;

    // Leaving letters out keeps "inf" and "nan" from counting as numbers.
    const std::wstring_view candidate = text.substr(start, text.find_first_not_of(L"0123456789.eE+-", start) - start);
    const std::string digits(candidate.begin(), candidate.end());
    double number = 0;
    const size_t used = std::from_chars(digits.data(), digits.data() + digits.size(), number).ptr - digits.data();
    if (length) *length = used > 0 ? start + used : 0;
    return number;
}

int TruncateToInt(double value)
{
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

double DotsToLength(int dots, int16_t dpi, bool metric)
{
    return (metric ? InchesToMillimeters(dots) : dots) / UsableDpi(dpi);
}

int LengthToDots(double length, int16_t dpi, bool metric)
{
    const double scaled = length * UsableDpi(dpi);
    return TruncateToInt(metric ? MillimetersToInches(scaled) + 0.5 : scaled);
}

void CMeasureValue::SetValue(double value, bool metric, bool update)
{
    if (metric)
        SetMillimeters(value, update);
    else
        SetInches(value, update);
}

int CMeasureValue::SetMillimeters(double millimeters, bool update)
{
    millimeters_ = std::min(millimeters, kMaxMillimeters);
    if (!update) return 0;
    inches_ = MillimetersToInches(millimeters_);
    dots_ = LengthToDots(millimeters_, dpi_, true);
    return dots_;
}

void CMeasureValue::SetInches(double inches, bool update)
{
    inches_ = std::min(inches, kMaxInches);
    dots_ = LengthToDots(inches_, dpi_, false);
    if (update) millimeters_ = InchesToMillimeters(inches_);
}

void CMeasureValue::SetDots(int dots, bool update)
{
    dots_ = dots;
    if (!update) return;
    millimeters_ = DotsToLength(dots, dpi_, true);
    inches_ = DotsToLength(dots, dpi_, false);
}

double CMeasureValue::GetMillimeters() const
{
    return millimeters_ + kTruncationGuard;
}

double CMeasureValue::GetInches() const
{
    return inches_ + kTruncationGuard;
}

std::wstring CMeasureValue::FormatMillimeters() const
{
    return FormatLength(millimeters_, millimeterFormat_, separator_);
}

std::wstring CMeasureValue::FormatInches() const
{
    return FormatLength(inches_, inchFormat_, separator_);
}

void CMeasureValue::Parse(std::wstring_view text, bool metric)
{
    SetValue(ParseDecimal(DelocalizeDecimalPoint(text, separator_)), metric);
}

bool CMeasureValue::ShowInWindow(ui::Window window, bool metric) const
{
    return window.SetText(metric ? FormatMillimeters() : FormatInches());
}

bool CMeasureValue::ReadFromWindow(ui::Window window, bool metric)
{
    if (!window) return false;
    Parse(window.Text(), metric);
    return true;
}

} // namespace kt::sheets
