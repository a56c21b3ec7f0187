// A face of TrueType or PostScript outlines apart from any size. GDI chooses it and reads it.
#pragma once

#include "common/base/bytes.h"
#include "common/system/ddi.h"
#include "common/system/handles.h"

#include <map>
#include <string>

namespace kt::host {

/// All lengths are in the face's design units.
class Typeface : Pinned {
public:
    /// The face that GDI maps the name, weight, slant and character set of `wanted` to. Throws `Error`.
    explicit Typeface(const LOGFONTW& wanted);

    /// What selects this face at `height` pixels to the em.
    LOGFONTW AtHeight(LONG height) const;

    /// Has the face selected with an em as large as its design.
    HDC DesignDc() const { return dc_.get(); }

    IFIMETRICS& Metrics() { return *reinterpret_cast<IFIMETRICS*>(metrics_.data()); }
    ULONG GlyphCount() const { return glyphCount_; }
    std::vector<WORD> GlyphsOf(std::wstring_view text) const;
    int Advance(WORD glyph);

    /// The whole font file, which may be a collection. It is read when it is first asked for.
    Bytes& File();

    /// The face's place in its file, from 1.
    ULONG Index() const { return index_; }

    /// The FO_ flags of its outlines, as Windows gives them, and of what GDI adds to the face or knows about it.
    FLONG Kind() const { return kind_; }

    const ULONG uniqueness;

private:
    /// Null for a face that GDI cannot scale.
    const OUTLINETEXTMETRICW* Select(LONG height, Bytes& buffer);
    Bytes Table(DWORD tag, DWORD limit = GDI_ERROR) const;
    void Describe(const OUTLINETEXTMETRICW& outline);
    void FindIndex();

    LOGFONTW description_;
    OwnedFont font_;
    OwnedDc dc_;
    Bytes metrics_;
    Bytes file_;
    std::map<WORD, int> advances_;
    ULONG glyphCount_ = 0;
    ULONG index_ = 1;
    FLONG kind_ = 0;
};

} // namespace kt::host
