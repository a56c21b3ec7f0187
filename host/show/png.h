// Writes PNG files, so that pages and dialogs can be looked at.
#pragma once

#include "common/base/bytes.h"
#include "common/system/win32.h"

#include <string>

namespace kt::host {

/// In all three a sample of 0 is black.
enum class PngFormat { Bilevel, Grey, Rgb };

/// `rows` runs from the top down, each row padded to a whole byte and no further. Throws `Error`.
void WritePng(const std::wstring& path, int width, int height, PngFormat format, ByteSpan rows);

/// Writes a GDI bitmap of any depth in colour.
void WritePng(const std::wstring& path, HBITMAP bitmap);

} // namespace kt::host
