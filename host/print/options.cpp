// The -o options, under the names that users of lp know.
#include "common/base/strings.h"
#include "host/print/settings.h"
#include "host/system/error.h"

#include <charconv>

namespace kt::host {
namespace {

// A word that the user may write, in any case, and the number that it puts into the settings.
struct Choice {
    std::string_view name;
    short value;
};

constexpr Choice kPapers[] = {
    {"Letter", DMPAPER_LETTER},
    {"Legal", DMPAPER_LEGAL},
    {"Tabloid", DMPAPER_TABLOID},
    {"Executive", DMPAPER_EXECUTIVE},
    {"Statement", DMPAPER_STATEMENT},
    {"Folio", DMPAPER_FOLIO},
    {"A3", DMPAPER_A3},
    {"A4", DMPAPER_A4},
    {"A5", DMPAPER_A5},
    {"A6", DMPAPER_A6},
    {"B4", DMPAPER_B4},
    {"B5", DMPAPER_B5},
    {"Env10", DMPAPER_ENV_10},
    {"EnvDL", DMPAPER_ENV_DL},
    {"EnvC5", DMPAPER_ENV_C5},
    {"EnvMonarch", DMPAPER_ENV_MONARCH},
};
// The words name the edge that the sheet turns on, the constants the direction of the binding: a
// long edge is DMDUP_VERTICAL.
constexpr Choice kSides[] = {
    {"one-sided", DMDUP_SIMPLEX}, {"two-sided-long-edge", DMDUP_VERTICAL}, {"two-sided-short-edge", DMDUP_HORIZONTAL}};
constexpr Choice kPagesPerSheet[] = {{"1", 1}, {"2", 2}, {"4", 4}, {"6", 6}, {"8", 8}, {"9", 9}, {"16", 16}};
constexpr Choice kOrders[] = {{"normal", 0}, {"reverse", 1}};
constexpr Choice kModes[] = {{"vector", 0}, {"raster", 1}};
constexpr Choice kSwitch[] = {{"true", 1}, {"false", 0}};

// Gathers the names it passes, so that by the end of a failed search the message can list them
// all, as in "the value must be one of true, false". An empty value matches none of them.
short Choose(std::span<const Choice> choices, std::string_view name)
{
    std::string known;
    for (const Choice& choice : choices) {
        if (EqualsIgnoringCase(choice.name, name)) return choice.value;
        known += (known.empty() ? "" : ", ") + std::string(choice.name);
    }
    throw Error("the value must be one of " + known);
}

/// An option without a value is on.
bool IsOn(std::string_view value)
{
    return value.empty() || Choose(kSwitch, value);
}

// Both bounds are included. The whole text must be used up: "2x" stops early, "70000" overflows a
// short, and an empty text has no digits, so all three throw.
short Number(std::string_view text, short least, short most)
{
    short number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < least || number > most)
        throw Error("the value must be a number from " + std::to_string(least) + " to " + std::to_string(most));
    return number;
}

void SetMedia(DRIVER_DEVMODE& settings, std::string_view value)
{
    settings.dmPaperSize = Choose(kPapers, value);
    // A form name or explicit measures left in the fields would compete with the paper size, so
    // their bits are cleared.
    settings.dmFields = (settings.dmFields | DM_PAPERSIZE) & ~(DM_FORMNAME | DM_PAPERWIDTH | DM_PAPERLENGTH);
}

void SetLandscape(DRIVER_DEVMODE& settings, std::string_view value)
{
    // `landscape=false` asks for portrait outright rather than leaving the printer's default.
    settings.dmOrientation = IsOn(value) ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    settings.dmFields |= DM_ORIENTATION;
}

void SetSides(DRIVER_DEVMODE& settings, std::string_view value)
{
    settings.dmDuplex = Choose(kSides, value);
    settings.dmFields |= DM_DUPLEX;
}

void SetCopies(DRIVER_DEVMODE& settings, std::string_view value)
{
    settings.dmCopies = Number(value, 1, 999);
    settings.dmFields |= DM_COPIES;
}

void SetCollate(DRIVER_DEVMODE& settings, std::string_view value)
{
    settings.dmCollate = IsOn(value) ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
    settings.dmFields |= DM_COLLATE;
}

// Layouts share one mode, so the last such option wins. `number-up=1` therefore also ends an
// earlier booklet, poster or zoom, and leaves the stored number of pages as it was.
void SetPagesPerSheet(DRIVER_DEVMODE& settings, std::string_view value)
{
    const short pages = Choose(kPagesPerSheet, value);
    settings.pdLayoutMode = pages > 1 ? LayoutMode::Nup : LayoutMode::None;
    if (pages > 1) settings.pdNupPages = pages;
}

void SetBooklet(DRIVER_DEVMODE& settings, std::string_view value)
{
    // `booklet=false` resets the layout but does not touch the sides.
    settings.pdLayoutMode = IsOn(value) ? LayoutMode::Booklet : LayoutMode::None;
    // Only sheets that turn on their short edge take two pages a side and can be folded.
    if (IsOn(value)) SetSides(settings, "two-sided-short-edge");
}

// Columns come first: "2x3" is split at index 1 into 2 columns and 3 rows. "2x" and "2x2x2" fail
// in `Number`, since the part after the first x must be a whole number.
void SetPoster(DRIVER_DEVMODE& settings, std::string_view value)
{
    const size_t times = value.find('x');
    if (times == value.npos) throw Error("the value must be like 2x2");
    settings.pdLayoutMode = LayoutMode::Poster;
    settings.pdPosterColumns = Number(value.substr(0, times), 1, 4);
    settings.pdPosterRows = Number(value.substr(times + 1), 1, 4);
}

void SetZoom(DRIVER_DEVMODE& settings, std::string_view value)
{
    settings.pdLayoutMode = LayoutMode::Zoom;
    settings.pdZoomPercent = Number(value, 25, 400);
}

void SetWatermark(DRIVER_DEVMODE& settings, std::string_view value)
{
    // GDI counts angles in tenths of a degree, so 450 makes the text climb at 45 degrees.
    WATERMARK_RECORD mark = {.type = kWatermarkRecordType,
                             .size = sizeof mark,
                             .font = {.lfEscapement = 450,
                                      .lfOrientation = 450,
                                      .lfWeight = FW_BOLD,
                                      .lfCharSet = DEFAULT_CHARSET,
                                      .lfFaceName = "Arial"},
                             .points = 120,
                             .colour = RGB(192, 192, 192),
                             .flags = WatermarkStyle::SeeThrough,
                             .layer = Layer::InFront};
    // The record stores its text in the ANSI code page, while options arrive here as UTF-8. The
    // length is therefore checked after the conversion, and leaves room for the final zero.
    const std::string text = ToAnsi(ToWide(value, CP_UTF8));
    if (text.empty() || !SetField(mark.text, text))
        throw Error("the value must be a text of at most " + std::to_string(sizeof mark.text - 1) + " characters");
    SetField(mark.name, text);
    settings.pdWatermark = mark;
    Set(settings.pdWatermarkFlags, WatermarkFlags::Print);
}

// `apply` gets an empty value when the option was given without one, and throws `Error` for a
// value it does not take.
struct Option {
    std::string_view name;
    void (*apply)(DRIVER_DEVMODE&, std::string_view value);
};

// Lambdas without captures convert to plain function pointers, which lets them stand in this
// constant table beside the named functions.
constexpr Option kOptions[] = {
    {"media", SetMedia},
    {"landscape", SetLandscape},
    {"sides", SetSides},
    {"copies", SetCopies},
    {"collate", SetCollate},
    {"outputorder",
     [](DRIVER_DEVMODE& settings, std::string_view value) { settings.pdFeature15 = Choose(kOrders, value); }},
    {"number-up", SetPagesPerSheet},
    {"booklet", SetBooklet},
    {"poster", SetPoster},
    {"zoom", SetZoom},
    {"watermark", SetWatermark},
    {"mode", [](DRIVER_DEVMODE& settings, std::string_view value) { settings.pdRasterMode = Choose(kModes, value); }},
    {"render", [](DRIVER_DEVMODE& settings, std::string_view value) { settings.pdRenderMode = Number(value, 1, 255); }},
};

} // namespace

// Changes `settings` in place. Option names must match exactly, unlike most of the words used as
// values.
void ApplyOption(DRIVER_DEVMODE& settings, std::wstring_view wideOption)
{
    const std::string option = ToUtf8(wideOption);
    const size_t equals = option.find('=');
    // Only the first equals sign separates, so "watermark=a=b" has the value "a=b". Without one,
    // `substr` takes the whole option as the name.
    const std::string name = option.substr(0, equals), value = equals == option.npos ? "" : option.substr(equals + 1);
    const auto* known = std::ranges::find(kOptions, name, &Option::name);
    if (known == std::end(kOptions)) throw Error("unknown option " + name);
    try {
        known->apply(settings, value);
    } catch (const Error& error) {
        // Puts the option as written in front, for example "copies=0: the value must be a number
        // from 1 to 999".
        throw Error(option + ": " + error.what());
    }
}

} // namespace kt::host
