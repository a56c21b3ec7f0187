// A sheet in memory whose pixels tell which page was drawn where.
#pragma once

#include "common/system/handles.h"

#include <string>

namespace kt::test {

/// With four bits per pixel: black, the colours of pages 1 to 14, and white. With one: black and white.
class Sheet {
public:
    static constexpr int kBlack = 0;
    static constexpr int kWhite = 15;

    /// A white sheet.
    explicit Sheet(SIZE size, WORD depth = 4);

    HBITMAP Bitmap() const { return bitmap_.get(); }

    /// `kBlack`, `kWhite` or the number of the page whose colour is there.
    int At(int x, int y) const;

    /// The box around all pixels of one ink within `area`, or within the whole sheet; empty when there are none.
    RECT Bounds(int ink, const RECT& area = {0, 0, INT_MAX, INT_MAX}) const;

    /// The same as "left,top,right,bottom".
    std::string Box(int ink) const;

    /// The inks in the middle of the cells of a grid, row by row, with "-" for white.
    std::string Cells(int columns, int rows) const;

    SIZE size;

private:
    WORD depth_;
    size_t stride_;
    uint8_t* bits_ = nullptr;
    OwnedBitmap bitmap_;
};

} // namespace kt::test
