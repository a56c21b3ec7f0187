/*
 * Prints one page of a job into its place on the sheet. PrintCell works out the printable areas,
 * the turn and the placement, gathers them in a Canvas and draws in order: what lies behind, the
 * page, what lies in front, and the frame. Decorate serves both layers, and the overlay and the
 * watermark each check whether the layer is theirs. Helpers bring settings without a current
 * private part into the same terms as newer ones. A false result from DrawOverlay travels up
 * through PrintCell and ends the job.
 */
#include "player/drawing/cell_painter.h"

#include "common/base/strings.h"
#include "player/drawing/confinement.h"
#include "player/drawing/watermark_painter.h"
#include "player/messages.h"

namespace kt::player {
namespace {

/// Where an overlay or a watermark appears.
struct Appearance {
    PageChoice pages;
    Layer layer;

    // Both layers are reduced to in front or not, so a stored value other than InFront counts as
    // behind. PrintCell asks for both layers, and at most one of them matches.
    bool IsOn(uint32_t jobPage, Layer drawn) const
    {
        return IsChosen(pages, jobPage) && (layer == Layer::InFront) == (drawn == Layer::InFront);
    }
};

// Without a current private part the page and side fields are not read, and two flags supply the
// choice.
Appearance OverlayAppearance(const ANSI_DEVMODE& dm)
{
    if (HasCurrentPrivatePart(dm)) return {dm.pdOverlayPages, dm.pdOverlaySides};
    return {Has(dm.pdOverlayFlags, OverlayFlags::FirstPageOnly) ? PageChoice::FirstOnly : PageChoice::All,
            Has(dm.pdOverlayFlags, OverlayFlags::InFront) ? Layer::InFront : Layer::Behind};
}

WATERMARK_RECORD WatermarkOf(const ANSI_DEVMODE& dm)
{
    WATERMARK_RECORD watermark = StoredWatermark(dm);
    if (HasCurrentPrivatePart(dm)) return watermark;

    // The older driver kept its choices in the flags, and always drew in the middle and in front.
    const WatermarkFlags flags = dm.pdWatermarkFlags;
    Set(watermark.flags, WatermarkStyle::Outline, Has(flags, WatermarkFlags::Outline));
    // The flag says opaque where the record says see-through, so the sense is reversed.
    Set(watermark.flags, WatermarkStyle::SeeThrough, !Has(flags, WatermarkFlags::Opaque));
    watermark.pages = Has(flags, WatermarkFlags::FirstPageOnly) ? PageChoice::FirstOnly : PageChoice::All;
    watermark.layer = Layer::InFront;
    watermark.x = watermark.y = 0;
    return watermark;
}

/// The width of a line, in 1/200 dot, that must survive when the page is reduced.
int LineBase(const ANSI_DEVMODE& sheet)
{
    // With a print quality of 300 and a layout resolution of 600, the base is half of kOneDotLine.
    // dmPrintQuality may also be a negative DMRES_ value; a result of 0 or less falls back to a
    // line of one dot.
    const int base = sheet.pdLayoutResolution > 0 ? kOneDotLine * sheet.dmPrintQuality / sheet.pdLayoutResolution : 0;
    return base > 0 ? base : kOneDotLine;
}

/// Answers whether the job goes on without the overlay.
bool ReportUnreadableOverlay(const ANSI_DEVMODE& dm)
{
    const JobMessage message =
        HasCurrentPrivatePart(dm) ? JobMessage::PrintWithoutOverlay : JobMessage::OverlayUnreadable;
    // Any answer but IDNO lets the job go on.
    return ShowJobMessage(message, FieldText(dm.pdOverlayFileName)) != IDNO;
}

void DrawNupFrame(HDC dc, const RECT& box)
{
    // Neighbours share a line, and all lines stay inside the printable area.
    constexpr int kPenWidth = 3;
    // A box that ends at 1000 has its right line at 996, and a neighbour that starts at 1000 draws
    // its left line at 996 too.
    constexpr int kShift = 4;
    // Shifting a box that starts at 0 would give -4, off the sheet. At 2, the pen of width 3
    // covers 1 to 3.
    constexpr int kFromEdge = 2;
    const LONG left = box.left == 0 ? kFromEdge : box.left - kShift;
    const LONG top = box.top == 0 ? kFromEdge : box.top - kShift;
    const LONG right = box.right - kShift;
    const LONG bottom = box.bottom - kShift;
    // Polyline does not close a figure, so the first corner comes again at the end.
    const POINT corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};

    const OwnedPen pen(CreatePen(PS_SOLID, kPenWidth, RGB(0, 0, 0)));
    // Declared after the pen, so that the DC lets go of the pen before it is deleted.
    const SelectedObject selected(dc, pen.get());
    Polyline(dc, corners, std::size(corners));
}

} // namespace

CellPainter::CellPainter(const MODEL_BINDING& model, const ModelTraits& traits, SystemKind system,
                         std::wstring workingFolder)
    : model_(model), traits_(traits), system_(system), workingFolder_(std::move(workingFolder))
{}

bool CellPainter::PrintCell(HDC dc, const Cell& cell)
{
    const SheetLayout& layout = cell.group.Layout();
    const ANSI_DEVMODE& page = cell.group.Page(cell.page);
    // The page and the sheet may differ in paper, and the placement needs the printable area of
    // both.
    const auto pageArea = PrintableArea(model_, DocumentPaper(page), layout.resolution);
    const auto sheetArea = PrintableArea(model_, layout.SheetFor(page), layout.resolution);
    if (!pageArea || !sheetArea) return Fail(JobMessage::PrintFailed);

    // Windows 9x has no world transforms.
    const PageTurn turn = system_ == SystemKind::Windows9x ? PageTurn::None : TurnOf(layout, page);
    const CellPlacement placement = PlacePageCell(
        layout, {*pageArea, *sheetArea, page.dmOrientation, turn, traits_.bookletKeepsSize}, cell.position);
    if (placement.scale <= 0) return Fail(JobMessage::PrintFailed);

    // Pictures are halftoned beforehand when the page is turned, the device has one bit per pixel
    // and the render mode is not draft.
    const PlayOptions options{.system = system_,
                              .scale = placement.scale,
                              .lineBase = LineBase(cell.sheet),
                              .fontDpi = page.dmPrintQuality,
                              .halftone = turn != PageTurn::None && GetDeviceCaps(dc, BITSPIXEL) == 1 &&
                                          RenderMode(page.pdRenderMode) != RenderMode::Draft};
    // The canvas refers to the cell and the page without copying them, so it must not outlive this
    // call.
    const Canvas canvas{dc, cell, page, placement, turn, {0, 0, sheetArea->cx, sheetArea->cy}, options};

    if (!Decorate(canvas, Layer::Behind)) return false;
    DrawPage(canvas);
    if (!Decorate(canvas, Layer::InFront)) return false;
    if (layout.framed && layout.pagesPerSide > 1) DrawNupFrame(dc, placement.frame);
    return true;
}

// A page that does not play to its end is printed as far as it goes.
void CellPainter::DrawPage(const Canvas& canvas)
{
    // Takes the rotation back at the end, so that the decorations and the frame which follow start
    // from an unturned DC.
    const SavedDc unturned(canvas.dc);
    const RECT& cell = canvas.placement.cell;
    // The rotation yields the area to play into, while the cell for clipping stays unturned: clip
    // regions are in device units, which a world transform does not touch. A poster passes no
    // cell, so its page is not clipped to one.
    PlayPageMetafile(canvas.dc, canvas.cell.metafile, ApplyCellRotation(canvas.dc, cell, canvas.turn),
                     canvas.cell.group.Layout().IsPoster() ? nullptr : &cell, canvas.options);
}

bool CellPainter::Decorate(const Canvas& canvas, Layer layer)
{
    // Within a layer the watermark comes after the overlay and so lies on top of it.
    if (!DrawOverlay(canvas, layer)) return false;
    DrawWatermark(canvas, layer);
    return true;
}

// The name is remembered only when its overlay takes the place of one that is held. So the first overlay of a job is
// read twice before it is served from memory, and one that could not be read is tried again at every cell.
const Overlay* CellPainter::LoadOverlay(std::string_view name)
{
    if (overlay_ && name == overlayName_) return &*overlay_;
    if (overlay_) overlayName_ = name;
    overlay_ = ReadOverlayFile(OverlayPath(workingFolder_, ToWide(name)));
    return overlay_ ? &*overlay_ : nullptr;
}

bool CellPainter::DrawOverlay(const Canvas& canvas, Layer layer)
{
    const CPageGroup& group = canvas.cell.group;
    // The settings of the group's first page hold for its overlay, but the page choice goes by the
    // number of the current page within the job.
    const ANSI_DEVMODE& dm = group.FirstPage();
    const std::string_view name = FieldText(dm.pdOverlayFileName);
    if (!Has(dm.pdOverlayFlags, OverlayFlags::Print) || name.empty() ||
        !OverlayAppearance(dm).IsOn(group.JobPage(canvas.cell.page), layer))
        return true;

    const Overlay* overlay = LoadOverlay(name);
    if (!overlay) return ReportUnreadableOverlay(dm);

    const LayoutMode mode = group.Layout().mode;
    const bool sheetWide =
        Has(traits_.overlay, OverlaySupport::CoversSheet) && (mode == LayoutMode::None || mode == LayoutMode::Zoom);
    const SavedDc unturned(canvas.dc);
    RECT area = sheetWide ? canvas.printable : ApplyCellRotation(canvas.dc, canvas.placement.cell, canvas.turn);

    if (sheetWide || (HasCurrentPrivatePart(dm) && Has(traits_.overlay, OverlaySupport::SizedFromOwnPaper))) {
        const OVERLAY_FILE_HEADER& header = overlay->header;
        const Paper paper{header.paperSize, header.paperWidth, header.paperLength, header.orientation};
        if (const auto size = PrintableArea(model_, paper, group.Layout().resolution)) {
            // At a scale of 50, a width of 4800 becomes 2400. When the overlay's paper has no
            // printable area, the area found above stays as it is.
            const int64_t scale = sheetWide ? 100 : canvas.placement.scale;
            area.right = area.left + size->cx * scale / 100;
            area.bottom = area.top + size->cy * scale / 100;
        }
    }
    PlayPageMetafile(canvas.dc, overlay->page.get(), area, sheetWide ? nullptr : &canvas.placement.cell,
                     canvas.options);
    return true;
}

void CellPainter::DrawWatermark(const Canvas& canvas, Layer layer) const
{
    const CPageGroup& group = canvas.cell.group;
    // With a current private part the first page decides for the whole group; otherwise each page
    // brings its own watermark.
    const ANSI_DEVMODE& dm = HasCurrentPrivatePart(canvas.page) ? group.FirstPage() : canvas.page;
    WATERMARK_RECORD watermark = WatermarkOf(dm);
    if (!Has(dm.pdWatermarkFlags, WatermarkFlags::Print) || FieldText(watermark.text).empty() ||
        !Appearance{watermark.pages, watermark.layer}.IsOn(group.JobPage(canvas.cell.page), layer))
        return;
    // Changes the local copy, so the job's settings stay as they are for the next page.
    LimitToRenderMode(watermark, model_, canvas.page);

    const bool sheetWide =
        Has(traits_.watermark, WatermarkSupport::IgnoresZoom) && group.Layout().mode == LayoutMode::Zoom;
    // The DC is not turned here: the turn goes to PaintWatermark, and the clip is the unturned
    // cell.
    const Confinement confinement(canvas.dc, sheetWide ? nullptr : &canvas.placement.cell);
    PaintWatermark(canvas.dc, watermark,
                   {.area = sheetWide ? canvas.printable : canvas.placement.cell,
                    .turn = canvas.turn,
                    .scale = sheetWide ? 100 : canvas.placement.watermarkScale,
                    .offsetsInTenthsOfMm = Has(dm.pdWatermarkFlags, WatermarkFlags::PositionInTenthsOfMm),
                    .sixteenBitGdi = system_ == SystemKind::Windows9x});
}

} // namespace kt::player
