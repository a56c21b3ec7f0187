#include "host/dc/metafile.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/system/metafile.h"
#include "host/dc/dc_state.h"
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

/// The advance of each character, as the recorder measures them for a record of text that has none.
std::vector<INT> MeasuredAdvances(HDC dc, const EMREXTTEXTOUTW& record, std::span<const WCHAR> text)
{
    std::vector<INT> ends(text.size());
    SIZE size = {};
    const bool measured = record.emrtext.fOptions & ETO_GLYPH_INDEX
                              ? GetTextExtentExPointI(dc, const_cast<WORD*>(reinterpret_cast<const WORD*>(text.data())),
                                                      text.size(), 0, nullptr, ends.data(), &size)
                              : GetTextExtentExPointW(dc, text.data(), text.size(), 0, nullptr, ends.data(), &size);
    if (!measured) return {};
    for (size_t index = ends.size() - 1; index > 0; --index)
        ends[index] -= ends[index - 1];
    return ends;
}

/// Replays a metafile on a DC of its own, so that each record of text meets the font and the transform it was
/// recorded under.
class AdvanceMender {
public:
    explicit AdvanceMender(Bytes& metafile) : metafile_(metafile) { SetGraphicsMode(measurer_.get(), GM_ADVANCED); }

    void Mend(SIZE size)
    {
        const OwnedMetafile played = MetafileFromBytes(metafile_);
        const RECT area = {0, 0, size.cx, size.cy};
        if (played) EnumEnhMetaFile(replayer_.get(), played.get(), Next, this, &area);
    }

private:
    static int CALLBACK Next(HDC dc, HANDLETABLE* handles, const ENHMETARECORD* record, int count, LPARAM context)
    {
        auto& mender = *reinterpret_cast<AdvanceMender*>(context);
        if (record->iType == EMR_EXTTEXTOUTW)
            mender.MendText(dc, mender.offset_);
        else
            PlayEnhMetaFileRecord(dc, handles, record, count);
        mender.offset_ += record->nSize;
        return TRUE;
    }

    /// Wine measures the advances along the page's x axis: under a world transform that turns, they come out
    /// shortened, down to nothing at a quarter turn. Windows records them as they are in logical units, and so they
    /// are measured again under the transform's scale alone.
    void MendText(HDC dc, size_t offset)
    {
        ByteReader reader(ByteSpan(metafile_).subspan(offset));
        const auto record = reader.Read<EMREXTTEXTOUTW>();
        const EMRTEXT& text = record.emrtext;
        if (!reader.Ok() || record.iGraphicsMode != GM_ADVANCED || !text.nChars || !text.offDx ||
            text.fOptions & ETO_PDY)
            return;
        const ByteReader bytes(metafile_);
        const std::vector<WCHAR> characters = bytes.At(offset + text.offString).ReadArray<WCHAR>(text.nChars);
        const std::vector<INT> recorded = bytes.At(offset + text.offDx).ReadArray<INT>(text.nChars);
        if (characters.size() != text.nChars || recorded.size() != text.nChars) return;
        // Wine rounds each advance by itself, and so may be one off these.
        const std::vector<INT> measured = MeasuredAdvances(dc, record, characters);
        const auto withinOne = [](INT a, INT b) { return std::abs(a - b) <= 1; };
        if (measured.size() != recorded.size() || !std::ranges::equal(measured, recorded, withinOne)) return;

        const Transform transform = TransformOf(dc);
        const XFORM scale = {float(transform.xAxis.Length()), 0, 0, float(transform.yAxis.Length()), 0, 0};
        SetWorldTransform(measurer_.get(), &scale);
        SetTextCharacterExtra(measurer_.get(), GetTextCharacterExtra(dc));
        const SelectedObject font(measurer_.get(), GetCurrentObject(dc, OBJ_FONT));
        const std::vector<INT> whole = MeasuredAdvances(measurer_.get(), record, characters);
        if (whole.size() == recorded.size())
            std::memcpy(metafile_.data() + offset + text.offDx, whole.data(), whole.size() * sizeof(INT));
    }

    Bytes& metafile_;
    size_t offset_ = 0;
    OwnedDc replayer_{CreateCompatibleDC(nullptr)};
    OwnedDc measurer_{CreateCompatibleDC(nullptr)};
};

bool HasWorldTransform(ByteSpan metafile)
{
    for (ByteReader records(metafile); !records.AtEnd();) {
        const EMR record = ByteReader(records.Rest()).Read<EMR>();
        if (record.nSize < sizeof record) return false;
        if (record.iType == EMR_SETWORLDTRANSFORM || record.iType == EMR_MODIFYWORLDTRANSFORM) return true;
        records.Skip(record.nSize);
    }
    return false;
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
    if (HasWorldTransform(bytes)) AdvanceMender(bytes).Mend(size);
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
