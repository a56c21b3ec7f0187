/*
 * Sends changes of the printer's graphics state and keeps in pdev.xl what was sent. Update
 * compares the wanted value with the cached one, stores it and tells whether it differed; only
 * then is a command written. The cache therefore has to match the printer, and code that alters
 * one of these settings by another way must alter the cache too. A solid colour sets the colour
 * space first, since its bytes are read in that space.
 */
#include "pclscript/render/xl/graphics_state.h"

#include "pclscript/render/draw/pen.h"
#include "pclscript/render/xl/commands.h"

#include <algorithm>

namespace kt::render {
namespace {

/// For the settings that are one byte.
template <class Cached, class Value>
void SetByte(PDEV& pdev, Cached& cached, Value wanted, Attribute attribute, Operator op)
{
    if (Update(cached, wanted)) XlCommands().UByte(attribute, wanted).Do(op).WriteTo(pdev);
}

void SetSolidSource(PDEV& pdev, PaintSource& cached, COLORREF color, Operator op)
{
    // An unchanged colour returns before the colour space is touched, even if an image has changed
    // that since. This relies on the printer keeping the source that it was given.
    if (!Update(cached, PaintSource{PaintSource::Kind::Solid, color})) return;
    SetColorSpace(pdev);
    XlCommands commands;
    // RGB takes the first three bytes of the COLORREF, which are red, green and blue, and leaves
    // out the fourth.
    if (IsColorOutput(pdev))
        commands.ShortUByteArray(Attribute::RGBColor, BytesOf(color).first(3));
    else
        commands.UByte(Attribute::GrayLevel, GrayFromRgb(pdev, color));
    commands.Do(op).WriteTo(pdev);
}

void SetNullSource(PDEV& pdev, PaintSource& cached, Attribute attribute, Operator op)
{
    if (Update(cached, PaintSource{PaintSource::Kind::Null})) XlCommands().UByte(attribute, 0).Do(op).WriteTo(pdev);
}

/// A length as the printer takes it. Nothing is thinner or shorter than a pixel.
uint16_t ToLength(double pixels)
{
    // Fractions are dropped and both ends are cut: 0.4 becomes 1, 47.9 becomes 47 and 70000
    // becomes 65535.
    return pixels >= 1 ? uint16_t(std::min<double>(pixels, UINT16_MAX)) : 1;
}

void SetPenWidth(PDEV& pdev, int width)
{
    // The cache holds the width as asked for, before ToLength, so 0 and 1 count as different
    // though both are sent as 1.
    if (Update(pdev.xl.penWidth, width))
        XlCommands().UInt16(Attribute::PenWidth, ToLength(width)).Do(Operator::SetPenWidth).WriteTo(pdev);
}

void SetPenShape(PDEV& pdev, const LINEATTRS& line)
{
    using xl::LineCap, xl::LineJoin;
    // A join that is neither round nor bevel is taken as a miter, and below a cap that is neither
    // round nor square as butt.
    const LineJoin join = line.iJoin == JOIN_ROUND   ? LineJoin::Round
                          : line.iJoin == JOIN_BEVEL ? LineJoin::Bevel
                                                     : LineJoin::Miter;
    const LineCap cap = line.iEndCap == ENDCAP_ROUND    ? LineCap::Round
                        : line.iEndCap == ENDCAP_SQUARE ? LineCap::Square
                                                        : LineCap::Butt;
    SetLineJoin(pdev, join);
    SetByte(pdev, pdev.xl.lineCap, cap, Attribute::LineCapStyle, Operator::SetLineCap);

    const uint16_t miter = ToLength(line.eMiterLimit);
    // With another join Update is not reached, so the cache goes on holding the limit that the
    // printer really has.
    if (join == LineJoin::Miter && Update(pdev.xl.miterLength, miter))
        XlCommands().UInt16(Attribute::MiterLength, miter).Do(Operator::SetMiterLimit).WriteTo(pdev);
}

std::vector<uint16_t> DashesOf(const PDEV& pdev, XFORMOBJ* transform, const LINEATTRS& line)
{
    // A line without a style gives an empty span and so no dashes, which SetDashes sends as a
    // solid line.
    const std::span<const FLOAT_LONG> style(line.pstyle, line.pstyle ? line.cstyle : 0);
    std::vector<uint16_t> dashes;
    if (IsGeometric(line)) {
        // Geometric styles are lengths before the transform, so they are scaled in the same way as
        // the pen's width.
        for (const FLOAT_LONG& entry : style)
            dashes.push_back(ToLength(TransformPenWidth(transform, entry.e)));
        return dashes;
    }

    // A cosmetic style gives only proportions. We make its period 8 mm long.
    constexpr double kPeriodInInches = 8 * 0.03937008;
    double total = 0;
    for (const FLOAT_LONG& entry : style)
        total += entry.l;
    // Keeps the division below from dividing by zero; such a line is solid.
    if (total <= 0) return dashes;
    // At 600 dpi the period is about 189 pixels. A style of 3 and 1 adds up to 4, so a unit is
    // 47.2 pixels, and the dash becomes 141 and the gap 47.
    for (const FLOAT_LONG& entry : style)
        dashes.push_back(ToLength(entry.l * (pdev.devmode.dmPrintQuality * kPeriodInInches / total)));
    return dashes;
}

void SetDashes(PDEV& pdev, std::vector<uint16_t> dashes)
{
    // The argument has been moved from after this, so the code below reads the dashes from the
    // cache.
    if (!Update(pdev.xl.dashes, std::move(dashes))) return;
    XlCommands commands;
    if (pdev.xl.dashes.empty())
        commands.UByte(Attribute::SolidLine, 0);
    else
        commands.UInt16Array(Attribute::LineDashStyle, pdev.xl.dashes);
    commands.Do(Operator::SetLineDash).WriteTo(pdev);
}

} // namespace

void SetRop(PDEV& pdev, Rop3 rop)
{
    SetByte(pdev, pdev.xl.rop3, rop, Attribute::ROP3, Operator::SetROP);
}

void SetTransferModes(PDEV& pdev, xl::TxMode paint, xl::TxMode source)
{
    // Both settings use the same attribute; only the operator tells them apart.
    SetByte(pdev, pdev.xl.paintMode, paint, Attribute::TxMode, Operator::SetPaintTxMode);
    SetByte(pdev, pdev.xl.sourceMode, source, Attribute::TxMode, Operator::SetSourceTxMode);
}

void SetTransferModes(PDEV& pdev, bool transparent)
{
    const xl::TxMode mode = transparent ? xl::TxMode::Transparent : xl::TxMode::Opaque;
    SetTransferModes(pdev, mode, mode);
}

void SetColorSpace(PDEV& pdev, std::span<const ULONG> palette)
{
    const bool color = IsColorOutput(pdev);
    ByteWriter entries;
    for (const ULONG& entry : palette)
        color ? entries.Append(BytesOf(entry).first(3)) : entries.U8(GrayFromRgb(pdev, entry));
    PaletteSpace& cached = pdev.xl.colorSpace;
    // The palette is compared in the form in which it would be sent. On grey output, two palettes
    // of different colours but equal greys are therefore the same.
    if (!Update(cached, PaletteSpace{color ? xl::ColorSpace::Rgb : xl::ColorSpace::Gray, entries.Release()})) return;

    XlCommands commands;
    commands.UByte(Attribute::ColorSpace, cached.space);
    if (!palette.empty())
        commands.UByte(Attribute::PaletteDepth, xl::ColorDepth::Bits8)
            .UByteArray(Attribute::PaletteData, cached.palette);
    commands.Do(Operator::SetColorSpace).WriteTo(pdev);
}

void SetPenColor(PDEV& pdev, COLORREF color)
{
    SetSolidSource(pdev, pdev.xl.pen, color, Operator::SetPenSource);
}

void SetNullPen(PDEV& pdev)
{
    SetNullSource(pdev, pdev.xl.pen, Attribute::NullPen, Operator::SetPenSource);
}

void SelectSolidBrush(PDEV& pdev, COLORREF color)
{
    SetSolidSource(pdev, pdev.xl.brush, color, Operator::SetBrushSource);
}

void SetNullBrush(PDEV& pdev)
{
    SetNullSource(pdev, pdev.xl.brush, Attribute::NullBrush, Operator::SetBrushSource);
}

void SetFillMode(PDEV& pdev, FLONG options)
{
    // Anything but FP_WINDINGMODE alone is filled by the even-odd rule.
    const xl::FillMode mode = options == FP_WINDINGMODE ? xl::FillMode::NonZeroWinding : xl::FillMode::EvenOdd;
    SetByte(pdev, pdev.xl.fillMode, mode, Attribute::FillMode, Operator::SetFillMode);
}

void SetLineJoin(PDEV& pdev, xl::LineJoin join)
{
    SetByte(pdev, pdev.xl.lineJoin, join, Attribute::LineJoinStyle, Operator::SetLineJoin);
}

void SetLineAttributes(PDEV& pdev, XFORMOBJ* transform, const LINEATTRS& line)
{
    // The width is a union: a geometric line uses its float, which needs the transform, and a
    // cosmetic one its integer, which is in pixels already.
    if (IsGeometric(line)) {
        SetPenShape(pdev, line);
        SetPenWidth(pdev, TransformPenWidth(transform, line.elWidth.e));
    } else {
        // Of the pen's shape only the join is set here; cap and miter limit keep what an earlier
        // line gave them.
        SetLineJoin(pdev, xl::LineJoin::None);
        SetPenWidth(pdev, line.elWidth.l);
    }
    SetDashes(pdev, DashesOf(pdev, transform, line));
}

} // namespace kt::render
