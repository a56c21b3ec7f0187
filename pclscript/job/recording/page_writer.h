// Writes one page as an enhanced metafile. A driver cannot ask GDI for a metafile DC, so it writes the records itself.
#pragma once

#include "common/base/bytes.h"
#include "common/base/rects.h"
#include "common/system/ddi.h"
#include "common/system/handles.h"

#include <array>
#include <string_view>

namespace kt::render {

/// The index under which the page's records know a pen, a brush or a font.
using ObjectId = uint32_t;

enum class ObjectKind { Pen, Brush, Font };

/// What a record of one value sets in the DC that plays the page.
enum class DcSetting { BkMode, PolyFillMode, Rop2, StretchMode, TextAlign, TextColor, BkColor };

/// A bottom-up bitmap in the parts that a record holds.
struct Dib {
    BITMAPINFOHEADER header{};
    std::vector<RGBQUAD> colors;
    Bytes bits;
};

/// Nothing but its constructor allocates or throws. After a failed write the rest of the page is dropped.
class EmfPageWriter : Pinned {
public:
    /// `size` is the printable area in dots.
    EmfPageWriter(KernelHandle file, SIZEL size, LONG dpi);

    /// Completes the file. Answers the Win32 error of the write that failed, if any did.
    DWORD Close();

    RECTL Bounds() const { return RectAt({}, size_); }
    LONG Dpi() const { return dpi_; }

    // State. These answer the value that is replaced.
    DWORD Set(DcSetting setting, DWORD value);
    ObjectId Select(ObjectKind kind, ObjectId object);

    void SetMiterLimit(float limit);
    void SetViewportOrigin(POINTL origin);
    void SetWorldTransform(const XFORM& transform);

    // Objects. An id that is deleted is the next one to be handed out.
    ObjectId CreatePen(UINT style, LONG width, COLORREF color);
    ObjectId CreateGeometricPen(DWORD style, LONG width, COLORREF color, std::span<const DWORD> dashes);
    ObjectId CreateBrush(UINT style, COLORREF color = 0, ULONG hatch = 0);
    ObjectId CreateMonoBrush(const Dib& pattern);
    ObjectId CreatePatternBrush(const Dib& pattern);
    ObjectId CreateLogicalFont(const LOGFONTW& font);
    void Delete(ObjectId object);

    // The clip.
    void ResetClip();
    void IntersectClip(const RECTL& rect);
    void ClipToPath();
    bool IsPageClipActive() const { return pageClipActive_; }

    // Paths and lines.
    void BeginPath();
    void MoveTo(POINTL point);
    void LineTo(POINTL point);
    void PolylineTo(std::span<const POINTL> points);
    void PolyBezierTo(std::span<const POINTL> points);
    void CloseFigure();
    void EndPath();
    void PaintPath(bool stroke, bool fill);
    void Rectangle(const RECTL& rect);

    // Areas and images. The size of `target` is negative where an image is mirrored.
    void PatBlt(const RECTL& target, DWORD ropCode);
    void StretchDib(const RECTL& target, const Dib& image, DWORD ropCode);
    void TransparentBlt(const RECTL& target, const Dib& image, COLORREF transparent);

    /// `mesh` has room for three indices an entry in every mode; the pairs of rectangles lie together at its start.
    void GradientFill(std::span<const TRIVERTEX> vertices, std::span<const ULONG> mesh, ULONG mode);

    /// Characters or glyph indices at the origin, with either no advances or one for each.
    void Text(std::wstring_view text, UINT options, std::span<const LONG> advances);

private:
    ENHMETAHEADER Header() const;
    ObjectId NewObject();

    /// A record is its type and size, then `fields`, then zeros up to a multiple of four bytes. A field is a plain
    /// value or a span of them.
    template <class... Fields>
    void Record(DWORD type, const Fields&... fields);
    void Append(ByteSpan bytes);
    void Flush();
    void WriteToFile(ByteSpan bytes);

    KernelHandle file_;
    SIZEL size_;
    LONG dpi_;
    Bytes buffer_;
    DWORD error_ = ERROR_SUCCESS;
    DWORD byteCount_ = 0;
    DWORD recordCount_ = 0;

    ObjectId highestId_ = 0;
    std::vector<ObjectId> releasedIds_;
    std::array<ObjectId, 3> selected_ = {ENHMETA_STOCK_OBJECT | BLACK_PEN, ENHMETA_STOCK_OBJECT | WHITE_BRUSH,
                                         ENHMETA_STOCK_OBJECT | DEVICE_DEFAULT_FONT};
    std::array<DWORD, 7> settings_ = {OPAQUE, ALTERNATE, R2_COPYPEN, BLACKONWHITE, 0, RGB(0, 0, 0), RGB(255, 255, 255)};
    bool pageClipActive_ = true;
};

} // namespace kt::render
