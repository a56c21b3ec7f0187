// Lengths as the user types them and as the settings store them.
#pragma once

#include "platform/ui/window.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kt::sheets {

/// The user's decimal separator; "." when the locale gives none.
std::wstring GetLocaleDecimalSeparator();
/// Replaces every "." that a digit follows.
std::wstring LocalizeDecimalPoint(std::wstring_view text, std::wstring_view separator);
std::wstring DelocalizeDecimalPoint(std::wstring_view text, std::wstring_view separator);

/// The number that `text` starts with, written with "." whatever locale the application has set; 0 without one.
/// `length` receives the number of characters used.
double ParseDecimal(std::wstring_view text, size_t* length = nullptr);

constexpr double kMillimetersPerInch = 25.4;
constexpr double kInchesPerMillimeter = 0.03937007874015748;

constexpr double InchesToMillimeters(double inches)
{
    return inches * kMillimetersPerInch;
}
constexpr double MillimetersToInches(double millimeters)
{
    return millimeters * kInchesPerMillimeter;
}

/// Toward zero, and to the nearest end of the range for what lies outside it.
int TruncateToInt(double value);

/// A resolution of 0 or less means 600 dpi.
int16_t UsableDpi(int16_t dpi);

/// Lengths are millimetres when `metric`, else inches. A resolution of 0 or less means 600 dpi.
double DotsToLength(int dots, int16_t dpi, bool metric);
/// Millimetres give the nearest dot; inches are truncated.
int LengthToDots(double length, int16_t dpi, bool metric);

/// One length in millimetres, inches and dots at once. Without `update`, a setter leaves the other unit as it is.
class CMeasureValue {
public:
    void SetValue(double value, bool metric, bool update = true);
    /// Returns the dots, or 0 without `update`.
    int SetMillimeters(double millimeters, bool update = true);
    /// Sets the dots even without `update`.
    void SetInches(double inches, bool update = true);
    void SetDots(int dots, bool update = true);
    void SetResolution(int16_t dpi) { dpi_ = dpi; }

    /// Lengths come back a hair too large, so that scaling and truncating them gives the typed digits.
    double GetValue(bool metric) const { return metric ? GetMillimeters() : GetInches(); }
    double GetMillimeters() const;
    double GetInches() const;
    int GetDots() const { return dots_; }

    /// printf formats with one conversion; an integer conversion shows the rounded value.
    void SetMillimeterFormat(std::wstring format) { millimeterFormat_ = std::move(format); }
    void SetInchFormat(std::wstring format) { inchFormat_ = std::move(format); }
    void SetDecimalSeparator(std::wstring separator) { separator_ = std::move(separator); }

    std::wstring FormatMillimeters() const;
    std::wstring FormatInches() const;
    /// Takes the value from a text with the user's decimal separator.
    void Parse(std::wstring_view text, bool metric);

    /// False when there is no window or it already shows the value. No change handler of the edit runs.
    bool ShowInWindow(ui::Window window, bool metric) const;
    bool ReadFromWindow(ui::Window window, bool metric);

private:
    double millimeters_ = 0;
    double inches_ = 0;
    int dots_ = 0;
    int16_t dpi_ = 600;
    std::wstring millimeterFormat_ = L"%.1f";
    std::wstring inchFormat_ = L"%.2f";
    std::wstring separator_ = GetLocaleDecimalSeparator();
};

} // namespace kt::sheets
