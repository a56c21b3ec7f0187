#include "pclscript/render/raster/rotation.h"

#include "common/interfaces/codecs.h"
#include "common/system/library.h"

#include <vector>

namespace kt::render {
namespace {

/// A strip of so many rows becomes a column that is one 32-bit word wide. The library turns it byte by byte.
constexpr int kStripRows = 32;
constexpr int kRowsPerCall = 8;

bool RotateStrip(decltype(RECT2RTDLL)* rotate, const SURFOBJ& page, LONG top, std::span<uint32_t> column)
{
    const auto width = static_cast<uint16_t>(column.size());
    uint8_t* target = reinterpret_cast<uint8_t*>(column.data()) + sizeof(uint32_t);
    for (LONG row = top; row < top + kStripRows; row += kRowsPerCall) {
        const ROTATE_REQUEST request = {.angle = 90,
                                        .source = RowOf(page, row),
                                        .sourceWidth = width,
                                        .sourceRows = kRowsPerCall,
                                        .target = --target,
                                        .targetWidth = kStripRows,
                                        .targetRows = width};
        if (!rotate(&request)) return false;
    }
    return true;
}

void CopyRotatedColumn(std::span<const uint32_t> column, const SURFOBJ& target, LONG left)
{
    for (size_t y = 0; y < column.size(); ++y)
        reinterpret_cast<uint32_t*>(RowOf(target, y))[left / kStripRows] = column[y];
}

} // namespace

EngineBitmap RotateLandscapePage(const SURFOBJ& page)
{
    const Library library = LoadSiblingModule(ThisModule(), L"KTROTATE.DLL");
    auto* rotate = FindExport<decltype(RECT2RTDLL)>(library, "RECT2RTDLL");
    const auto [width, height] = page.sizlBitmap;
    EngineBitmap turned({height, width}, BMF_1BPP);
    if (!rotate || !turned) return {};

    std::vector<uint32_t> column(width);
    for (LONG top = 0; top < height; top += kStripRows) {
        if (!RotateStrip(rotate, page, top, column)) return {};
        CopyRotatedColumn(column, *turned, height - top - kStripRows);
    }
    return turned;
}

} // namespace kt::render
