// The stored form of fonts, resolutions, render modes and halftone tables.
#pragma once

#include "common/model/format/basics.h"

namespace kt::model_format {

// Lays out fonts, resolutions, render modes and halftone tables by passing their fields to an io
// object in stored order. A section with rows calls io.Count before io.Rows, sometimes with other
// fields in between, and that position differs from section to section. Rows refer to one another
// by id: resolutions and render modes carry the id of a dither matrix, and a resolution can fall
// back on a row of the same id. Fields added later are guarded by io.Since and keep their earlier
// value when the version lacks them.
template <class S>
struct DeviceFontRow {
    Text<S> name;
    uint32_t symbolSet{};
    uint32_t reserved{};
    Text<S> shortName;
    Text<S> alias;
};

template <class S>
void Layout(auto& io, DeviceFontRow<S>& font)
{
    // Tied to the array in the answer record: resizing that array would also change the stored
    // size of name and alias.
    constexpr size_t kFontNameSize = sizeof DEVICE_FONT_RECORD::name;
    io.Text(font.name, kFontNameSize);
    io(font.symbolSet, font.reserved);
    io.Text(font.shortName, kNameSize);
    if (io.Since(0x120)) io.Text(font.alias, kFontNameSize);
}

template <class S>
struct DeviceFontSection {
    DeviceFontFlags flags{};
    int16_t reserved1{};
    List<S, DeviceFontRow<S>> rows;
    uint32_t reserved2{};
};

template <class S>
void Layout(auto& io, DeviceFontSection<S>& section)
{
    io(section.flags, section.reserved1);
    io.Count(section.rows);
    io.Rows(section.rows);
    // Stands behind the rows, so it can be reached only after they have been gone through.
    if (io.Since(0x11A)) io(section.reserved2);
}

struct FallbackResolutionRow {
    int32_t id;
    int32_t x;
    int32_t y;
};

void Layout(auto& io, FallbackResolutionRow& row)
{
    io(row.id, row.x, row.y);
}

template <class S>
struct FallbackResolutionSection {
    uint32_t reserved{};
    int16_t defaultId{};
    List<S, FallbackResolutionRow> rows;
};

template <class S>
void Layout(auto& io, FallbackResolutionSection<S>& section)
{
    // The count comes first here, ahead of the fields that the struct declares before its list.
    io.Count(section.rows);
    io(section.reserved, section.defaultId);
    io.Rows(section.rows);
}

template <class S>
struct ResolutionRow {
    int32_t id{};
    uint16_t nameId{};
    uint32_t reserved{};
    ResolutionPjl pjl{};
    RenderFlags flags{};
    int16_t ditherMatrix{};
    uint32_t requiredMemory{};
    int32_t x{}; ///< Without both of these, the fallback resolution of the same id counts.
    int32_t y{};
    int16_t bitsPerPixel{};
    int16_t toneCurve{};
    int16_t extras[2]{};
    IdList<S> papers;
    IdList<S> media;
    IdList<S> sources;
};

template <class S>
void Layout(auto& io, ResolutionRow<S>& row)
{
    io(row.id, row.nameId, row.reserved, row.pjl, row.flags, row.ditherMatrix, row.requiredMemory);
    // Before 0x106 both keep their 0, which is the case in which the fallback resolution of the
    // same id counts.
    if (io.Since(0x106)) io(row.x, row.y);
    if (io.Since(0x10E)) io(row.bitsPerPixel);
    if (io.Since(0x10F)) io(row.toneCurve);
    if (io.Since(0x114)) io(row.extras);
    // The lists vary in length and close the row, behind its single fields.
    if (io.Since(0x11A)) io(row.papers, row.media, row.sources);
}

template <class S>
using ResolutionSection = DefaultedSection<S, ResolutionRow<S>>;

template <class S>
struct DitherMatrixRow {
    int32_t id{};
    uint32_t width{};
    uint32_t height{};
    uint16_t nameId{};
    Block<S> thresholds;
};

template <class S>
void Layout(auto& io, DitherMatrixRow<S>& matrix)
{
    io(matrix.id, matrix.width, matrix.height, matrix.nameId);
    // Width and height have to be known by now, as they give the size of the block. The product is
    // taken in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and pass for an empty matrix.
    io.Block(matrix.thresholds, uint64_t(matrix.width) * matrix.height);
}

template <class S>
struct ToneCurveRow {
    int32_t id{};
    uint16_t nameId{};
    Block<S> levels;
};

template <class S>
void Layout(auto& io, ToneCurveRow<S>& curve)
{
    io(curve.id, curve.nameId);
    // The size is fixed by the answer record's array, so no length is taken from the row.
    io.Block(curve.levels, sizeof TONE_CURVE_RECORD::levels);
}

template <class S>
struct ThinningSection {
    Support flags{};
    IdList<S> rows;
    ThinningPjl pjl{};
    Text<S> offText;
    Text<S> onText;
};

template <class S>
void Layout(auto& io, ThinningSection<S>& section)
{
    io(section.flags);
    io.Count(section.rows);
    io.Rows(section.rows);
    // The PJL part came later and was put behind the rows. In older versions pjl keeps its zero
    // value and the texts are left alone.
    if (io.Since(0x12B)) {
        io(section.pjl);
        io.Text(section.offText, kNameSize);
        io.Text(section.onText, kNameSize);
    }
}

/// Before this version a render mode was nothing but the id of its dither matrix.
inline constexpr uint16_t kNamedRenderModeVersion = 0x10D;

struct RenderModeRow {
    int16_t id;
    uint16_t nameId;
    int16_t ditherMatrix;
    RenderFlags flags;
    int16_t reserved;
};

void Layout(auto& io, RenderModeRow& row)
{
    // Up to 0x10C this is the whole row, and the id is that of a dither matrix. Layout does not
    // copy it to ditherMatrix, which has no initialiser, so code that uses the rows must tell the
    // two cases apart by kNamedRenderModeVersion.
    io(row.id);
    if (io.Since(kNamedRenderModeVersion)) io(row.nameId, row.ditherMatrix);
    if (io.Since(0x112)) io(row.flags);
    if (io.Since(0x118)) io(row.reserved);
}

template <class S>
struct RenderModeSection {
    int16_t defaultId{};
    int16_t reserved{};
    List<S, RenderModeRow> rows;
};

template <class S>
void Layout(auto& io, RenderModeSection<S>& section)
{
    io.Count(section.rows);
    io(section.defaultId);
    // Came in between the default and the rows, so from 0x12C on the rows begin one field later.
    if (io.Since(0x12C)) io(section.reserved);
    io.Rows(section.rows);
}

} // namespace kt::model_format
