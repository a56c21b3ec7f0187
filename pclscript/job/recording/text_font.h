// The engine's font as a recorded page asks for it: a logical font that is upright, and a world transform for the rest.
#pragma once

#include "common/base/bytes.h"
#include "common/system/ddi.h"

#include <deque>
#include <optional>
#include <string>

namespace kt::render {

/// The character sets that have been picked for faces with a simulated style. It forgets the oldest of too many.
class FaceNameCache {
public:
    struct Key {
        std::wstring face;
        USHORT ownStyle;
        FLONG simulatedStyle;
    };

    std::optional<BYTE> Find(const Key& key) const;
    void Add(Key key, BYTE charSet);

private:
    std::deque<std::pair<Key, BYTE>> entries_;
};

std::wstring FamilyNameOf(const IFIMETRICS& metrics);

/// The character sets that the font supports; empty when it does not list them.
ByteSpan CharSetsOf(const IFIMETRICS& metrics);

/// What makes GDI choose this font again, at its height, under the name `face`.
LOGFONTW DescribeFont(const FONTOBJ& font, XFORMOBJ& transform, const IFIMETRICS& metrics, const std::wstring& face,
                      FaceNameCache& charSets);

/// Turns, mirrors and widens text as the font's transform does. A slant is left out: that is the font's own italic.
struct TextTransform {
    double xScale = 1;
    XFORM world = {1, 0, 0, 1, 0, 0};
};

TextTransform ComputeTextTransform(XFORMOBJ& transform);

} // namespace kt::render
