/*
 * Plays a metafile record by record and adapts those that depend on the scale, the turn or the
 * system. PlayPageMetafile confines the DC and starts the enumeration, which hands records to
 * Callback. Filter first brings PageState up to date, then chooses how the record is played. Thin
 * shapes are widened on a reduced page, pictures may be halftoned first, and on Windows 9x the
 * cell is put back into the clip. The stack of saved states follows the page's own saves and
 * restores, so that later decisions match the DC.
 */
#include "player/drawing/record_filter.h"

#include "common/base/guard.h"
#include "common/base/units.h"
#include "player/drawing/confinement.h"
#include "player/drawing/halftone_blit.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <map>

namespace kt::player {
namespace {

/// As much of the page's own DC as the filters depend on.
struct PageState {
    DWORD rop2 = R2_COPYPEN;
    // Empty stands for the identity. It holds what the page has set itself, not the turn of its
    // cell.
    std::optional<XFORM> transform;
    DWORD mapMode = MM_TEXT;
    LONG windowHeight = 0;
    // Stays 0 until the page sets an extent, and UnitsPerInch then takes the dpi instead of
    // dividing by it.
    LONG viewportHeight = 0;

    void Track(const EmfRecord& record);
    void Modify(const EMRMODIFYWORLDTRANSFORM& change);
    int64_t UnitsPerInch(int dpi) const;
};

void PageState::Track(const EmfRecord& record)
{
    ByteReader fields = record.Reader();
    switch (record.Type()) {
    case EMR_SETWINDOWEXTEX: windowHeight = fields.Read<EMRSETWINDOWEXTEX>().szlExtent.cy; break;
    case EMR_SETVIEWPORTEXTEX: viewportHeight = fields.Read<EMRSETVIEWPORTEXTEX>().szlExtent.cy; break;
    case EMR_SETMAPMODE: mapMode = fields.Read<EMRSETMAPMODE>().iMode; break;
    case EMR_SETROP2: rop2 = fields.Read<EMRSETROP2>().iMode; break;
    case EMR_SETWORLDTRANSFORM: transform = fields.Read<EMRSETWORLDTRANSFORM>().xform; break;
    case EMR_MODIFYWORLDTRANSFORM: Modify(fields.Read<EMRMODIFYWORLDTRANSFORM>()); break;
    }
}

void PageState::Modify(const EMRMODIFYWORLDTRANSFORM& change)
{
    // The change is stored at once, which is already right when no transform was set, since
    // multiplying by the identity alters nothing. Otherwise a left multiply applies the change
    // before the old transform, and a right multiply after it.
    const auto before = std::exchange(transform, change.xform);
    if (change.iMode == MWT_IDENTITY)
        transform.reset();
    else if (before && change.iMode == MWT_LEFTMULTIPLY)
        CombineTransform(&*transform, &change.xform, &*before);
    else if (before && change.iMode == MWT_RIGHTMULTIPLY)
        CombineTransform(&*transform, &*before, &change.xform);
}

int64_t PageState::UnitsPerInch(int dpi) const
{
    switch (mapMode) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    case MM_ISOTROPIC:
    // At 600 dpi, a window height of 1000 over a viewport height of 500 makes two units to a dot,
    // so 1200 to the inch. The sign is dropped, because extents of opposite sign only flip the
    // axis.
    case MM_ANISOTROPIC: return viewportHeight != 0 ? std::abs(int64_t(dpi) * windowHeight / viewportHeight) : dpi;
    default: return dpi;
    }
}

/// Stand-ins for the device's default font, which keeps its size in dots however the page is scaled. They have to
/// outlive the DC's state, since the page may have saved them with it.
class ReplacementFonts {
public:
    HFONT Get(int64_t unitsPerInch)
    {
        constexpr int kPoints = 10;
        // Adding half the divisor rounds to the nearest unit: 600 units to the inch give 83.3, so
        // 83.
        const LONG height = LONG((unitsPerInch * kPoints + kPointsPerInch / 2) / kPointsPerInch);
        // A new height gets an empty entry that is filled below, so selections of equal height
        // share one font.
        OwnedFont& font = fonts_[height];
        if (!font) {
            // A negative height sets the size of the characters; a positive one would include the
            // internal leading.
            const LOGFONTA description{.lfHeight = -height,
                                       .lfWeight = FW_NORMAL,
                                       .lfCharSet = DEFAULT_CHARSET,
                                       .lfPitchAndFamily = FF_MODERN | FIXED_PITCH};
            font.reset(CreateFontIndirectA(&description));
        }
        return font.get();
    }

private:
    std::map<LONG, OwnedFont> fonts_;
};

/// The state of one play.
class RecordFilter {
public:
    RecordFilter(const PlayOptions& options, HRGN cellClip, ReplacementFonts& fonts)
        : options_(options), cellClip_(cellClip), fonts_(fonts)
    {}

    static int CALLBACK Callback(HDC dc, HANDLETABLE* objects, const ENHMETARECORD* head, int objectCount, LPARAM self)
    {
        // A record without a size would be met again and again.
        if (head->nSize < sizeof(EMR)) return FALSE;
        // An exception must not pass through GDI, which makes this call. A result of FALSE ends
        // the enumeration.
        return Guarded(FALSE, [&] {
            reinterpret_cast<RecordFilter*>(self)->Filter({dc, objects, objectCount, *head});
            return TRUE;
        });
    }

private:
    void Filter(const EmfRecord& record);
    void FilterEmfRecordNt(const EmfRecord& record);
    void FilterEmfRecord9x(const EmfRecord& record);

    void RestoreState(const EmfRecord& record);
    void SelectObject(const EmfRecord& record);
    void SelectClipRegion(const EmfRecord& record) const;

    bool IsReduced() const { return options_.scale < 100; }
    LONG LeastSize() const { return ThinShapeSize(options_.lineBase, options_.scale); }
    void PlayClipRectangle(const EmfRecord& record) const;
    void PlayPolygon(const EmfRecord& record) const;
    template <class Blit>
    void PlayPatternBlit(const EmfRecord& record) const;

    const PlayOptions& options_;
    // Null when the play is not confined to a cell.
    HRGN cellClip_;
    ReplacementFonts& fonts_;
    // The size in pixels of the device the page was recorded for. It is filled from the header,
    // and only on Windows 9x.
    SIZEL device_{};
    PageState state_;
    // One entry for each save of the page that is still open, the latest at the back.
    std::vector<PageState> saved_;
};

void RecordFilter::Filter(const EmfRecord& record)
{
    // Comes before the dispatch, so that a record is judged by the state it leaves. A restore
    // replaces this state afterwards.
    state_.Track(record);
    switch (record.Type()) {
    case EMR_SAVEDC: saved_.push_back(state_); return record.Play();
    case EMR_RESTOREDC: return RestoreState(record);
    case EMR_SELECTOBJECT: return SelectObject(record);
    default: return options_.system == SystemKind::Windows9x ? FilterEmfRecord9x(record) : FilterEmfRecordNt(record);
    }
}

void RecordFilter::FilterEmfRecordNt(const EmfRecord& record)
{
    const DWORD type = record.Type();
    const bool isBlit = type == EMR_BITBLT || type == EMR_STRETCHBLT || type == EMR_STRETCHDIBITS;
    // When PlayHalftoned returns false the picture has not been drawn, and the record falls
    // through to the rules below.
    if (isBlit && options_.halftone && PlayHalftoned(record)) return;

    // NT 4.0 records some of its rules in two more ways.
    const bool isNt4 = options_.system == SystemKind::Nt4;
    if (type == EMR_INTERSECTCLIPRECT) return PlayClipRectangle(record);
    if (type == EMR_BITBLT) return PlayPatternBlit<EMRBITBLT>(record);
    if (type == EMR_STRETCHDIBITS && isNt4) return PlayPatternBlit<EMRSTRETCHDIBITS>(record);
    if (type == EMR_POLYGON16 && isNt4) return PlayPolygon(record);
    record.Play();
}

// Windows 9x does not hold a page to the meta region, so the cell is put back after every change of the clip.
void RecordFilter::FilterEmfRecord9x(const EmfRecord& record)
{
    switch (record.Type()) {
    case EMR_HEADER:
        device_ = record.Reader().At(offsetof(ENHMETAHEADER, szlDevice)).Read<SIZEL>();
        record.Play();
        // The header comes first in a metafile, so the clip is in place before the page draws.
        // Without a cell this removes the clip.
        SelectClipRgn(record.dc, cellClip_);
        return;
    // Playing this would move the clip into the meta region and clear it, and here the clip is
    // what holds the page to its cell.
    case EMR_SETMETARGN: return;
    case EMR_STRETCHBLT: return PlayPatternBlit<EMRSTRETCHBLT>(record);
    case EMR_POLYGON16: return PlayPolygon(record);
    default: return record.Play();

    // These records change the clip, so they leave the switch by `break` to reach the step below
    // it. The others return.
    case EMR_OFFSETCLIPRGN:
    case EMR_EXCLUDECLIPRECT:
    case EMR_SELECTCLIPPATH: record.Play(); break;
    case EMR_INTERSECTCLIPRECT: PlayClipRectangle(record); break;
    case EMR_EXTSELECTCLIPRGN: SelectClipRegion(record); break;
    }
    // RGN_AND lets the page narrow its clip within the cell but not reach beyond it.
    if (cellClip_) ExtSelectClipRgn(record.dc, cellClip_, RGN_AND);
}

// A page can only go back to what it has saved itself. Below that lies the state which confines it to its cell.
void RecordFilter::RestoreState(const EmfRecord& record)
{
    // An iRelative of -1 means the latest save. Zero and positive values, which name an absolute
    // level, end at or below 0 and are dropped. The 64 bits have room for the negated lowest LONG.
    const int64_t asked = -int64_t(record.Reader().Read<EMRRESTOREDC>().iRelative);
    const LONG levels = std::min<int64_t>(asked, saved_.size());
    if (levels <= 0) return;

    // With three saves and an iRelative of -2, the second saved state returns and one entry
    // remains. An iRelative of -5 is held to 3, so the cell's own state is not popped.
    state_ = saved_.end()[-levels];
    saved_.resize(saved_.size() - levels);
    record.PlayChanged<EMRRESTOREDC>([&](auto& restore) { restore.iRelative = -levels; });
}

void RecordFilter::SelectObject(const EmfRecord& record)
{
    record.Play();
    if (record.Reader().Read<EMRSELECTOBJECT>().ihObject == (ENHMETA_STOCK_OBJECT | DEVICE_DEFAULT_FONT))
        ::SelectObject(record.dc, fonts_.Get(state_.UnitsPerInch(options_.fontDpi)));
}

void RecordFilter::SelectClipRegion(const EmfRecord& record) const
{
    ByteReader fields = record.Reader().At(offsetof(EMREXTSELECTCLIPRGN, cbRgnData));
    const DWORD dataSize = fields.U32();
    // A copy without data removes the clip altogether, so the cell's region is selected in its
    // place.
    if (fields.U32() == RGN_COPY && dataSize == 0) return void(SelectClipRgn(record.dc, cellClip_));

    const auto region = fields.Read<RGNDATAHEADER>();
    // Checks that the record really holds its rectangles before they are changed. In 32 bits a
    // count of 0x10000000 times 16 bytes would wrap to 0 and pass.
    fields.Skip(uint64_t(region.nCount) * sizeof(RECT));
    if (options_.scale <= 100 || !fields.Ok()) return record.Play();

    // What reaches beyond the page would overflow the 16-bit coordinates once it is enlarged.
    const auto clamp = [&](RECT& box) {
        // On a device 4800 wide, a left edge of -50 becomes 0 and a right edge of 70000 becomes
        // 4800.
        const auto within = [](LONG value, LONG limit) { return std::max<LONG>(std::min(value, limit), 0); };
        box = {within(box.left, device_.cx), within(box.top, device_.cy), within(box.right, device_.cx),
               within(box.bottom, device_.cy)};
    };
    record.PlayChanged<EMREXTSELECTCLIPRGN>([&](auto& select) {
        auto* data = reinterpret_cast<RGNDATA*>(select.RgnData);
        clamp(data->rdh.rcBound);
        std::ranges::for_each(std::span(reinterpret_cast<RECT*>(data->Buffer), region.nCount), clamp);
    });
}

void RecordFilter::PlayClipRectangle(const EmfRecord& record) const
{
    if (!IsReduced()) return record.Play();
    // A clip thinner than the least size would cut off a line that has been widened, so it grows
    // by the same measure.
    record.PlayChanged<EMRINTERSECTCLIPRECT>([&](auto& clip) { Widen(clip.rclClip, {LeastSize(), LeastSize()}); });
}

void RecordFilter::PlayPolygon(const EmfRecord& record) const
{
    // Shapes that invert are drawn in pairs which have to cancel out exactly.
    ByteReader fields = record.Reader().At(offsetof(EMRPOLYGON16, cpts));
    const DWORD count = fields.U32();
    // Makes sure that all points lie within the record, since the change below trusts the count.
    fields.Skip(uint64_t(count) * sizeof(POINTS));
    if (!IsReduced() || state_.rop2 == R2_XORPEN || !fields.Ok()) return record.Play();

    record.PlayChanged<EMRPOLYGON16>([&](auto& polygon) {
        // The bounds grow only along with the points; a polygon that WidenRectangle declines is
        // played as recorded.
        if (WidenRectangle({polygon.apts, count}, LeastSize())) Widen(polygon.rclBounds, {LeastSize(), LeastSize()});
    });
}

template <class Blit>
void RecordFilter::PlayPatternBlit(const EmfRecord& record) const
{
    const auto* original = record.As<Blit>();
    // PATCOPY fills the rectangle with the brush alone, which is how rules are drawn. Blits with
    // another operation keep their size.
    if (!IsReduced() || !original || original->dwRop != PATCOPY) return record.Play();

    // The blit's size is in the page's own units, so a world transform has to enter into the least
    // size.
    const SIZE least = state_.transform ? ThinShapeSize(options_.lineBase, options_.scale, *state_.transform)
                                        : SIZE{LeastSize(), LeastSize()};
    record.PlayChanged<Blit>([&](Blit& blit) {
        // The box starts at 0 so that its new left and top are the shift of the origin. Were 0 to
        // 1 widened to -1 to 3, xDest would drop by 1 and cxDest become 4.
        RECTL box{0, 0, blit.cxDest, blit.cyDest};
        Widen(box, least);
        Widen(blit.rclBounds, least);
        blit.xDest += box.left;
        blit.yDest += box.top;
        blit.cxDest = box.right - box.left;
        blit.cyDest = box.bottom - box.top;
    });
}

/// Coordinates on Windows 9x have 16 bits. A larger area is expressed in coarser units, to which the DC is set.
RECT FitSixteenBits(HDC dc, RECT area)
{
    const auto fits = [](LONG value) { return value >= SHRT_MIN && value <= SHRT_MAX; };
    int halvings = 0;
    // All four edges are halved together, so they keep one unit: a right edge of 40000 becomes
    // 20000 after one halving.
    for (; !std::ranges::all_of(std::array{area.left, area.top, area.right, area.bottom}, fits); ++halvings)
        area = {area.left / 2, area.top / 2, area.right / 2, area.bottom / 2};
    if (halvings == 0) return area;

    const int width = GetDeviceCaps(dc, HORZRES);
    const int height = GetDeviceCaps(dc, VERTRES);
    // Must come before the extents, which GDI ignores in the fixed mapping modes.
    SetMapMode(dc, MM_ANISOTROPIC);
    // After one halving, a device 4800 wide gets a window of 2400 over a viewport of 4800. One
    // unit is then two dots, and 20000 units reach dot 40000 again.
    SetWindowExtEx(dc, width >> halvings, height >> halvings, nullptr);
    SetViewportExtEx(dc, width, height, nullptr);
    return area;
}

} // namespace

bool PlayPageMetafile(HDC dc, HENHMETAFILE metafile, const RECT& area, const RECT* cell, const PlayOptions& options)
{
    // Declared first and so destroyed last: the confinement restores the DC, which lets go of the
    // fonts, before they are deleted.
    ReplacementFonts fonts;
    const Confinement confinement(dc, cell);
    RecordFilter filter(options, confinement.Region(), fonts);
    // Comes after the confinement has saved the DC, so the coarser mapping is undone with the rest
    // of the state.
    const RECT target = options.system == SystemKind::Windows9x ? FitSixteenBits(dc, area) : area;
    return EnumEnhMetaFile(dc, metafile, RecordFilter::Callback, &filter, &target);
}

} // namespace kt::player
