#include "pclscript/job/recording/text_font.h"

#include "common/base/strings.h"
#include "common/system/handles.h"
#include "pclscript/render/draw/pen.h"
#include "pclscript/render/text/truetype.h"

#include <cmath>

namespace kt::render {
namespace {

constexpr USHORT kStyleBits = FM_SEL_ITALIC | FM_SEL_BOLD;
constexpr FLONG kSimulations = FO_SIM_BOLD | FO_SIM_ITALIC;

/// The next weight at which GDI has to embolden the face again.
LONG Emboldened(LONG weight)
{
    return std::clamp<LONG>(weight / 100 * 100 + 100, FW_SEMIBOLD, FW_HEAVY);
}

BYTE OutputPrecision(FLONG fontType)
{
    if (fontType & FO_TYPE_DEVICE) return OUT_DEVICE_PRECIS;
    if (fontType & FO_TYPE_TRUETYPE) return OUT_TT_PRECIS;
    return fontType & FO_TYPE_RASTER ? OUT_RASTER_PRECIS : OUT_DEFAULT_PRECIS;
}

/// Which character sets the family has in real faces of one style. It allocates nothing, being filled from GDI.
struct StyleSearch {
    DWORD style;
    bool anyFace = false;
    bool covered[256] = {};
};

int CALLBACK CharSetEnumProc(const LOGFONTW*, const TEXTMETRICW* metrics, DWORD fontType, LPARAM context)
{
    auto& search = *reinterpret_cast<StyleSearch*>(context);
    if (!(fontType & TRUETYPE_FONTTYPE)) return TRUE;
    if ((reinterpret_cast<const NEWTEXTMETRICW*>(metrics)->ntmFlags & (NTM_ITALIC | NTM_BOLD)) == search.style)
        search.anyFace = search.covered[metrics->tmCharSet] = true;
    return TRUE;
}

/// GDI simulates a style although the family has a real face for it when that face lacks the script. Asking for such a
/// script makes play-back simulate it too, where it would otherwise take the real face with its other glyphs.
BYTE PickUnusedCharSet(LOGFONTW family, ByteSpan charSets, DWORD style)
{
    const BYTE usual = std::exchange(family.lfCharSet, DEFAULT_CHARSET);
    family.lfPitchAndFamily = 0;
    StyleSearch search = {style};
    EnumFontFamiliesExW(WindowDc().get(), &family, CharSetEnumProc, reinterpret_cast<LPARAM>(&search), 0);

    const auto unused = std::ranges::find_if(charSets, [&](BYTE charSet) { return !search.covered[charSet]; });
    return search.anyFace && unused != charSets.end() ? *unused : usual;
}

BYTE CharSetOfSimulatedStyle(const LOGFONTW& described, const FONTOBJ& font, const IFIMETRICS& metrics,
                             FaceNameCache& cache)
{
    FaceNameCache::Key key = {described.lfFaceName, USHORT(metrics.fsSelection & kStyleBits),
                              font.flFontType & kSimulations};
    if (const auto known = cache.Find(key)) return *known;

    const bool bold = font.flFontType & FO_SIM_BOLD || metrics.fsSelection & FM_SEL_BOLD;
    const DWORD style = (bold ? NTM_BOLD : 0) | (described.lfItalic ? NTM_ITALIC : 0);
    const auto charSets = CharSetsOf(metrics);
    const BYTE charSet = charSets.size() > 2 ? PickUnusedCharSet(described, charSets, style) : described.lfCharSet;
    cache.Add(std::move(key), charSet);
    return charSet;
}

} // namespace

std::optional<BYTE> FaceNameCache::Find(const Key& key) const
{
    for (const auto& [known, charSet] : entries_) {
        if (known.ownStyle == key.ownStyle && known.simulatedStyle == key.simulatedStyle &&
            EqualsIgnoringCase(known.face, key.face))
            return charSet;
    }
    return std::nullopt;
}

void FaceNameCache::Add(Key key, BYTE charSet)
{
    constexpr size_t kMostEntries = 100;
    if (entries_.size() == kMostEntries) entries_.pop_front();
    entries_.emplace_back(std::move(key), charSet);
}

std::wstring FamilyNameOf(const IFIMETRICS& metrics)
{
    return std::wstring(NameIn(metrics, metrics.dpwszFamilyName));
}

ByteSpan CharSetsOf(const IFIMETRICS& metrics)
{
    constexpr size_t kMostCharSets = 16;
    if (!metrics.dpCharSets) return {};
    const BYTE* first = reinterpret_cast<const BYTE*>(&metrics) + metrics.dpCharSets;
    return {first, std::find(first, first + kMostCharSets, DEFAULT_CHARSET)};
}

LOGFONTW DescribeFont(const FONTOBJ& font, XFORMOBJ& transform, const IFIMETRICS& metrics, const std::wstring& face,
                      FaceNameCache& charSets)
{
    // A height of zero would ask for the default size.
    const POINTL em = TransformPoint(&transform, {0, metrics.fwdUnitsPerEm});
    LOGFONTW described = {.lfHeight = -std::max<LONG>(ComputeHypotenuse(em.x, em.y), 1),
                          .lfWeight = metrics.usWinWeight,
                          .lfItalic = font.flFontType & FO_SIM_ITALIC || metrics.fsSelection & FM_SEL_ITALIC,
                          .lfCharSet = metrics.jWinCharSet,
                          .lfOutPrecision = OutputPrecision(font.flFontType),
                          .lfPitchAndFamily = metrics.jWinPitchAndFamily};
    SetField(described.lfFaceName, face);
    if (font.flFontType & FO_SIM_BOLD) described.lfWeight = Emboldened(described.lfWeight);
    if (font.flFontType & FO_TYPE_TRUETYPE && font.flFontType & kSimulations)
        described.lfCharSet = CharSetOfSimulatedStyle(described, font, metrics, charSets);
    return described;
}

TextTransform ComputeTextTransform(XFORMOBJ& transform)
{
    XFORML m{};
    XFORMOBJ_iGetXform(&transform, &m);
    const double width = std::hypot(double(m.eM11), double(m.eM12));
    const double area = double(m.eM11) * m.eM22 - double(m.eM12) * m.eM21;
    if (!std::isnormal(area)) return {};

    // The baseline keeps its direction. The other axis stands at a right angle to it, on the side where it was.
    const double xScale = width * width / std::abs(area);
    const double x = m.eM11 / width, y = m.eM12 / width, side = area < 0 ? -1 : 1;
    return {xScale, {float(x * xScale), float(y * xScale), float(0 - y * side), float(x * side), 0, 0}};
}

} // namespace kt::render
