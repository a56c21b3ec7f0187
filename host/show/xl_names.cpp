/*
 * Finds the names of PCL XL attributes and operators in two constant tables. Both overloads of
 * `NameOf` go through `LookUp`, which answers with an empty view for a code that has no row. The
 * reader in xl_reader.cpp takes such an answer as the sign of malformed input, so the tables
 * decide which commands are accepted as well as how they are printed.
 */
#include "host/show/xl_names.h"

#include <algorithm>
#include <utility>

namespace kt::host {
namespace {

using xl::Attribute, xl::Operator;

// An attribute needs a row here to be read at all: `ReadAttribute` throws "an unknown attribute"
// when the name comes back empty. A new one therefore takes a row as well as its enumerator. The
// order of the rows does not matter, as the search compares each code for equality.
constexpr std::pair<Attribute, std::string_view> kAttributes[] = {
    {Attribute::PaletteDepth, "PaletteDepth"},
    {Attribute::ColorSpace, "ColorSpace"},
    {Attribute::NullBrush, "NullBrush"},
    {Attribute::NullPen, "NullPen"},
    {Attribute::PaletteData, "PaletteData"},
    {Attribute::PatternSelectID, "PatternSelectID"},
    {Attribute::GrayLevel, "GrayLevel"},
    {Attribute::RGBColor, "RGBColor"},
    {Attribute::ROP3, "ROP3"},
    {Attribute::TxMode, "TxMode"},
    {Attribute::BoundingBox, "BoundingBox"},
    {Attribute::EndPoint, "EndPoint"},
    {Attribute::FillMode, "FillMode"},
    {Attribute::LineCapStyle, "LineCapStyle"},
    {Attribute::LineJoinStyle, "LineJoinStyle"},
    {Attribute::MiterLength, "MiterLength"},
    {Attribute::LineDashStyle, "LineDashStyle"},
    {Attribute::PenWidth, "PenWidth"},
    {Attribute::Point, "Point"},
    {Attribute::NumberOfPoints, "NumberOfPoints"},
    {Attribute::SolidLine, "SolidLine"},
    {Attribute::PointType, "PointType"},
    {Attribute::ControlPoint1, "ControlPoint1"},
    {Attribute::ControlPoint2, "ControlPoint2"},
    {Attribute::ClipRegion, "ClipRegion"},
    {Attribute::ColorDepth, "ColorDepth"},
    {Attribute::BlockHeight, "BlockHeight"},
    {Attribute::ColorMapping, "ColorMapping"},
    {Attribute::CompressMode, "CompressMode"},
    {Attribute::DestinationSize, "DestinationSize"},
    {Attribute::PatternPersistence, "PatternPersistence"},
    {Attribute::PatternDefineID, "PatternDefineID"},
    {Attribute::SourceHeight, "SourceHeight"},
    {Attribute::SourceWidth, "SourceWidth"},
    {Attribute::StartLine, "StartLine"},
    {Attribute::CharAngle, "CharAngle"},
    {Attribute::CharCode, "CharCode"},
    {Attribute::CharDataSize, "CharDataSize"},
    {Attribute::CharScale, "CharScale"},
    {Attribute::CharShear, "CharShear"},
    {Attribute::CharSize, "CharSize"},
    {Attribute::FontHeaderLength, "FontHeaderLength"},
    {Attribute::FontName, "FontName"},
    {Attribute::FontFormat, "FontFormat"},
    {Attribute::SymbolSet, "SymbolSet"},
    {Attribute::TextData, "TextData"},
    {Attribute::XSpacingData, "XSpacingData"},
    {Attribute::YSpacingData, "YSpacingData"},
    {Attribute::CharBoldValue, "CharBoldValue"},
};

// `ReadCommand` looks here only for a byte that is no value tag, and throws "a stray byte" when it
// finds no row. For an operator that is followed by data a row is not enough: `TakesData` must
// know it too, or the tag of the data would be taken for the start of the next command.
constexpr std::pair<Operator, std::string_view> kOperators[] = {
    {Operator::BeginFontHeader, "BeginFontHeader"},
    {Operator::ReadFontHeader, "ReadFontHeader"},
    {Operator::EndFontHeader, "EndFontHeader"},
    {Operator::BeginChar, "BeginChar"},
    {Operator::ReadChar, "ReadChar"},
    {Operator::EndChar, "EndChar"},
    {Operator::RemoveFont, "RemoveFont"},
    {Operator::SetClipReplace, "SetClipReplace"},
    {Operator::SetBrushSource, "SetBrushSource"},
    {Operator::SetCharAngle, "SetCharAngle"},
    {Operator::SetCharScale, "SetCharScale"},
    {Operator::SetCharShear, "SetCharShear"},
    {Operator::SetClipRectangle, "SetClipRectangle"},
    {Operator::SetClipToPage, "SetClipToPage"},
    {Operator::SetColorSpace, "SetColorSpace"},
    {Operator::SetCursor, "SetCursor"},
    {Operator::SetFillMode, "SetFillMode"},
    {Operator::SetFont, "SetFont"},
    {Operator::SetLineDash, "SetLineDash"},
    {Operator::SetLineCap, "SetLineCap"},
    {Operator::SetLineJoin, "SetLineJoin"},
    {Operator::SetMiterLimit, "SetMiterLimit"},
    {Operator::SetPaintTxMode, "SetPaintTxMode"},
    {Operator::SetPenSource, "SetPenSource"},
    {Operator::SetPenWidth, "SetPenWidth"},
    {Operator::SetROP, "SetROP"},
    {Operator::SetSourceTxMode, "SetSourceTxMode"},
    {Operator::SetCharBoldValue, "SetCharBoldValue"},
    {Operator::CloseSubPath, "CloseSubPath"},
    {Operator::NewPath, "NewPath"},
    {Operator::PaintPath, "PaintPath"},
    {Operator::BezierPath, "BezierPath"},
    {Operator::BezierRelPath, "BezierRelPath"},
    {Operator::LinePath, "LinePath"},
    {Operator::LineRelPath, "LineRelPath"},
    {Operator::Rectangle, "Rectangle"},
    {Operator::RectanglePath, "RectanglePath"},
    {Operator::Text, "Text"},
    {Operator::BeginImage, "BeginImage"},
    {Operator::ReadImage, "ReadImage"},
    {Operator::EndImage, "EndImage"},
    {Operator::BeginRastPattern, "BeginRastPattern"},
    {Operator::ReadRastPattern, "ReadRastPattern"},
    {Operator::EndRastPattern, "EndRastPattern"},
};

// One template serves both tables, whose rows differ only in the type of `first`; `Id` has to be
// exactly that type for the projection to fit. The views returned point to string literals, so
// they stay valid after the call and callers may keep them.
template <class Table, class Id>
std::string_view LookUp(const Table& table, Id id)
{
    // Compares the code alone, from the top, so of two rows with the same code the second would
    // never be found.
    const auto row = std::ranges::find(table, id, &std::pair<Id, std::string_view>::first);
    return row != std::end(table) ? row->second : std::string_view();
}

} // namespace

// Also used while reading, to test whether an attribute is known, and not just for output.
std::string_view NameOf(Attribute attribute)
{
    return LookUp(kAttributes, attribute);
}

std::string_view NameOf(Operator op)
{
    return LookUp(kOperators, op);
}

} // namespace kt::host
