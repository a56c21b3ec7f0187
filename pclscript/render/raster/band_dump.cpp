#include "pclscript/render/raster/band_dump.h"

#include "common/system/files.h"

#include <vector>

namespace kt::render {
namespace {

constexpr WORD kBitmapSignature = MAKEWORD('B', 'M');

/// From black to white; empty for a depth that has no palette.
std::vector<RGBQUAD> GrayPalette(int bitsPerPixel)
{
    std::vector<RGBQUAD> palette(bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0);
    for (size_t index = 0; index < palette.size(); ++index) {
        const auto level = static_cast<BYTE>(index * 255 / (palette.size() - 1));
        palette[index] = {level, level, level, 0};
    }
    return palette;
}

} // namespace

void BandDump::Open(const std::wstring& path, SIZEL pageSize, WORD bitsPerPixel)
{
    Close();
    const std::vector<RGBQUAD> palette = GrayPalette(bitsPerPixel);
    const DWORD paletteSize = std::span(palette).size_bytes();
    fileHeader_ = {.bfType = kBitmapSignature, .bfOffBits = sizeof fileHeader_ + sizeof infoHeader_ + paletteSize};
    infoHeader_ = {sizeof infoHeader_, pageSize.cx, pageSize.cy, 1, bitsPerPixel, BI_RGB};

    file_ = OpenForWriting(path, CREATE_ALWAYS);
    WriteHeaders();
    Write(palette.data(), paletteSize);
}

void BandDump::Append(const SURFOBJ& band, LONG rows)
{
    const size_t size = rows * band.lDelta;
    Write(band.pvScan0, size);
    infoHeader_.biSizeImage += size;
}

void BandDump::Close()
{
    if (file_ && SetFilePointer(file_.get(), 0, nullptr, FILE_BEGIN) == 0) WriteHeaders();
    file_.reset();
}

void BandDump::WriteHeaders()
{
    fileHeader_.bfSize = fileHeader_.bfOffBits + infoHeader_.biSizeImage;
    Write(&fileHeader_, sizeof fileHeader_);
    Write(&infoHeader_, sizeof infoHeader_);
}

void BandDump::Write(const void* data, size_t size)
{
    if (file_ && !WriteAll(file_.get(), {static_cast<const uint8_t*>(data), size})) file_.reset();
}

} // namespace kt::render
