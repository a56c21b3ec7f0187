// A small PCL XL printer: paints paths, rectangles, images and downloaded text on a bitmap. It passes over dashes,
// and has no glyphs for the built-in fonts.
#pragma once

#include "host/engine/path.h"
#include "host/engine/surface.h"
#include "host/show/xl_reader.h"
#include "tests/support/xl_fonts.h"

#include <functional>
#include <map>

namespace kt::test {

/// Begins with a white page and the state that a page begins with. Throws at what a printer would stop at: a path
/// without a start, a colour or palette that does not fit the colour space, image rows that do not add up.
class XlInterpreter {
public:
    /// The pages of one job share their `fonts`.
    explicit XlInterpreter(SIZEL size, std::shared_ptr<XlFonts> fonts = std::make_shared<XlFonts>());

    void Run(const host::XlCommand& command);

    /// 24 bits, red first.
    host::Surface page;

private:
    struct Picture {
        SIZEL size;
        SIZEL destSize;
        int depth;                     ///< in bits per pixel
        std::vector<COLORREF> palette; ///< for direct grey too
        std::vector<Bytes> rows;

        /// Positions count in pixels of the destination.
        COLORREF At(LONG x, LONG y) const;
    };

    /// Empty for the null pen or brush.
    using Ink = std::function<COLORREF(LONG x, LONG y)>;

    /// White where a shape has pixels.
    struct Coverage {
        explicit Coverage(const RECTL& area) : area(area), bitmap(area, BMF_24BPP) {}

        RECTL area;
        host::GdiBitmap bitmap;

        bool Has(LONG x, LONG y);
    };

    void SetColorSpace(const host::XlCommand& command);
    Ink InkOf(const host::XlCommand& command) const;
    void AddSegments(const host::XlCommand& command, BYTE type, bool relative);
    std::unique_ptr<Coverage> Cover(const host::Outline& outline, int fillMode, bool stroke) const;
    void PaintPath();
    void BeginPicture(const host::XlCommand& command);
    void ReadRows(const host::XlCommand& command);
    Picture EndPicture();
    void PaintImage(const Picture& image);
    void Paint(Coverage& covered, const Ink& ink);
    void SetCharTransform(const host::XlCommand& command);
    void PaintText(const host::XlCommand& command);
    void Paint(LONG x, LONG y, COLORREF source, const Ink& ink);

    std::vector<COLORREF> palette_;
    bool gray_ = false;
    Ink pen_, brush_;
    int penWidth_ = 1;
    int rop_ = 252;
    int fillMode_ = WINDING;
    bool transparentPaint_ = false, transparentSource_ = false;
    host::Outline path_;
    std::optional<POINTL> cursor_;
    std::unique_ptr<Coverage> clip_; ///< none for the whole page
    std::optional<Picture> picture_;
    int patternId_ = 0;
    std::map<int, Picture> patterns_;
    std::shared_ptr<XlFonts> fonts_;
    std::optional<std::string> fontName_;
    double charSize_ = 0;

    /// Shear, scale and angle apply in the order in which they were set.
    std::vector<std::pair<xl::Operator, host::Transform>> charTransforms_;
};

} // namespace kt::test
