// Draws one page into its cell, with the overlay and the watermark behind it or in front.
#pragma once

#include "common/jobs/overlay_file.h"
#include "player/drawing/record_filter.h"
#include "player/layout/page_group.h"
#include "player/layout/placement.h"
#include "player/printer_model.h"

namespace kt::player {

struct Cell {
    const CPageGroup& group;
    const ANSI_DEVMODE& sheet;
    uint32_t page; ///< Within the group.
    HENHMETAFILE metafile;
    int position; ///< Among the cells of the side, or the tiles of the poster.
};

class CellPainter {
public:
    CellPainter(const MODEL_BINDING& model, const ModelTraits& traits, SystemKind system, std::wstring workingFolder);

    /// Leaves the DC's state as it was. False ends the job: the user has been told why, or has chosen to stop.
    bool PrintCell(HDC dc, const Cell& cell);

private:
    /// A cell that has been placed on its sheet.
    struct Canvas {
        HDC dc;
        const Cell& cell;
        const ANSI_DEVMODE& page;
        CellPlacement placement;
        PageTurn turn;
        RECT printable; ///< The whole sheet. Only layouts that turn no page use it.
        PlayOptions options;
    };

    static void DrawPage(const Canvas& canvas);
    bool Decorate(const Canvas& canvas, Layer layer);
    bool DrawOverlay(const Canvas& canvas, Layer layer);
    void DrawWatermark(const Canvas& canvas, Layer layer) const;
    const Overlay* LoadOverlay(std::string_view name);

    MODEL_BINDING model_;
    ModelTraits traits_;
    SystemKind system_;
    std::wstring workingFolder_;

    std::string overlayName_;
    std::optional<Overlay> overlay_;
};

} // namespace kt::player
