// A run of pages that share a layout: the sides that they make, their covers, and the DEVMODE of every side.
#pragma once

#include "player/layout/imposition.h"

#include <functional>
#include <optional>

namespace kt::player {

enum class Cover { Front, Back };

class CPageGroup {
public:
    /// `pages` must not be empty and must outlive the group. `pagesBefore` is the number of the job's earlier pages.
    /// Where the model `keepsWhitePages`, two-sided copies are not filled up to whole sheets.
    CPageGroup(std::span<const PageDevmode> pages, uint32_t pagesBefore, int resolution, bool keepsWhitePages);

    const SheetLayout& Layout() const { return layout_; }
    const Imposition& Sides() const { return sides_; }

    /// Pages count from 1 within the group, as they do in its cells.
    const ANSI_DEVMODE& Page(uint32_t page) const { return *pages_[page - 1]; }
    const ANSI_DEVMODE& FirstPage() const { return *pages_.front(); }
    uint32_t JobPage(uint32_t page) const { return pagesBefore_ + page; }

    /// Such a group stores its first page as an overlay and prints nothing.
    bool IsOverlayMaking() const { return Has(FirstPage().pdOverlayFlags, OverlayFlags::Make); }

    /// Whether each copy ends with an empty side, so that the next one begins on a sheet of its own.
    bool NeedsFiller() const { return fillToEven_ && countedSides_ % 2 == 1; }

    /// Gives the group that cover, if its settings ask for one.
    void SetCoverFlags(Cover cover);

    /// The sides of a blank cover that go with each copy.
    int CoverSideCount(Cover cover) const;

    /// The number of sides in one copy of the whole job, which every side's DEVMODE tells the printer.
    void SetSideTotal(uint32_t total) { sideTotal_ = total; }

    ANSI_DEVMODE FirstSheetDevmode() const;
    ANSI_DEVMODE SideDevmode(size_t side) const;
    ANSI_DEVMODE BlankCoverDevmode(Cover cover) const;

private:
    enum class CoverKind { None, Printed, Blank };

    struct Tray {
        uint16_t source;
        uint32_t media;
    };

    const ANSI_DEVMODE& LastPage() const { return *pages_.back(); }
    bool EndsTwoSided() const;
    bool FillsToEven() const;
    size_t CountSides() const;

    CoverKind KindOf(Cover cover) const { return cover == Cover::Front ? frontCover_ : backCover_; }
    Tray TrayOf(Cover cover) const;
    bool IsOnFirstSheet(size_t side) const;
    bool IsOnLastSheet(size_t side) const;
    std::optional<Tray> CoverTrayOf(size_t side) const;
    ANSI_DEVMODE BuildSheetDevmode(const ANSI_DEVMODE& page, std::optional<Tray> coverTray) const;

    std::span<const PageDevmode> pages_;
    uint32_t pagesBefore_;
    SheetLayout layout_;
    bool fillToEven_;
    Imposition sides_;
    size_t countedSides_;
    CoverKind frontCover_ = CoverKind::None;
    CoverKind backCover_ = CoverKind::None;
    uint32_t sideTotal_ = 0;
};

using CPageGroupList = std::vector<CPageGroup>;

/// The resolution at which the layout of a page is worked out.
using ResolutionOf = std::function<int(const ANSI_DEVMODE& page)>;

/// Cuts a job into groups, and gives the first its front cover and the last its back cover.
CPageGroupList BuildPageGroups(std::span<const PageDevmode> pages, const ResolutionOf& resolutionOf,
                               bool keepsWhitePages);

} // namespace kt::player
