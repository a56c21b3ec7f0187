/*
 * Plays the records of metafiles onto a canvas. `PlayMetafile` has GDI go through the records, and
 * `PlayRecord` gives each to a `RecordPlayer` of its own, which finds shapes in a table and reads
 * text, pictures and gradients itself. Other records go back to GDI, to change the state of the
 * canvas's DC or to be drawn by way of `DrawByGdi`. What has to last from one record to the next,
 * such as an open path or the use of a world transform, is kept by the canvas. A record whose
 * sizes or indices do not hold together ends the playing with an exception.
 */
#include "host/dc/records.h"

#include "common/base/byte_reader.h"
#include "common/base/format.h"
#include "host/dc/dc_state.h"
#include "host/dc/picture.h"
#include "host/engine/blitter.h"
#include "host/system/error.h"

#include <bit>

namespace kt::host {
namespace {

/// How a record of a line or a figure holds its points.
enum class Points { None, Long, Short, LongPolygons, ShortPolygons };

// Tells how to treat one type of record: what is inked, which counts `CheckPoints` has to test,
// and in which space the outline is built.
struct ShapeRecord {
    DWORD type;
    Ink ink;
    Points points;
    /// For a rectangle, an ellipse, an arc and their kin: how the advanced graphics mode builds them.
    Outlining outlining = Outlining::OnPage;
};

// A type that is missing here falls through to the switch in `Play`. Rows with `Points::None` are
// for records without a list of points to count.
constexpr ShapeRecord kShapeRecords[] = {
    {EMR_LINETO, Ink::Stroke, Points::None},
    {EMR_ARC, Ink::Stroke, Points::None, Outlining::InLogicalSpace},
    {EMR_ARCTO, Ink::Stroke, Points::None, Outlining::OnFromPosition},
    {EMR_ANGLEARC, Ink::Stroke, Points::None, Outlining::OnFromPosition},
    {EMR_RECTANGLE, Ink::Both, Points::None, Outlining::InLogicalSpace},
    {EMR_ROUNDRECT, Ink::Both, Points::None, Outlining::InLogicalSpace},
    {EMR_ELLIPSE, Ink::Both, Points::None, Outlining::InLogicalSpace},
    {EMR_CHORD, Ink::Both, Points::None, Outlining::InLogicalSpace},
    {EMR_PIE, Ink::Both, Points::None, Outlining::InLogicalSpace},
    {EMR_POLYLINE, Ink::Stroke, Points::Long},
    {EMR_POLYLINETO, Ink::Stroke, Points::Long},
    {EMR_POLYBEZIER, Ink::Stroke, Points::Long},
    {EMR_POLYBEZIERTO, Ink::Stroke, Points::Long},
    {EMR_POLYDRAW, Ink::Stroke, Points::Long},
    {EMR_POLYGON, Ink::Both, Points::Long},
    {EMR_POLYLINE16, Ink::Stroke, Points::Short},
    {EMR_POLYLINETO16, Ink::Stroke, Points::Short},
    {EMR_POLYBEZIER16, Ink::Stroke, Points::Short},
    {EMR_POLYBEZIERTO16, Ink::Stroke, Points::Short},
    {EMR_POLYDRAW16, Ink::Stroke, Points::Short},
    {EMR_POLYGON16, Ink::Both, Points::Short},
    {EMR_POLYPOLYLINE, Ink::Stroke, Points::LongPolygons},
    {EMR_POLYPOLYGON, Ink::Both, Points::LongPolygons},
    {EMR_POLYPOLYLINE16, Ink::Stroke, Points::ShortPolygons},
    {EMR_POLYPOLYGON16, Ink::Both, Points::ShortPolygons},
};

/// Not among the toolchain's record types.
constexpr DWORD kSmallTextOut = 108;

/// The compressions of a DIB that GDI passes on only to a driver that says it takes them. This one does not.
struct PassedThrough {
    DWORD compression;
    const char* name;
};

// The names end up in the message about what a page goes without.
constexpr PassedThrough kPassedThrough[] = {{BI_JPEG, "JPEG"}, {BI_PNG, "PNG"}};

// The operation is the third byte of the code: SRCCOPY, 0x00CC0020, gives 0xCC.
constexpr BYTE Rop3Of(DWORD code)
{
    return BYTE(code >> 16);
}

// Lives for a single record and owns neither it nor the handles. `bytes_` ends at the size that
// the record states, so whatever is read through it is held to that size.
class RecordPlayer {
public:
    RecordPlayer(Canvas& canvas, const ENHMETARECORD& record, std::span<HGDIOBJ> handles)
        : canvas_(canvas), record_(record), bytes_(&record, record.nSize), handles_(handles)
    {}

    void Play()
    {
        const auto* shape = std::ranges::find(kShapeRecords, record_.iType, &ShapeRecord::type);
        if (shape != std::end(kShapeRecords)) {
            // Has to come before `DrawShape`, which lets GDI read the points.
            CheckPoints(shape->points);
            // Only a metafile of the advanced graphics mode builds shapes in logical space.
            canvas_.DrawShape(
                shape->ink, [this](HDC dc) { return LetGdiPlay(dc); },
                canvas_.hasWorldTransform ? shape->outlining : Outlining::OnPage);
            return;
        }
        switch (record_.iType) {
        case EMR_BEGINPATH:
        case EMR_ENDPATH:
        // GDI holds the path itself. The canvas gets only the flag, by which `PlayText` later
        // decides where text goes.
        case EMR_ABORTPATH: LetGdiPlay(); return canvas_.SetPathOpen(record_.iType == EMR_BEGINPATH);
        case EMR_STROKEPATH: canvas_.DrawPath(Ink::Stroke); break;
        case EMR_FILLPATH: canvas_.DrawPath(Ink::Fill); break;
        case EMR_STROKEANDFILLPATH: canvas_.DrawPath(Ink::Both); break;
        case EMR_EXTTEXTOUTA:
        case EMR_EXTTEXTOUTW: return PlayText();
        case EMR_BITBLT: return PlayBitBlt();
        case EMR_STRETCHBLT: return PlayStretchBlt();
        case EMR_TRANSPARENTBLT: return PlayTransparentBlt();
        case EMR_ALPHABLEND: return PlayAlphaBlend();
        case EMR_STRETCHDIBITS: return PlayStretchDibits();
        case EMR_SETDIBITSTODEVICE: return PlaySetDibits();
        case EMR_GRADIENTFILL: return PlayGradient();
        case EMR_SETMITERLIMIT: return PlayMiterLimit();
        case EMR_CREATEMONOBRUSH:
        case EMR_CREATEDIBPATTERNBRUSHPT: return CreatePatternBrush();
        // These are not taken apart here. The canvas has GDI draw them, and is given the means to
        // play the record on its DC.
        case EMR_SETPIXELV:
        case EMR_FILLRGN:
        case EMR_FRAMERGN:
        case EMR_INVERTRGN:
        case EMR_PAINTRGN:
        case EMR_MASKBLT:
        case EMR_PLGBLT:
        case EMR_POLYTEXTOUTA:
        case EMR_POLYTEXTOUTW:
        case kSmallTextOut: return canvas_.DrawByGdi([this] { LetGdiPlay(); });
        case EMR_EXTFLOODFILL: break; // No printer can read its page.
        default: ChangeState();
        }
    }

private:
    // The one answer to a damaged record. The exception ends the playing of the whole metafile,
    // not just of this record.
    void Require(bool sound) const
    {
        if (!sound) throw Error("the metafile has a damaged record of type " + std::to_string(record_.iType));
    }

    template <class Record>
    Record Read() const
    {
        // Tested before reading, so a record that is cut short is refused rather than read in
        // part.
        Require(record_.nSize >= sizeof(Record));
        return bytes_.At(0).Read<Record>();
    }

    // `offset` counts from the start of the record. The elements are copied out, and an array that
    // runs past the record's end is refused.
    template <class Element>
    std::vector<Element> ArrayAt(uint64_t offset, DWORD count) const
    {
        ByteReader reader = bytes_.At(offset);
        std::vector<Element> array = reader.ReadArray<Element>(count);
        Require(reader.Ok());
        return array;
    }

    /// The first word behind the record's type and size, which in many records is the index of an object.
    HGDIOBJ& Object() const
    {
        const DWORD index = ArrayAt<DWORD>(sizeof(EMR), 1).front();
        // The answer is a reference to the slot, not a copy of the handle. Once GDI has played a
        // creating record, the same reference shows the new object.
        Require(index < handles_.size());
        return handles_[index];
    }

    bool LetGdiPlay(HDC dc) const
    {
        // A HANDLETABLE is nothing but its array of handles, so the first handle can stand for the
        // table. A single blit is played with no handles at all.
        return PlayEnhMetaFileRecord(dc, reinterpret_cast<HANDLETABLE*>(handles_.data()), &record_, handles_.size());
    }

    bool LetGdiPlay() const { return LetGdiPlay(canvas_.Dc()); }

    /// GDI trusts the counts in a record.
    void CheckPoints(Points points) const
    {
        if (points == Points::None) return;
        ByteReader reader = bytes_.At(sizeof(EMR) + sizeof(RECTL));
        const bool hasPolygons = points == Points::LongPolygons || points == Points::ShortPolygons;
        // Records of several polygons state the number of polygons before the total of points. The
        // two reads must stay in this order.
        const DWORD polygons = hasPolygons ? reader.U32() : 0, count = reader.U32();
        // Summed in 64 bits, as the sum of 32-bit sizes could wrap round and pass for a small one.
        uint64_t sum = 0;
        for (const DWORD size : reader.ReadArray<DWORD>(polygons))
            sum += size;
        const bool isShort = points == Points::Short || points == Points::ShortPolygons;
        const bool hasTypes = record_.iType == EMR_POLYDRAW || record_.iType == EMR_POLYDRAW16;
        // PolyDraw has one more byte for each point, its type: 10 short points take 10 * (4 + 1) =
        // 50 bytes.
        reader.Skip(uint64_t(count) * ((isShort ? sizeof(POINTS) : sizeof(POINTL)) + hasTypes));
        // The polygons together may not claim more points than the record states, and those must
        // all lie inside it.
        Require(reader.Ok() && sum <= count);
    }

    /// It trusts the indices of objects too.
    void ChangeState() const
    {
        switch (record_.iType) {
        // INT32_MIN is the one value that cannot be negated.
        case EMR_RESTOREDC: Require(Read<EMRRESTOREDC>().iRelative > INT32_MIN); break;
        // A header starts a new metafile, which must not inherit the flag from the one before.
        case EMR_HEADER: canvas_.hasWorldTransform = false; break;
        case EMR_SETWORLDTRANSFORM:
        // Stays set until the next header, even if the transform returns to the identity.
        case EMR_MODIFYWORLDTRANSFORM: canvas_.hasWorldTransform = true; break;
        case EMR_SELECTOBJECT:
        case EMR_SELECTPALETTE:
            // Stock objects carry a flag in place of an index and have no slot in the table. For
            // the others `Object` is called just for its check.
            if (!(Read<EMRSELECTOBJECT>().ihObject & ENHMETA_STOCK_OBJECT)) Object();
            break;
        case EMR_DELETEOBJECT:
            // A stock object is not the metafile's to delete, so GDI does not see the record.
            if (Read<EMRDELETEOBJECT>().ihObject & ENHMETA_STOCK_OBJECT) return;
            // The canvas has to forget the pattern before the handle is freed, since a later brush
            // may be given the same handle.
            canvas_.SetBrushPattern(Object(), nullptr);
            break;
        case EMR_CREATEPEN:
        case EMR_EXTCREATEPEN:
        case EMR_CREATEBRUSHINDIRECT:
        case EMR_CREATEPALETTE:
        // GDI writes the new handle into this slot, so the index must be within the table.
        case EMR_EXTCREATEFONTINDIRECTW: Object(); break;
        }
        LetGdiPlay();
    }

    /// Windows records the limit as a whole number. Wine records a float, and takes either for one.
    void PlayMiterLimit() const
    {
        const float limit = Read<EMRSETMITERLIMIT>().eMiterLimit;
        // The whole number 10, read as a float, is far below the smallest normal one, so its bits
        // are taken as the number 10. A recorded 10.0 is normal and is used as it stands.
        SetMiterLimit(canvas_.Dc(), std::isnormal(limit) ? limit : float(std::bit_cast<DWORD>(limit)), nullptr);
    }

    /// Text of the compatible mode follows a world transform, but not a mapping mode. GDI has merged the two by now.
    /// A transform that only turns y upwards is taken for a mapping mode in any case.
    bool IsUpright(DWORD graphicsMode) const
    {
        const Transform transform = TransformOf(canvas_.Dc());
        // A half turn also makes y negative, but x with it, so it does not count as a mapping
        // mode.
        const bool turnsYUp = transform.xAxis.x > 0 && transform.yAxis.y < 0;
        return graphicsMode != GM_ADVANCED && (!canvas_.hasWorldTransform || turnsYUp);
    }

    void PlayText()
    {
        // The ANSI and the wide record have the same layout and differ in their characters alone.
        const auto record = Read<EMREXTTEXTOUTW>();
        const EMRTEXT& text = record.emrtext;
        TextCall call = {text.ptlReference, {}, text.fOptions, text.rcl, {}, IsUpright(record.iGraphicsMode)};
        // Glyph indices take 16 bits each, in the ANSI record as well.
        if (record_.iType == EMR_EXTTEXTOUTW || text.fOptions & ETO_GLYPH_INDEX) {
            const auto characters = ArrayAt<wchar_t>(text.offString, text.nChars);
            call.text.assign(characters.begin(), characters.end());
        } else {
            call.text = ToWide(AsText(ArrayAt<uint8_t>(text.offString, text.nChars)));
        }
        // With ETO_PDY each character has a horizontal and a vertical advance, so 5 characters
        // have 10 numbers. An offset of 0 means that there are none.
        if (text.offDx) call.advances = ArrayAt<INT>(text.offDx, text.nChars * (text.fOptions & ETO_PDY ? 2 : 1));
        // In an open path GDI must collect the outlines of the glyphs itself.
        if (canvas_.IsPathOpen())
            LetGdiPlay();
        else
            canvas_.Write(call);
    }

    std::shared_ptr<Surface> Picture(const Dib& dib, LONG rows = MAXLONG) const
    {
        std::shared_ptr<Surface> picture = ReadDib(canvas_.Dc(), dib, rows);
        Require(picture != nullptr);
        return picture;
    }

    // The spans lead into the record and are good only while it is. `ReadDib` makes the copy that
    // a drawing can keep.
    template <class Record>
    Dib SourceOf(const Record& record) const
    {
        return {bytes_.At(record.offBmiSrc).Span(record.cbBmiSrc), bytes_.At(record.offBitsSrc).Span(record.cbBitsSrc),
                record.iUsageSrc};
    }

    /// Where GDI would fail the call for want of a driver that takes the picture, the page goes on without it.
    template <class Record>
    bool LeftOut(const Record& record) const
    {
        const Dib source = SourceOf(record);
        const BITMAPINFOHEADER header = source.Header();
        const auto* kind = std::ranges::find(kPassedThrough, header.biCompression, &PassedThrough::compression);
        if (kind == std::end(kPassedThrough)) return false;
        // `ReadDib` never sees these pictures, so the check that the record holds all of its data
        // is made here.
        Require(source.info.size() == record.cbBmiSrc && source.bits.size() == record.cbBitsSrc);
        canvas_.LeaveOut(Format("a %s picture of %d x %d", kind->name, header.biWidth, std::abs(header.biHeight)));
        return true;
    }

    /// For the blits whose source was a DC, with a transform of its own.
    template <class Record>
    void DrawFromDc(const Record& record, SIZEL size, Block block) const
    {
        const Extent area = {record.xDest, record.yDest, record.cxDest, record.cyDest};
        // An operation such as PATCOPY needs no source, and its record may come without a picture.
        // It must be drawn before one is read.
        if (!UsesSource(block.rop)) return canvas_.DrawBlock(area, block.rop);
        // `PlayTransparentBlt` has already read the picture, because it needs its palette.
        if (!block.picture) block.picture = Picture(SourceOf(record));
        const XFORM& xform = record.xformSrc;
        // Positions are scaled and moved, sizes are only scaled. With a scale of 2 and an offset
        // of 5, a source x of 10 becomes 25 and a width of 8 becomes 16.
        canvas_.DrawPicture(area,
                            {ToPixel(record.xSrc * xform.eM11 + xform.eDx),
                             ToPixel(record.ySrc * xform.eM22 + xform.eDy), ToPixel(size.cx * xform.eM11),
                             ToPixel(size.cy * xform.eM22)},
                            std::move(block));
    }

    void PlayBitBlt() const
    {
        const auto record = Read<EMRBITBLT>();
        // A BitBlt does not stretch, so its record has no source size and that of the target
        // serves for both.
        DrawFromDc(record, {record.cxDest, record.cyDest}, {.rop = Rop3Of(record.dwRop)});
    }

    void PlayStretchBlt() const
    {
        const auto record = Read<EMRSTRETCHBLT>();
        DrawFromDc(record, {record.cxSrc, record.cySrc}, {.rop = Rop3Of(record.dwRop)});
    }

    void PlayTransparentBlt() const
    {
        const auto record = Read<EMRTRANSPARENTBLT>();
        Block block = {.rop = kRopSource, .picture = Picture(SourceOf(record))};
        // In this record `dwRop` holds the transparent colour, not an operation.
        const ULONG key = block.picture->palette.PixelOf(record.dwRop);
        // With a colour table, the key counts only if its entry is exactly the colour asked for.
        // Otherwise a different colour would vanish, so the picture is drawn whole.
        if (block.picture->palette.Colors().empty() || block.picture->palette.ColorOf(key) == record.dwRop)
            block.transparency = key;
        DrawFromDc(record, {record.cxSrc, record.cySrc}, std::move(block));
    }

    void PlayAlphaBlend() const
    {
        const auto record = Read<EMRALPHABLEND>();
        // Here `dwRop` holds the four bytes of the BLENDFUNCTION.
        const BLENDOBJ blend = {std::bit_cast<BLENDFUNCTION>(record.dwRop)};
        DrawFromDc(record, {record.cxSrc, record.cySrc}, {.rop = kRopSource, .transparency = blend});
    }

    /// The rows of a DIB count from its bottom.
    static LONG FromTop(const Surface& picture, int64_t y, LONG height)
    {
        // In a picture of 100 rows, 20 rows from row 10 upwards begin 100 - 10 - 20 = 70 rows
        // below the top.
        return ToPixel(double(picture.sizlBitmap.cy - y - height));
    }

    void PlayStretchDibits() const
    {
        const auto record = Read<EMRSTRETCHDIBITS>();
        const Extent area = {record.xDest, record.yDest, record.cxDest, record.cyDest};
        if (!UsesSource(Rop3Of(record.dwRop))) return canvas_.DrawBlock(area, Rop3Of(record.dwRop));
        // Has to come before `Picture`, which would take these compressions for damage and throw.
        if (LeftOut(record)) return;
        const std::shared_ptr<Surface> picture = Picture(SourceOf(record));
        canvas_.DrawPicture(area,
                            {record.xSrc, FromTop(*picture, record.ySrc, record.cySrc), record.cxSrc, record.cySrc},
                            {.rop = Rop3Of(record.dwRop), .picture = picture});
    }

    void PlaySetDibits() const
    {
        const auto record = Read<EMRSETDIBITSTODEVICE>();
        // A call without scan lines draws nothing, and its picture is not even looked at.
        if (!record.cScans || LeftOut(record)) return;
        const std::shared_ptr<Surface> picture = Picture(SourceOf(record), record.cScans);
        // The record holds `cScans` rows from `iStartScan` on, so the source row is counted from
        // there. For 50 rows from row 100 on, a source y of 100 and a height of 50 give a top of
        // 50 - 0 - 50 = 0. The difference is taken in 64 bits because it can be negative.
        const LONG top = FromTop(*picture, int64_t(record.ySrc) - record.iStartScan, record.cySrc);
        canvas_.DrawPicture({record.xDest, record.yDest, record.cxSrc, record.cySrc},
                            {record.xSrc, top, record.cxSrc, record.cySrc}, {.rop = kRopSource, .picture = picture});
    }

    void PlayGradient() const
    {
        const auto record = Read<EMRGRADIENTFILL>();
        // A rectangle takes 8 bytes of mesh and a triangle 12, so a sound count is always below
        // the size of the record. The test comes before the count is multiplied.
        Require(record.ulMode <= GRADIENT_FILL_TRIANGLE && record.nTri < record_.nSize);
        Gradient gradient = {ArrayAt<TRIVERTEX>(offsetof(EMRGRADIENTFILL, Ver), record.nVer), {}, record.ulMode};
        // The mesh follows the last vertex. Four rectangles have 8 indices, four triangles 12.
        gradient.mesh = ArrayAt<ULONG>(offsetof(EMRGRADIENTFILL, Ver) + record.nVer * sizeof(TRIVERTEX),
                                       record.nTri * (record.ulMode == GRADIENT_FILL_TRIANGLE ? 3 : 2));
        // Each index must name a vertex that the record holds, since the mesh is handed on as it
        // is. An empty mesh is sound but draws nothing.
        Require(std::ranges::all_of(gradient.mesh, [&](ULONG index) { return index < record.nVer; }));
        if (!gradient.mesh.empty()) canvas_.DrawGradient(std::move(gradient));
    }

    void CreatePatternBrush() const
    {
        // The records of the two kinds of brush begin alike.
        const auto record = Read<EMRCREATEMONOBRUSH>();
        const Dib dib = {bytes_.At(record.offBmi).Span(record.cbBmi), bytes_.At(record.offBits).Span(record.cbBits),
                         record.iUsage};
        std::shared_ptr<Surface> pattern = Picture(dib);
        // The slot is checked before GDI fills it. After `LetGdiPlay` the reference holds the new
        // brush, which is the handle that the pattern is filed under.
        HGDIOBJ& brush = Object();
        LetGdiPlay();
        canvas_.SetBrushPattern(brush, std::move(pattern), record_.iType != EMR_CREATEMONOBRUSH);
    }

    Canvas& canvas_;
    const ENHMETARECORD& record_;
    const ByteReader bytes_;
    const std::span<HGDIOBJ> handles_;
};

// What `PlayNext` is given through GDI's LPARAM: where to draw, and a place to leave an exception.
struct Playing {
    Canvas& canvas;
    std::exception_ptr failure;
};

/// An exception must not pass through GDI.
int CALLBACK PlayNext(HDC, HANDLETABLE* handles, const ENHMETARECORD* record, int count, LPARAM context)
{
    auto& playing = *reinterpret_cast<Playing*>(context);
    try {
        PlayRecord(playing.canvas, *record, {handles->objectHandle, size_t(count)});
    } catch (...) {
        playing.failure = std::current_exception();
    }
    // Zero makes GDI stop, so no record is played after one that failed.
    return !playing.failure;
}

} // namespace

void PlayMetafile(Canvas& canvas, HENHMETAFILE metafile, const RECT& area)
{
    Playing playing = {canvas};
    // Puts the DC back as it was, however the playing ends. A metafile may leave its own pens,
    // clipping and transforms selected.
    const SavedDc saved(canvas.Dc());
    const bool played = EnumEnhMetaFile(canvas.Dc(), metafile, PlayNext, &playing, &area);
    // A metafile can end inside a path bracket, and text drawn after it would then go into the
    // path.
    canvas.SetPathOpen(false);
    // A failed record also makes EnumEnhMetaFile answer 0, so the kept exception has to be looked
    // at first, as it says what went wrong.
    if (playing.failure) std::rethrow_exception(playing.failure);
    if (!played) throw Error("the metafile cannot be played");
}

// Also plays single records, outside any enumeration. `handles` may then be empty, and a record
// that needs an object from the table is refused.
void PlayRecord(Canvas& canvas, const ENHMETARECORD& record, std::span<HGDIOBJ> handles)
{
    RecordPlayer(canvas, record, handles).Play();
}

} // namespace kt::host
