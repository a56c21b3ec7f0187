// The vocabulary of PCL XL, the page language of vector mode: data types, attributes, operators and their values.
// A value is written first, then the attribute it is for; an operator follows its attributes. Numbers are
// little-endian.
#pragma once

#include <cstdint>

namespace kt::xl {

/// The byte that introduces a value, an attribute or embedded data.
enum class Tag : uint8_t {
    UByte = 0xC0,
    UInt16 = 0xC1,
    UInt32 = 0xC2,
    SInt16 = 0xC3,
    Real32 = 0xC5,
    UByteArray = 0xC8,
    UInt16Array = 0xC9,
    SInt16Array = 0xCB,
    UBytePair = 0xD0,
    UInt16Pair = 0xD1,
    SInt16Pair = 0xD3,
    Real32Pair = 0xD5,
    UInt16Box = 0xE1,
    SInt16Box = 0xE3,
    Attribute = 0xF8,
    Data = 0xFA,      ///< followed by a 32-bit length
    ShortData = 0xFB, ///< followed by an 8-bit length
};

enum class Attribute : uint8_t {
    PaletteDepth = 0x02,
    ColorSpace = 0x03,
    NullBrush = 0x04,
    NullPen = 0x05,
    PaletteData = 0x06,
    PatternSelectID = 0x08,
    GrayLevel = 0x09,
    RGBColor = 0x0B,
    ROP3 = 0x2C,
    TxMode = 0x2D,
    BoundingBox = 0x42,
    EndPoint = 0x45,
    FillMode = 0x46,
    LineCapStyle = 0x47,
    LineJoinStyle = 0x48,
    MiterLength = 0x49,
    LineDashStyle = 0x4A,
    PenWidth = 0x4B,
    Point = 0x4C,
    NumberOfPoints = 0x4D,
    SolidLine = 0x4E,
    PointType = 0x50,
    ControlPoint1 = 0x51,
    ControlPoint2 = 0x52,
    ClipRegion = 0x53,
    ColorDepth = 0x62,
    BlockHeight = 0x63,
    ColorMapping = 0x64,
    CompressMode = 0x65,
    DestinationSize = 0x67,
    PatternPersistence = 0x68,
    PatternDefineID = 0x69,
    SourceHeight = 0x6B,
    SourceWidth = 0x6C,
    StartLine = 0x6D,
    CharAngle = 0xA1,
    CharCode = 0xA2,
    CharDataSize = 0xA3,
    CharScale = 0xA4,
    CharShear = 0xA5,
    CharSize = 0xA6,
    FontHeaderLength = 0xA7,
    FontName = 0xA8,
    FontFormat = 0xA9,
    SymbolSet = 0xAA,
    TextData = 0xAB,
    XSpacingData = 0xAF,
    YSpacingData = 0xB0,
    CharBoldValue = 0xB1,
};

enum class Operator : uint8_t {
    BeginFontHeader = 0x4F,
    ReadFontHeader = 0x50,
    EndFontHeader = 0x51,
    BeginChar = 0x52,
    ReadChar = 0x53,
    EndChar = 0x54,
    RemoveFont = 0x55,
    SetClipReplace = 0x62,
    SetBrushSource = 0x63,
    SetCharAngle = 0x64,
    SetCharScale = 0x65,
    SetCharShear = 0x66,
    SetClipRectangle = 0x68,
    SetClipToPage = 0x69,
    SetColorSpace = 0x6A,
    SetCursor = 0x6B,
    SetFillMode = 0x6E,
    SetFont = 0x6F,
    SetLineDash = 0x70,
    SetLineCap = 0x71,
    SetLineJoin = 0x72,
    SetMiterLimit = 0x73,
    SetPaintTxMode = 0x78,
    SetPenSource = 0x79,
    SetPenWidth = 0x7A,
    SetROP = 0x7B,
    SetSourceTxMode = 0x7C,
    SetCharBoldValue = 0x7D,
    CloseSubPath = 0x84,
    NewPath = 0x85,
    PaintPath = 0x86,
    BezierPath = 0x93,
    BezierRelPath = 0x95,
    LinePath = 0x9B,
    LineRelPath = 0x9D,
    Rectangle = 0xA0,
    RectanglePath = 0xA1,
    Text = 0xA8,
    BeginImage = 0xB0,
    ReadImage = 0xB1,
    EndImage = 0xB2,
    BeginRastPattern = 0xB3,
    ReadRastPattern = 0xB4,
    EndRastPattern = 0xB5,
};

enum class ClipRegion : uint8_t { Interior = 0 };
enum class ColorDepth : uint8_t { Bits1 = 0, Bits4 = 1, Bits8 = 2 };
enum class ColorMapping : uint8_t { Direct = 0, Indexed = 1 };
enum class ColorSpace : uint8_t { Gray = 1, Rgb = 2 };
enum class CompressMode : uint8_t { None = 0, PackBits = 1, DeltaRow = 3 };
enum class FillMode : uint8_t { NonZeroWinding = 0, EvenOdd = 1 };
enum class LineCap : uint8_t { Butt = 0, Round = 1, Square = 2 };
enum class LineJoin : uint8_t { Miter = 0, Round = 1, Bevel = 2, None = 3 };
enum class PatternPersistence : uint8_t { Temporary = 0, Page = 1 };
enum class PointType : uint8_t { UByte = 0, SByte = 1, UInt16 = 2, SInt16 = 3 };

/// Whether the white pixels of a source or a pattern cover what is already on the page.
enum class TxMode : uint8_t { Opaque = 0, Transparent = 1 };

} // namespace kt::xl
