// The table of font substitutions while the user edits it.
#pragma once

#include "common/jobs/font_substitutions.h"

namespace kt::sheets {

/// Every TrueType face on this computer, without a substitute. A face that has several character sets may come twice.
std::vector<FontSubstitution> EnumTrueTypeFonts(HDC dc);

class FontTable {
public:
    /// `stored` is what the user's file holds.
    FontTable(std::vector<FontSubstitution> installed, std::vector<std::string> deviceFonts,
              const std::vector<FontSubstitution>& stored);

    /// Both are sorted by name. Each installed face is there once.
    std::span<FontSubstitution> Faces() { return faces_; }
    std::span<const std::string> DeviceFonts() const { return deviceFonts_; }

    /// Leaves a substitute only to the faces that are named like a device font, and forgets the absent faces.
    void RestoreDefaults();

    /// What differs from the defaults, and what the file said about faces that are not installed now.
    std::vector<FontSubstitution> RecordsToStore() const;

private:
    bool IsDeviceFont(const std::string& name) const;
    /// The device font of the face's own name, or none.
    std::string NamesakeOf(const FontSubstitution& face) const;
    FontSubstitution* Find(const std::string& name);

    std::vector<std::string> deviceFonts_;
    std::vector<FontSubstitution> faces_;
    std::vector<FontSubstitution> absentFaces_;
};

} // namespace kt::sheets
