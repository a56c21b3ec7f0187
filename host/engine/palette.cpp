#include "host/engine/palette.h"

#include "host/engine/surface.h"

#include <algorithm>
#include <bit>

namespace kt::host {
namespace {

constexpr ULONG kLargestComponent = 255;

int SquaredDistance(COLORREF a, COLORREF b)
{
    const int red = GetRValue(a) - GetRValue(b), green = GetGValue(a) - GetGValue(b);
    const int blue = GetBValue(a) - GetBValue(b);
    return red * red + green * green + blue * blue;
}

ULONG Rescale(ULONG value, ULONG largest, ULONG newLargest)
{
    if (largest == newLargest || !largest) return value;
    return ULONG((uint64_t(value) * newLargest + largest / 2) / largest);
}

} // namespace

Palette Palette::Fields(ULONG red, ULONG green, ULONG blue)
{
    const auto field = [](ULONG mask) {
        const int shift = mask ? std::countr_zero(mask) : 0;
        return Field{shift, mask >> shift};
    };
    Palette palette({});
    palette.fields_ = {field(red), field(green), field(blue)};
    return palette;
}

Palette Palette::Usual(ULONG format)
{
    if (format == BMF_16BPP) return Fields(0x7C00, 0x03E0, 0x001F);
    if (format > BMF_16BPP) return Bgr();
    std::vector<COLORREF> greys(1 << BitsPerPixel(format));
    for (size_t index = 0; index < greys.size(); ++index)
        greys[index] = RGB(1, 1, 1) * Rescale(index, greys.size() - 1, kLargestComponent);
    return Palette(std::move(greys));
}

COLORREF Palette::ColorOf(ULONG pixel) const
{
    if (!colors_.empty()) return pixel < colors_.size() ? colors_[pixel] : kBlack;
    const auto component = [=](const Field& field) {
        return Rescale(pixel >> field.shift & field.largest, field.largest, kLargestComponent);
    };
    return RGB(component(fields_[0]), component(fields_[1]), component(fields_[2]));
}

ULONG Palette::PixelOf(COLORREF color) const
{
    if (!colors_.empty()) {
        const auto distance = [=](COLORREF entry) { return SquaredDistance(entry, color); };
        return std::ranges::min_element(colors_, {}, distance) - colors_.begin();
    }
    const auto place = [](const Field& field, BYTE component) {
        return Rescale(component, kLargestComponent, field.largest) << field.shift;
    };
    return place(fields_[0], GetRValue(color)) | place(fields_[1], GetGValue(color)) |
           place(fields_[2], GetBValue(color));
}

Translation::Translation(const Palette& source, const Palette& target) : XLATEOBJ{}, source(source), target(target)
{
    for (const COLORREF color : source.Colors())
        table_.push_back(target.PixelOf(color));
    iUniq = NewUniqueness();
    flXlate = (table_.empty() ? 0 : XO_TABLE) | (source == target ? XO_TRIVIAL : 0);
    cEntries = table_.size();
    pulXlate = table_.data();
}

const Translation* Translation::From(const XLATEOBJ* object)
{
    return object && object->iUniq ? static_cast<const Translation*>(object) : nullptr;
}

} // namespace kt::host

using namespace kt;
using namespace kt::host;

HPALETTE APIENTRY EngCreatePalette(ULONG mode, ULONG count, ULONG* colors, FLONG red, FLONG green, FLONG blue)
{
    const auto handle = [](Palette palette) { return reinterpret_cast<HPALETTE>(new Palette(std::move(palette))); };
    switch (mode) {
    case PAL_INDEXED: return count ? handle(Palette({colors, colors + count})) : nullptr;
    case PAL_BITFIELDS: return handle(Palette::Fields(red, green, blue));
    case PAL_RGB: return handle(Palette::Rgb());
    case PAL_BGR: return handle(Palette::Bgr());
    default: return nullptr;
    }
}

BOOL APIENTRY EngDeletePalette(HPALETTE palette)
{
    delete reinterpret_cast<Palette*>(palette);
    return palette != nullptr;
}

ULONG APIENTRY XLATEOBJ_iXlate(XLATEOBJ* object, ULONG pixel)
{
    if (object && object->flXlate & XO_TABLE && object->cEntries) return object->pulXlate[pixel % object->cEntries];
    const Translation* translation = Translation::From(object);
    return translation ? translation->target.PixelOf(translation->source.ColorOf(pixel)) : pixel;
}

ULONG* APIENTRY XLATEOBJ_piVector(XLATEOBJ* object)
{
    return object && object->flXlate & XO_TABLE ? object->pulXlate : nullptr;
}
