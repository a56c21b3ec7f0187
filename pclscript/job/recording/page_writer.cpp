#include "pclscript/job/recording/page_writer.h"

#include "common/base/units.h"
#include "common/system/files.h"

namespace kt::render {
namespace {

constexpr size_t kBufferSize = 0x10000;

/// Far more than the few objects that a recorder has at one time.
constexpr size_t kMostObjects = 256;

/// Its characters are single bytes, although the header counts them as if they were wide.
constexpr std::string_view kDescription = "WRN_EMF Ver 1.00";

constexpr XFORM kIdentity = {1, 0, 0, 1, 0, 0};
constexpr RECTL kNoRect = {0, 0, -1, -1};

/// In the order of DcSetting.
constexpr DWORD kSettingRecords[] = {EMR_SETBKMODE,    EMR_SETPOLYFILLMODE, EMR_SETROP2,   EMR_SETSTRETCHBLTMODE,
                                     EMR_SETTEXTALIGN, EMR_SETTEXTCOLOR,    EMR_SETBKCOLOR};

/// The colour usage of a pattern that takes the DC's text and background colours.
constexpr DWORD kMonoUsage = 2;

constexpr std::array<uint8_t, sizeof(EXTLOGFONTW) - sizeof(LOGFONTW)> kZeros{};

template <class Field>
ByteSpan BytesOfField(const Field& field)
{
    if constexpr (std::ranges::contiguous_range<Field>)
        return {reinterpret_cast<const uint8_t*>(std::data(field)), std::span(field).size_bytes()};
    else
        return BytesOf(field);
}

/// Where a record says that the parts of its bitmap lie.
struct DibPlace {
    DWORD infoOffset, infoSize, bitsOffset, bitsSize;
};

DibPlace PlaceBehind(size_t fixedPart, const Dib& dib)
{
    const DWORD infoSize = sizeof dib.header + dib.colors.size() * sizeof(RGBQUAD);
    return {fixedPart, infoSize, fixedPart + infoSize, dib.bits.size()};
}

SIZEL DibSize(const Dib& dib)
{
    return {dib.header.biWidth, dib.header.biHeight};
}

} // namespace

EmfPageWriter::EmfPageWriter(KernelHandle file, SIZEL size, LONG dpi)
    : file_(std::move(file)), size_(size), dpi_(std::max<LONG>(dpi, 1))
{
    buffer_.reserve(kBufferSize);
    releasedIds_.reserve(kMostObjects);
    Append(BytesOf(Header()));
    Append(TextBytes(kDescription));
    recordCount_ = 1;
}

ENHMETAHEADER EmfPageWriter::Header() const
{
    const SIZEL microns = {LONG(int64_t{size_.cx} * kMicronsPerInch / dpi_),
                           LONG(int64_t{size_.cy} * kMicronsPerInch / dpi_)};
    const auto toMillimetres = [](LONG length) { return ((length + 5) / 10 + 50) / 100; };
    const SIZEL millimetres = {toMillimetres(microns.cx), toMillimetres(microns.cy)};
    return {.iType = EMR_HEADER,
            .nSize = sizeof(ENHMETAHEADER) + kDescription.size(),
            .rclBounds = Bounds(),
            .rclFrame = {0, 0, millimetres.cx * 100, millimetres.cy * 100},
            .dSignature = ENHMETA_SIGNATURE,
            .nVersion = 0x10000,
            .nBytes = byteCount_,
            .nRecords = recordCount_,
            .nHandles = WORD(highestId_ + 1),
            .nDescription = kDescription.size(),
            .offDescription = sizeof(ENHMETAHEADER),
            .szlDevice = size_,
            .szlMillimeters = millimetres,
            .szlMicrometers = microns};
}

template <class... Fields>
void EmfPageWriter::Record(DWORD type, const Fields&... fields)
{
    const size_t size = (sizeof(EMR) + ... + BytesOfField(fields).size());
    const size_t padded = RoundUp(size, sizeof(DWORD));
    Append(BytesOf(EMR{type, padded}));
    (Append(BytesOfField(fields)), ...);
    Append(std::span(kZeros).first(padded - size));
    ++recordCount_;
}

void EmfPageWriter::Append(ByteSpan bytes)
{
    byteCount_ += bytes.size();
    if (buffer_.size() + bytes.size() > kBufferSize) Flush();
    if (bytes.size() > kBufferSize) return WriteToFile(bytes);
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void EmfPageWriter::Flush()
{
    WriteToFile(buffer_);
    buffer_.clear();
}

void EmfPageWriter::WriteToFile(ByteSpan bytes)
{
    if (!error_ && !WriteAll(file_.get(), bytes)) error_ = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
}

DWORD EmfPageWriter::Close()
{
    Record(EMR_EOF, 0, offsetof(EMREOF, nSizeLast), sizeof(EMREOF));
    Flush();
    if (!error_ && !SetFilePointerEx(file_.get(), {}, nullptr, FILE_BEGIN)) error_ = GetLastError();
    WriteToFile(BytesOf(Header()));
    file_.reset();
    return error_;
}

// State

DWORD EmfPageWriter::Set(DcSetting setting, DWORD value)
{
    Record(kSettingRecords[size_t(setting)], value);
    return std::exchange(settings_[size_t(setting)], value);
}

ObjectId EmfPageWriter::Select(ObjectKind kind, ObjectId object)
{
    Record(EMR_SELECTOBJECT, object);
    return std::exchange(selected_[size_t(kind)], object);
}

void EmfPageWriter::SetMiterLimit(float limit)
{
    Record(EMR_SETMITERLIMIT, LONG(limit));
}

void EmfPageWriter::SetViewportOrigin(POINTL origin)
{
    Record(EMR_SETVIEWPORTORGEX, origin);
}

void EmfPageWriter::SetWorldTransform(const XFORM& transform)
{
    Record(EMR_SETWORLDTRANSFORM, transform);
}

// Objects

ObjectId EmfPageWriter::NewObject()
{
    if (releasedIds_.empty()) return ++highestId_;
    const ObjectId object = releasedIds_.back();
    releasedIds_.pop_back();
    return object;
}

ObjectId EmfPageWriter::CreatePen(UINT style, LONG width, COLORREF color)
{
    const ObjectId pen = NewObject();
    Record(EMR_CREATEPEN, pen, LOGPEN{style, {width, 0}, color});
    return pen;
}

ObjectId EmfPageWriter::CreateGeometricPen(DWORD style, LONG width, COLORREF color, std::span<const DWORD> dashes)
{
    // A pen without dashes still has room for one.
    static constexpr DWORD kNoDashes[1] = {};
    const ObjectId pen = NewObject();
    Record(EMR_EXTCREATEPEN, pen, DibPlace{}, PS_GEOMETRIC | style, width, LOGBRUSH{BS_SOLID, color}, dashes.size(),
           dashes.empty() ? kNoDashes : dashes);
    return pen;
}

ObjectId EmfPageWriter::CreateBrush(UINT style, COLORREF color, ULONG hatch)
{
    const ObjectId brush = NewObject();
    Record(EMR_CREATEBRUSHINDIRECT, brush, LOGBRUSH{style, color, hatch});
    return brush;
}

ObjectId EmfPageWriter::CreateMonoBrush(const Dib& pattern)
{
    constexpr DWORD kFixedPart = sizeof(EMRCREATEMONOBRUSH);
    const DibPlace place = {kFixedPart, sizeof pattern.header, kFixedPart + sizeof pattern.header, pattern.bits.size()};
    const ObjectId brush = NewObject();
    Record(EMR_CREATEMONOBRUSH, brush, kMonoUsage, place, pattern.header, pattern.bits);
    return brush;
}

ObjectId EmfPageWriter::CreatePatternBrush(const Dib& pattern)
{
    const ObjectId brush = NewObject();
    Record(EMR_CREATEDIBPATTERNBRUSHPT, brush, DIB_RGB_COLORS, PlaceBehind(sizeof(EMRCREATEDIBPATTERNBRUSHPT), pattern),
           pattern.header, pattern.colors, pattern.bits);
    return brush;
}

ObjectId EmfPageWriter::CreateLogicalFont(const LOGFONTW& font)
{
    const ObjectId object = NewObject();
    Record(EMR_EXTCREATEFONTINDIRECTW, object, font, kZeros);
    return object;
}

void EmfPageWriter::Delete(ObjectId object)
{
    Record(EMR_DELETEOBJECT, object);
    if (releasedIds_.size() < kMostObjects) releasedIds_.push_back(object);
}

// The clip

void EmfPageWriter::ResetClip()
{
    Record(EMR_EXTSELECTCLIPRGN, 0, RGN_COPY);
    pageClipActive_ = true;
}

void EmfPageWriter::IntersectClip(const RECTL& rect)
{
    Record(EMR_INTERSECTCLIPRECT, rect);
    pageClipActive_ = false;
}

void EmfPageWriter::ClipToPath()
{
    Record(EMR_SELECTCLIPPATH, RGN_COPY);
    pageClipActive_ = false;
}

// Paths and lines. The bounds in a record are those of the whole page: play-back does not depend on them.

void EmfPageWriter::BeginPath()
{
    Record(EMR_BEGINPATH);
}

void EmfPageWriter::MoveTo(POINTL point)
{
    Record(EMR_MOVETOEX, point);
}

void EmfPageWriter::LineTo(POINTL point)
{
    Record(EMR_LINETO, point);
}

void EmfPageWriter::PolylineTo(std::span<const POINTL> points)
{
    Record(EMR_POLYLINETO, Bounds(), points.size(), points);
}

void EmfPageWriter::PolyBezierTo(std::span<const POINTL> points)
{
    Record(EMR_POLYBEZIERTO, Bounds(), points.size(), points);
}

void EmfPageWriter::CloseFigure()
{
    Record(EMR_CLOSEFIGURE);
}

void EmfPageWriter::EndPath()
{
    Record(EMR_ENDPATH);
}

void EmfPageWriter::PaintPath(bool stroke, bool fill)
{
    Record(!fill ? EMR_STROKEPATH : stroke ? EMR_STROKEANDFILLPATH : EMR_FILLPATH, Bounds());
}

void EmfPageWriter::Rectangle(const RECTL& rect)
{
    Record(EMR_RECTANGLE, rect);
}

// Areas, images and text

void EmfPageWriter::PatBlt(const RECTL& target, DWORD ropCode)
{
    const RECTL bounds = {target.left, target.top, target.right - 1, target.bottom - 1};
    Record(EMR_BITBLT, bounds, Corner(target), SizeOf(target), ropCode, POINTL{}, kIdentity, COLORREF{}, DIB_RGB_COLORS,
           DibPlace{});
}

void EmfPageWriter::StretchDib(const RECTL& target, const Dib& image, DWORD ropCode)
{
    Record(EMR_STRETCHDIBITS, Bounds(), Corner(target), POINTL{}, DibSize(image),
           PlaceBehind(sizeof(EMRSTRETCHDIBITS), image), DIB_RGB_COLORS, ropCode, SizeOf(target), image.header,
           image.colors, image.bits);
}

void EmfPageWriter::TransparentBlt(const RECTL& target, const Dib& image, COLORREF transparent)
{
    Record(EMR_TRANSPARENTBLT, Bounds(), Corner(target), SizeOf(target), transparent, POINTL{}, kIdentity, transparent,
           DIB_RGB_COLORS, PlaceBehind(sizeof(EMRTRANSPARENTBLT), image), DibSize(image), image.header, image.colors,
           image.bits);
}

void EmfPageWriter::GradientFill(std::span<const TRIVERTEX> vertices, std::span<const ULONG> mesh, ULONG mode)
{
    const DWORD count = mesh.size() / 3;
    Record(EMR_GRADIENTFILL, Bounds(), vertices.size(), count, mode, vertices, mesh);
}

void EmfPageWriter::Text(std::wstring_view text, UINT options, std::span<const LONG> advances)
{
    // The advances follow the characters at once, so after an odd number of them they are not aligned.
    constexpr DWORD kTextOffset = sizeof(EMREXTTEXTOUTW);
    const EMRTEXT fields = {.nChars = text.size(),
                            .offString = kTextOffset,
                            .fOptions = options,
                            .rcl = kNoRect,
                            .offDx = advances.empty() ? 0 : kTextOffset + text.size() * sizeof(wchar_t)};
    Record(EMR_EXTTEXTOUTW, kNoRect, GM_ADVANCED, 1.0f, 1.0f, fields, text, advances);
}

} // namespace kt::render
