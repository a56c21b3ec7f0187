// The bitmaps that the settings preview is put together from, each with its variants. The drawing program reads this
// too, so it needs nothing of Windows.
#pragma once

#include "common/jobs/nup_grid.h"
#include "common/resources/icons.h"

namespace kt {

/// One piece, for an upright sheet and for a sheet on its side.
struct PreviewPicture {
    unsigned upright = 0; ///< 0 for no picture.
    unsigned turned = 0;
    bool hasGray = false; ///< Each of the two is followed by the same picture without colour.

    constexpr unsigned Variant(bool isTurned, bool isGray) const
    {
        return (isTurned ? turned : upright) + (isGray && hasGray);
    }
};

/// A picture and the value of a setting that it stands for.
struct PictureOfValue {
    int value;
    PreviewPicture picture;
};

inline constexpr PreviewPicture kSheetPicture = {IDB_SHEET, IDB_SHEET_TURNED};
inline constexpr PreviewPicture kDuplexPicture = {IDB_DUPLEX_MARK, IDB_DUPLEX_MARK_TURNED};
inline constexpr PreviewPicture kOnePagePicture = {IDB_PAGES_1, IDB_PAGES_1_TURNED, true};

/// By the pages on a sheet.
inline constexpr PictureOfValue kNupPictures[] = {
    {2, {IDB_PAGES_2, IDB_PAGES_2_TURNED, true}}, {4, {IDB_PAGES_4, IDB_PAGES_4_TURNED, true}},
    {6, {IDB_PAGES_6, IDB_PAGES_6_TURNED, true}}, {8, {IDB_PAGES_8, IDB_PAGES_8_TURNED, true}},
    {9, {IDB_PAGES_9, IDB_PAGES_9_TURNED, true}}, {16, {IDB_PAGES_16, IDB_PAGES_16_TURNED, true}},
};

/// By pdNupOrder, for two pages on a sheet and for more.
inline constexpr PictureOfValue kPairOrderPictures[] = {
    {0, {IDB_ORDER_FORWARD, IDB_ORDER_FORWARD_TURNED}},
    {3, {IDB_ORDER_BACKWARD, IDB_ORDER_BACKWARD_TURNED}},
};
inline constexpr PictureOfValue kGridOrderPictures[] = {
    {0, {IDB_ORDER_RIGHT_THEN_DOWN, IDB_ORDER_RIGHT_THEN_DOWN_TURNED}},
    {1, {IDB_ORDER_DOWN_THEN_RIGHT, IDB_ORDER_DOWN_THEN_RIGHT_TURNED}},
    {2, {IDB_ORDER_DOWN_THEN_LEFT, IDB_ORDER_DOWN_THEN_LEFT_TURNED}},
    {3, {IDB_ORDER_LEFT_THEN_DOWN, IDB_ORDER_LEFT_THEN_DOWN_TURNED}},
};

/// By the number of tiles. These take the place of the sheet.
inline constexpr PictureOfValue kPosterPictures[] = {
    {2, {IDB_POSTER_2, IDB_POSTER_2_TURNED, true}},
    {4, {IDB_POSTER_4, IDB_POSTER_4_TURNED, true}},
    {9, {IDB_POSTER_9, IDB_POSTER_9_TURNED, true}},
    {16, {IDB_POSTER_16, IDB_POSTER_16_TURNED, true}},
};

/// By the percentage that they are drawn at. At 100 percent the page is kOnePagePicture.
inline constexpr PictureOfValue kZoomPictures[] = {
    {25, {IDB_ZOOM_25, IDB_ZOOM_25_TURNED, true}},    {50, {IDB_ZOOM_50, IDB_ZOOM_50_TURNED, true}},
    {75, {IDB_ZOOM_75, IDB_ZOOM_75_TURNED, true}},    {150, {IDB_ZOOM_150, IDB_ZOOM_150_TURNED, true}},
    {250, {IDB_ZOOM_250, IDB_ZOOM_250_TURNED, true}}, {350, {IDB_ZOOM_350, IDB_ZOOM_350_TURNED, true}},
};

/// By pdStapleCode.
inline constexpr PictureOfValue kStaplePictures[] = {
    {1, {IDB_STAPLE_UPPER_LEFT, IDB_STAPLE_UPPER_LEFT_TURNED}},
    {2, {IDB_STAPLE_UPPER_RIGHT, IDB_STAPLE_UPPER_RIGHT_TURNED}},
    {3, {IDB_STAPLE_TWO_LEFT, IDB_STAPLE_TWO_LEFT_TURNED}},
    {4, {IDB_STAPLE_TWO_RIGHT, IDB_STAPLE_TWO_RIGHT_TURNED}},
    {5, {IDB_STAPLE_TWO_TOP, IDB_STAPLE_TWO_TOP_TURNED}},
    {6, {IDB_STAPLE_SADDLE, IDB_STAPLE_SADDLE_TURNED}},
};

/// For each pdPunchCode from 1, by the number of holes.
inline constexpr PictureOfValue kPunchPictures[][3] = {
    {{2, {IDB_PUNCH_TOP_2, IDB_PUNCH_TOP_2_TURNED}},
     {3, {IDB_PUNCH_TOP_3, IDB_PUNCH_TOP_3_TURNED}},
     {4, {IDB_PUNCH_TOP_4, IDB_PUNCH_TOP_4_TURNED}}},
    {{2, {IDB_PUNCH_LEFT_2, IDB_PUNCH_LEFT_2_TURNED}},
     {3, {IDB_PUNCH_LEFT_3, IDB_PUNCH_LEFT_3_TURNED}},
     {4, {IDB_PUNCH_LEFT_4, IDB_PUNCH_LEFT_4_TURNED}}},
    {{2, {IDB_PUNCH_RIGHT_2, IDB_PUNCH_RIGHT_2_TURNED}},
     {3, {IDB_PUNCH_RIGHT_3, IDB_PUNCH_RIGHT_3_TURNED}},
     {4, {IDB_PUNCH_RIGHT_4, IDB_PUNCH_RIGHT_4_TURNED}}},
};

/// The pages are drawn this many pixels narrower and lower than the sheet.
inline constexpr int kPreviewInset = 20;

/// The columns and rows of so many pages or tiles on an upright or a turned sheet.
inline Grid PreviewGrid(int cells, bool isTurned)
{
    return isTurned ? NupGrid(cells) : NupGrid(cells).Turned();
}

} // namespace kt
