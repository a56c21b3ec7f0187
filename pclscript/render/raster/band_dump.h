// Writes the bands of a page to a BMP file, for support staff to look at.
#pragma once

#include "pclscript/render/engine_objects.h"

#include <string>

namespace kt::render {

/// The rows go into the file top first, so a viewer shows the page upside down. A dump that cannot be written simply
/// stops: it must never cost the job.
class BandDump {
public:
    void Open(const std::wstring& path, SIZEL pageSize, WORD bitsPerPixel);

    /// Appends the first `rows` of a top-down band. Does nothing unless the dump is open.
    void Append(const SURFOBJ& band, LONG rows);

    void Close();

private:
    void WriteHeaders();
    void Write(const void* data, size_t size);

    KernelHandle file_;
    BITMAPFILEHEADER fileHeader_{};
    BITMAPINFOHEADER infoHeader_{};
};

} // namespace kt::render
