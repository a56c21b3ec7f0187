#include "host/dc/metafile.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/system/metafile.h"
#include "host/system/error.h"

#include <cmath>

namespace kt::host {
namespace {

/// The header of the oldest metafiles ends before the pixel format.
constexpr size_t kShortestHeader = offsetof(ENHMETAHEADER, cbPixelFormat);

/// Wine records an extended pen as a simple one with the extended style in it, and then plays it as a solid one.
Bytes WithExtendedPens(ByteSpan metafile)
{
    ByteWriter mended;
    for (ByteReader records(metafile); !records.AtEnd();) {
        const ByteSpan record = records.Span(ByteReader(records.Rest()).Read<EMR>().nSize);
        const auto [kind, index, pen] = ByteReader(record).Read<EMRCREATEPEN>();
        if (kind.iType == EMR_CREATEPEN && pen.lopnStyle & PS_GEOMETRIC)
            mended.Write(EMREXTCREATEPEN{.emr = {EMR_EXTCREATEPEN, sizeof(EMREXTCREATEPEN)},
                                         .ihPen = index,
                                         .elp = {pen.lopnStyle, DWORD(pen.lopnWidth.x), BS_SOLID, pen.lopnColor}});
        else
            mended.Append(record);
    }
    return mended.Release();
}

} // namespace

OwnedMetafile MetafileFrom(ByteSpan file)
{
    ENHMETAHEADER header = {};
    std::ranges::copy(ByteReader(file).Span(kShortestHeader), reinterpret_cast<uint8_t*>(&header));
    if (header.iType != EMR_HEADER || header.dSignature != ENHMETA_SIGNATURE) throw Error("not an enhanced metafile");

    const RECTL& frame = header.rclFrame;
    const bool hasFrame = frame.left < frame.right && frame.top < frame.bottom;
    const bool hasScale = header.szlDevice.cx > 0 && header.szlDevice.cy > 0 && header.szlMillimeters.cx > 0 &&
                          header.szlMillimeters.cy > 0;
    OwnedMetafile metafile = hasFrame && hasScale ? MetafileFromBytes(file) : nullptr;
    if (!metafile) throw Error("the metafile is damaged");
    return metafile;
}

OwnedMetafile RecordMetafile(SIZE size, const DrawFunction& draw)
{
    const HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    if (!recorder) throw SystemError("cannot record a metafile");
    draw(recorder);
    Bytes bytes = WithExtendedPens(MetafileBytes(OwnedMetafile(CloseEnhMetaFile(recorder)).get()));
    if (bytes.size() < kShortestHeader) throw Error("cannot record a metafile");

    // The screen's pixels are no whole number of the frame's hundredths of a millimetre. These are.
    constexpr LONG kFrameUnitsPerMillimetre = 100;
    auto& header = *reinterpret_cast<ENHMETAHEADER*>(bytes.data());
    header.nBytes = bytes.size();
    header.szlDevice = header.szlMillimeters = size;
    header.rclFrame = {0, 0, size.cx * kFrameUnitsPerMillimetre, size.cy * kFrameUnitsPerMillimetre};
    return MetafileFrom(bytes);
}

Bytes MetafileBytes(HENHMETAFILE metafile)
{
    Bytes bytes(GetEnhMetaFileBits(metafile, 0, nullptr));
    GetEnhMetaFileBits(metafile, bytes.size(), bytes.data());
    return bytes;
}

RECT FitToPage(HENHMETAFILE metafile, SIZE page)
{
    ENHMETAHEADER header = {};
    GetEnhMetaFileHeader(metafile, sizeof header, &header);
    const RECTL& frame = header.rclFrame;
    const double frameWidth = double(frame.right) - frame.left, frameHeight = double(frame.bottom) - frame.top;
    const double scale = std::min(page.cx / frameWidth, page.cy / frameHeight);
    const LONG width = std::lround(frameWidth * scale), height = std::lround(frameHeight * scale);
    const LONG left = (page.cx - width) / 2, top = (page.cy - height) / 2;
    return {left, top, left + width, top + height};
}

} // namespace kt::host
