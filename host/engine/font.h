// The engine's FONTOBJ and STROBJ.
#pragma once

#include "host/engine/path.h"
#include "host/engine/typeface.h"

#include <functional>
#include <memory>

namespace kt::host {

/// A typeface at one size and angle. GDI scales its glyphs, each once.
class Font : public FONTOBJ, Pinned {
public:
    /// `transform` takes design units to pixels, with y running down in both.
    Font(std::shared_ptr<Typeface> face, const Transform& transform, LONG dotsPerInch);

    static Font& From(FONTOBJ* object) { return *static_cast<Font*>(object); }

    Typeface& Face() const { return *face_; }

    /// The height of the em in pixels.
    double Em() const;

    GLYPHDEF& Bitmap(WORD glyph);

    /// Adds the outline of a glyph that stands at `position`.
    void AddOutline(Outline& outline, WORD glyph, Vector position) const;

    /// The outline of a glyph that stands at the origin.
    Path& OutlinePath(WORD glyph);

    Xform xform;

private:
    struct Glyph {
        Bytes bits;
        GLYPHDEF definition;
    };

    Bytes Rasterize(WORD glyph) const;

    std::shared_ptr<Typeface> face_;
    OwnedFont font_;
    OwnedDc dc_;
    std::map<WORD, Glyph> bitmaps_;
    std::map<WORD, std::unique_ptr<Path>> outlines_;
};

/// The fonts of one printer DC, each made when it is first asked for.
class FontCache : Pinned {
public:
    /// `destroying` is told of each font before it goes, as DrvDestroyFont must be.
    explicit FontCache(std::function<void(Font&)> destroying = {}) : destroying_(std::move(destroying)) {}
    ~FontCache() { Clear(); }

    std::shared_ptr<Typeface> Face(const LOGFONTW& wanted);
    Font& Realize(const std::shared_ptr<Typeface>& face, const Transform& transform, LONG dotsPerInch);

    /// Upright, with an em of `height` pixels.
    Font& Realize(const LOGFONTW& wanted, double height, LONG dotsPerInch);

    size_t Size() const { return fonts_.size(); }
    void Clear();

private:
    using FaceKey = std::tuple<std::wstring, LONG, bool, BYTE, BYTE>;
    using FontKey = std::tuple<ULONG, LONG, double, double, double, double>;

    std::function<void(Font&)> destroying_;
    std::map<FaceKey, std::shared_ptr<Typeface>> faces_;
    std::map<FontKey, std::unique_ptr<Font>> fonts_;
};

/// Glyphs at their places on the page.
struct GlyphRun {
    Font* font = nullptr;
    std::wstring text; ///< Characters, or the glyphs themselves when `isGlyphIndices`.
    bool isGlyphIndices = false;
    std::vector<WORD> glyphs;
    std::vector<POINTL> positions;

    /// Around the ink of all glyphs.
    RECTL Bounds() const;
};

class TextString : public STROBJ, Pinned {
public:
    explicit TextString(const GlyphRun& run, POINTL offset = {});

private:
    std::wstring text_;
    std::vector<GLYPHPOS> glyphs_;
};

} // namespace kt::host
