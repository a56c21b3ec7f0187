/*
 * Draws a stream of PCL XL commands onto a 24-bit page. `Run` takes them in stream order and keeps
 * the state that later ones rely on: inks, path, cursor, clip, palette, character transforms and
 * font. Outlines become a `Coverage` mask and raster data a `Picture`, whose rows gather in
 * `picture_` between a begin and an end operator. Fills, strokes, text and images all end in the
 * per-pixel `Paint`, which applies the clip, the transparency modes and the raster operation.
 */
#include "tests/support/xl_interpreter.h"

#include <numbers>

namespace kt::test {
namespace {

using host::XlCommand;
using xl::Attribute, xl::Operator;

POINTL PointOf(const XlCommand& command, Attribute attribute)
{
    return {command.Integer(attribute, 0), command.Integer(attribute, 1)};
}

host::Outline BoxOf(const XlCommand& command)
{
    const auto edge = [&](size_t index) { return command.Integer(Attribute::BoundingBox, index); };
    host::Outline box;
    box.AddRectangle({edge(0), edge(1), edge(2), edge(3)});
    return box;
}

// Collects points given as attributes in the order control, control, end, which is the order that
// PT_BEZIERTO expects, and then those in the command's data.
std::vector<POINTL> PointsOf(const XlCommand& command)
{
    std::vector<POINTL> points;
    for (Attribute attribute : {Attribute::ControlPoint1, Attribute::ControlPoint2, Attribute::EndPoint})
        if (command.Has(attribute)) points.push_back(PointOf(command, attribute));
    if (!command.data) return points;

    ByteReader data(*command.data);
    const auto next = [&]() -> LONG {
        switch (xl::PointType(command.Integer(Attribute::PointType))) {
        case xl::PointType::UByte: return data.U8();
        case xl::PointType::SByte: return data.Read<int8_t>();
        case xl::PointType::UInt16: return data.U16();
        default: return data.I16();
        }
    };
    // The braces make `next` run from left to right, so x is read before y.
    while (!data.AtEnd())
        points.push_back({next(), next()});
    return points;
}

// A negative control byte -n repeats the next byte n + 1 times; any other n copies the n + 1 bytes
// that follow. So -3 gives four equal bytes and 3 gives four literal ones. A run past `size` is
// kept, and `ReadRows` then rejects the row by its length.
Bytes UnpackBits(ByteReader& data, size_t size)
{
    Bytes row;
    while (row.size() < size && data.Ok()) {
        if (const int control = data.Read<int8_t>(); control < 0)
            row.insert(row.end(), 1 - control, data.U8());
        else
            std::ranges::copy(data.Span(control + 1), std::back_inserter(row));
    }
    return row;
}

// Changes a copy of the row before. A command's low five bits say how many bytes to keep, and its
// high three bits hold the number to replace, less one. 0x45 keeps 5 and replaces 3. With no
// commands the row is repeated unchanged.
Bytes ApplyDelta(ByteReader& data, Bytes row)
{
    ByteReader commands = data.Take(data.U16());
    for (size_t at = 0; !commands.AtEnd();) {
        const uint8_t command = commands.U8();
        at += command % 32;
        // An offset of 31 goes on in further bytes, up to and including the first that is not 255:
        // 31, 255, 4 makes 290.
        for (bool more = command % 32 == 31; more;) {
            const uint8_t extra = commands.U8();
            at += extra;
            more = extra == 255;
        }
        // `at` ends behind the replaced bytes, where the next command's offset starts. `at()`
        // throws if a command runs past the row.
        for (int count = command / 32 + 1; count > 0; --count)
            row.at(at++) = commands.U8();
    }
    Expect(commands.Ok(), "a delta row is cut short");
    return row;
}

} // namespace

COLORREF XlInterpreter::Picture::At(LONG x, LONG y) const
{
    // Samples at the centre of the destination pixel. When 2 rows are stretched to 4, y = 1 gives
    // 3 * 2 / 8 = 0 and y = 2 gives 5 * 2 / 8 = 1.
    const Bytes& row = rows.at((2 * y + 1) * size.cy / (2 * destSize.cy));
    const ULONG pixel = ReadPixel(row.data(), host::FormatOfDepth(depth), (2 * x + 1) * size.cx / (2 * destSize.cx));
    // Without a palette the pixel is a colour already.
    return palette.empty() ? pixel : palette.at(pixel);
}

// The page starts white, with black pen and brush. The fonts are shared, so downloads can outlive
// this page.
XlInterpreter::XlInterpreter(SIZEL size, std::shared_ptr<XlFonts> fonts)
    : page(size, BMF_24BPP), fonts_(std::move(fonts))
{
    page.palette = host::Palette::Rgb();
    SetPixels(page, [](LONG, LONG) { return kWhite; });
    pen_ = brush_ = [](LONG, LONG) { return kBlack; };
}

void XlInterpreter::Run(const XlCommand& command)
{
    const Operator op = command.op;
    // Between the begin and end of an image or pattern, only the operators that carry on with it
    // are accepted.
    Expect(!picture_ || op == Operator::ReadImage || op == Operator::EndImage || op == Operator::ReadRastPattern ||
               op == Operator::EndRastPattern,
           "an image is left open");
    fonts_->Run(command);
    switch (op) {
    case Operator::SetColorSpace: SetColorSpace(command); break;
    case Operator::SetPenSource: pen_ = InkOf(command); break;
    case Operator::SetBrushSource: brush_ = InkOf(command); break;
    case Operator::SetPenWidth: penWidth_ = command.Integer(Attribute::PenWidth); break;
    case Operator::SetROP: rop_ = command.Integer(Attribute::ROP3); break;
    case Operator::SetFillMode: fillMode_ = command.Integer(Attribute::FillMode) ? ALTERNATE : WINDING; break;
    case Operator::SetPaintTxMode: transparentPaint_ = command.Integer(Attribute::TxMode); break;
    case Operator::SetSourceTxMode: transparentSource_ = command.Integer(Attribute::TxMode); break;

    case Operator::SetClipToPage: clip_.reset(); break;
    // Falls through twice: the rectangle becomes the path, the path becomes the clip mask, and
    // then path and cursor are cleared.
    case Operator::SetClipRectangle: path_ = BoxOf(command); [[fallthrough]];
    case Operator::SetClipReplace: clip_ = Cover(path_, WINDING, false); [[fallthrough]];
    case Operator::NewPath:
        path_ = {};
        cursor_.reset();
        break;

    case Operator::SetCursor: path_.Add(PT_MOVETO, cursor_.emplace(PointOf(command, Attribute::Point))); break;
    case Operator::LinePath: AddSegments(command, PT_LINETO, false); break;
    case Operator::LineRelPath: AddSegments(command, PT_LINETO, true); break;
    case Operator::BezierPath: AddSegments(command, PT_BEZIERTO, false); break;
    case Operator::BezierRelPath: AddSegments(command, PT_BEZIERTO, true); break;
    case Operator::CloseSubPath: path_.CloseFigure(); break;
    case Operator::RectanglePath: path_ = BoxOf(command); break;
    case Operator::Rectangle: path_ = BoxOf(command); [[fallthrough]];
    case Operator::PaintPath: PaintPath(); break;

    // Patterns are read exactly like images; only the id kept here and the end operator differ.
    case Operator::BeginRastPattern: patternId_ = command.Integer(Attribute::PatternDefineID); [[fallthrough]];
    case Operator::BeginImage: BeginPicture(command); break;
    case Operator::ReadRastPattern:
    case Operator::ReadImage: ReadRows(command); break;
    case Operator::EndRastPattern: patterns_.insert_or_assign(patternId_, EndPicture()); break;
    case Operator::EndImage: PaintImage(EndPicture()); break;

    case Operator::SetCharShear:
    case Operator::SetCharScale:
    case Operator::SetCharAngle: SetCharTransform(command); break;
    case Operator::SetFont:
        fontName_ = FontNameOf(command);
        charSize_ = command.Numbers(Attribute::CharSize).at(0);
        break;
    case Operator::Text: PaintText(command); break;
    default: break;
    }
}

void XlInterpreter::SetColorSpace(const XlCommand& command)
{
    gray_ = xl::ColorSpace(command.Integer(Attribute::ColorSpace)) == xl::ColorSpace::Gray;
    palette_.clear();
    if (!command.Has(Attribute::PaletteData)) return;
    const std::vector<double>& data = command.Numbers(Attribute::PaletteData);
    // For gray, `next` is 0, so one byte serves as red, green and blue and the step is 1. For
    // colour it is 1, and the step is 3.
    const size_t next = gray_ ? 0 : 1;
    for (size_t at = 0; at < data.size(); at += 1 + 2 * next)
        palette_.push_back(RGB(data.at(at), data.at(at + next), data.at(at + 2 * next)));
}

XlInterpreter::Ink XlInterpreter::InkOf(const XlCommand& command) const
{
    // An empty function stands for no ink, which makes `PaintPath` skip that part.
    if (command.Has(Attribute::NullBrush) || command.Has(Attribute::NullPen)) return {};
    if (command.Has(Attribute::PatternSelectID)) {
        // The tile is copied into the ink, so defining the pattern anew does not change a brush
        // already chosen. Tiles are aligned to the page's origin, not to the shape.
        return [tile = patterns_.at(command.Integer(Attribute::PatternSelectID))](LONG x, LONG y) {
            return tile.At(x % tile.destSize.cx, y % tile.destSize.cy);
        };
    }
    Expect(palette_.empty(), "a colour is set in an indexed colour space");
    const auto part = [&](size_t index) {
        return gray_ ? command.Integer(Attribute::GrayLevel) : command.Integer(Attribute::RGBColor, index);
    };
    return [color = RGB(part(0), part(1), part(2))](LONG, LONG) { return color; };
}

void XlInterpreter::AddSegments(const XlCommand& command, BYTE type, bool relative)
{
    Expect(cursor_.has_value(), "a path has no start");
    size_t count = 0;
    for (POINTL point : PointsOf(command)) {
        if (relative) point = {point.x + cursor_->x, point.y + cursor_->y};
        path_.Add(type, point);
        // A line moves the cursor at each point, a curve only at its third. All three relative
        // points of a curve are therefore measured from where it began.
        if (type == PT_LINETO || ++count % 3 == 0) cursor_ = point;
    }
}

bool XlInterpreter::Coverage::Has(LONG x, LONG y)
{
    // The bitmap covers only `area`, so the bounds are tested before a pixel is read.
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom &&
           PixelAt(bitmap.Pixels(), x - area.left, y - area.top) != 0;
}

std::unique_ptr<XlInterpreter::Coverage> XlInterpreter::Cover(const host::Outline& outline, int fillMode,
                                                              bool stroke) const
{
    // The margin leaves room for a stroke around the outline's box, and the cut to the page keeps
    // later pixel access in range.
    RECTL area = Intersection(host::Inflated(host::BoxAround(outline.points), penWidth_ + 1), BoundsOf(page));
    // A bitmap cannot have a size of zero, so an outline off the page gets a single pixel.
    if (IsEmpty(area)) area = {0, 0, 1, 1};
    auto covered = std::make_unique<Coverage>(area);

    const HDC dc = covered->bitmap.Dc();
    // Strokes in white, since `Has` takes a nonzero pixel for covered.
    const OwnedPen pen(CreatePen(PS_SOLID, penWidth_, kWhite));
    const SelectedObject selected(dc, pen.get());
    SetPolyFillMode(dc, fillMode);
    outline.SelectInto(dc);
    stroke ? StrokePath(dc) : FillPath(dc);
    return covered;
}

void XlInterpreter::PaintPath()
{
    // The fill comes first, so that the stroke lies on top where both cover a pixel. The path
    // itself stays as it is.
    for (const bool stroke : {false, true}) {
        const Ink& ink = stroke ? pen_ : brush_;
        if (ink) Paint(*Cover(path_, fillMode_, stroke), ink);
    }
}

void XlInterpreter::Paint(Coverage& covered, const Ink& ink)
{
    for (LONG y = covered.area.top; y < covered.area.bottom; ++y)
        for (LONG x = covered.area.left; x < covered.area.right; ++x)
            if (covered.Has(x, y)) Paint(x, y, kBlack, ink);
}

void XlInterpreter::SetCharTransform(const XlCommand& command)
{
    const std::vector<double>& value = command.attributes.at(0).numbers;
    const double angle = value.at(0) * std::numbers::pi / 180;
    host::Transform transform = {{std::cos(angle), std::sin(angle)}, {-std::sin(angle), std::cos(angle)}};
    // The second number is touched only for shear and scale, as an angle has just one.
    if (command.op == Operator::SetCharShear) transform = {{1, value.at(1)}, {value[0], 1}};
    if (command.op == Operator::SetCharScale) transform = {{value[0], 0}, {0, value.at(1)}};
    // A repeated operator replaces its earlier value and moves to the end of the order. After
    // scale, angle, scale, the angle applies first and then the new scale.
    std::erase_if(charTransforms_, [&](const auto& earlier) { return earlier.first == command.op; });
    charTransforms_.emplace_back(command.op, transform);
}

void XlInterpreter::PaintText(const XlCommand& command)
{
    Expect(cursor_ && fontName_, "a text has no place or no font");
    const XlFonts::Font* font = fonts_->Find(*fontName_);
    host::Transform shape;
    for (const auto& [op, transform] : charTransforms_)
        shape = shape.Then(transform);

    // Scalable characters gather in one outline that is painted once, so pixels where they overlap
    // do not go through the raster operation twice.
    host::Outline outlines;
    for (size_t index = 0; index < command.Numbers(Attribute::TextData).size(); ++index) {
        const int code = command.Integer(Attribute::TextData, index);
        const auto [x, y] = *cursor_;
        if (font && font->scalable) {
            // The negative y scale turns the em, whose y runs up, onto a page whose y runs down.
            font->AddOutline(outlines, code, shape.Then({{charSize_, 0}, {0, -charSize_}, {double(x), double(y)}}));
        } else if (font) {
            // The per-pixel `Paint` does not check the page's bounds, so ink beyond the edge is
            // dropped here.
            for (const POINTL& ink : font->InkOf(code))
                if (!IsEmpty(Intersection(RectAt({x + ink.x, y + ink.y}, {1, 1}), BoundsOf(page))))
                    Paint(x + ink.x, y + ink.y, kBlack, brush_);
        }
        const auto advance = [&](Attribute axis) { return command.Has(axis) ? command.Integer(axis, index) : 0; };
        // Moves on for a built-in font as well, although nothing is drawn for it.
        cursor_ = {x + advance(Attribute::XSpacingData), y + advance(Attribute::YSpacingData)};
    }
    if (brush_ && !outlines.points.empty()) Paint(*Cover(outlines, WINDING, false), brush_);
}

void XlInterpreter::BeginPicture(const XlCommand& command)
{
    const POINTL dest = PointOf(command, Attribute::DestinationSize);
    const int depth = std::array{1, 4, 8}.at(command.Integer(Attribute::ColorDepth));
    picture_ = {{command.Integer(Attribute::SourceWidth), command.Integer(Attribute::SourceHeight)},
                {dest.x, dest.y},
                depth,
                palette_};
    // An indexed image needs exactly one colour for each possible pixel value: 2, 16 or 256.
    if (xl::ColorMapping(command.Integer(Attribute::ColorMapping)) == xl::ColorMapping::Indexed)
        return Expect(palette_.size() == 1u << depth, "the palette does not fit the image");

    // Direct images have 8 bits per component. Gray gets a palette to turn levels into colours,
    // while RGB becomes 24 bits per pixel.
    Expect(depth == 8 && palette_.empty(), "the colour space does not fit the image");
    if (gray_)
        picture_->palette = host::Palette::Usual(BMF_8BPP).Colors();
    else
        picture_->depth = 24;
}

void XlInterpreter::ReadRows(const XlCommand& command)
{
    std::vector<Bytes>& rows = picture_.value().rows;
    // Blocks must follow each other without gaps or overlaps.
    Expect(size_t(command.Integer(Attribute::StartLine)) == rows.size(), "a block starts at the wrong line");
    // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits and take 32 bytes.
    const size_t size = (picture_->size.cx * picture_->depth + 31) / 32 * 4;
    ByteReader data(*command.data);
    for (int count = command.Integer(Attribute::BlockHeight); count > 0; --count) {
        switch (xl::CompressMode(command.Integer(Attribute::CompressMode))) {
        case xl::CompressMode::None: rows.push_back(data.ReadArray<uint8_t>(size)); break;
        case xl::CompressMode::PackBits: rows.push_back(UnpackBits(data, size)); break;
        // An image's first row is a change to zeros, any later one to the row above it, even
        // across blocks.
        default: rows.push_back(ApplyDelta(data, rows.empty() ? Bytes(size) : rows.back()));
        }
        Expect(rows.back().size() == size, "a row has the wrong length");
    }
    Expect(data.Ok() && data.AtEnd(), "a block's data does not match its rows");
}

XlInterpreter::Picture XlInterpreter::EndPicture()
{
    Expect(LONG(picture_.value().rows.size()) == picture_->size.cy, "an image lacks rows");
    // Emptying `picture_` lets other operators run again.
    return *std::exchange(picture_, std::nullopt);
}

void XlInterpreter::PaintImage(const Picture& image)
{
    Expect(cursor_.has_value(), "an image has no place");
    // The cursor may lie off the page. Only the visible part is walked, yet the offsets passed to
    // `At` still count from the image's own corner.
    const RECTL area = Intersection(RectAt(*cursor_, image.destSize), BoundsOf(page));
    for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x)
            Paint(x, y, image.At(x - cursor_->x, y - cursor_->y), brush_);
}

void XlInterpreter::Paint(LONG x, LONG y, COLORREF source, const Ink& ink)
{
    if (clip_ && !clip_->Has(x, y)) return;
    const COLORREF pattern = ink ? ink(x, y) : kBlack, dest = PixelAt(page, x, y);
    // A white source obeys only the source mode, any other source only the paint mode. Paths and
    // text pass a black source, so for them a white ink counts.
    if (source == kWhite ? transparentSource_ : transparentPaint_ && pattern == kWhite) return;

    COLORREF result = 0;
    // The raster operation is a truth table: bit number `row` gives the result for one combination
    // of pattern (4), source (2) and destination (1). 0xCC has bits 2, 3, 6 and 7 set, just the
    // rows where the source is 1, and so copies the source.
    for (int row = 0; row < 8; ++row)
        if (rop_ >> row & 1)
            result |= (row & 4 ? pattern : ~pattern) & (row & 2 ? source : ~source) & (row & 1 ? dest : ~dest);
    WritePixel(RowOf(page, y), BMF_24BPP, x, result);
}

} // namespace kt::test
