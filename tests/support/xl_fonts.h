// The font memory of the small PCL XL printer. It shares no code with the driver's TrueType reader.
#pragma once

#include "host/engine/path.h"
#include "host/show/xl_reader.h"
#include "host/system/error.h"

#include <map>

namespace kt::test {

/// Stops the printer.
inline void Expect(bool condition, const char* what)
{
    if (!condition) throw host::Error(what);
}

/// Outlives the pages of a job. Throws at what a printer would stop at: a header or a character that does not add
/// up, a name that is taken or unknown, a composite glyph without its components.
class XlFonts {
public:
    struct Font {
        bool scalable = false;
        Bytes header;
        std::map<std::string, Bytes> tables; ///< of a scalable font
        std::map<int, Bytes> characters;

        /// Adds a scalable character. `toPage` takes an em of 1, with y running up, to pixels.
        void AddOutline(host::Outline& outline, int code, const host::Transform& toPage) const;

        /// The pixels of a bitmap character, from the cursor.
        std::vector<POINTL> InkOf(int code) const;
    };

    /// Does nothing for an operator that is not about downloads.
    void Run(const host::XlCommand& command);

    /// Null for a font that is built in, which is one whose name has no number. Throws for any other that is missing.
    const Font* Find(const std::string& name) const;

    size_t Count() const { return fonts_.size(); }

private:
    std::map<std::string, Font> fonts_;
    Font* open_ = nullptr;
};

std::string FontNameOf(const host::XlCommand& command);

} // namespace kt::test
