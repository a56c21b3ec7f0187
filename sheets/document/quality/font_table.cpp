#include "sheets/document/quality/font_table.h"

#include "common/base/guard.h"
#include "common/base/strings.h"

namespace kt::sheets {
namespace {

/// The faces of one family; without a family, one face of each.
std::vector<ENUMLOGFONTW> EnumTrueType(HDC dc, const wchar_t* family)
{
    std::vector<ENUMLOGFONTW> fonts;
    const auto collect = [](const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM list) CALLBACK -> int {
        return Guarded(false, [&] {
            if (type & TRUETYPE_FONTTYPE)
                reinterpret_cast<decltype(fonts)*>(list)->push_back(*reinterpret_cast<const ENUMLOGFONTW*>(font));
            return true;
        });
    };
    EnumFontFamiliesW(dc, family, collect, reinterpret_cast<LPARAM>(&fonts));
    return fonts;
}

FontSubstitution DescribeFace(const ENUMLOGFONTW& face)
{
    const LOGFONTW& font = face.elfLogFont;
    return {.trueTypeFace = std::string(CutAnsi(ToAnsi(FieldText(face.elfFullName)), kLongestFontName)),
            .weight = font.lfWeight,
            .italic = font.lfItalic != 0,
            .substitutable = font.lfCharSet == ANSI_CHARSET || font.lfCharSet == SYMBOL_CHARSET};
}

bool SortsBefore(const std::string& one, const std::string& other)
{
    return lstrcmpiA(one.c_str(), other.c_str()) < 0;
}

} // namespace

std::vector<FontSubstitution> EnumTrueTypeFonts(HDC dc)
{
    std::vector<FontSubstitution> fonts;
    for (const ENUMLOGFONTW& family : EnumTrueType(dc, nullptr)) {
        std::vector<ENUMLOGFONTW> faces = EnumTrueType(dc, family.elfLogFont.lfFaceName);
        if (faces.empty()) faces = EnumTrueType(dc, std::wstring(FieldText(family.elfFullName)).c_str());
        std::ranges::transform(faces, std::back_inserter(fonts), DescribeFace);
    }
    return fonts;
}

FontTable::FontTable(std::vector<FontSubstitution> installed, std::vector<std::string> deviceFonts,
                     const std::vector<FontSubstitution>& stored)
    : deviceFonts_(std::move(deviceFonts))
{
    std::ranges::stable_sort(deviceFonts_, SortsBefore);
    std::ranges::stable_sort(installed, SortsBefore, &FontSubstitution::trueTypeFace);
    for (const FontSubstitution& face : installed) {
        if (FontSubstitution* twin = Find(face.trueTypeFace)) {
            if (!twin->substitutable) *twin = face;
        } else if (!face.trueTypeFace.empty()) {
            faces_.push_back(face);
        }
    }
    RestoreDefaults();

    for (const FontSubstitution& record : stored) {
        if (FontSubstitution* face = Find(record.trueTypeFace)) {
            if (face->substitutable) face->deviceFont = record.deviceFont;
        } else if (IsDeviceFont(record.deviceFont)) {
            absentFaces_.push_back(record);
        }
    }
}

void FontTable::RestoreDefaults()
{
    uint32_t position = 0;
    for (FontSubstitution& face : faces_) {
        face.position = position++;
        face.deviceFont = face.substitutable ? NamesakeOf(face) : "";
    }
    absentFaces_.clear();
}

std::vector<FontSubstitution> FontTable::RecordsToStore() const
{
    std::vector<FontSubstitution> records;
    std::ranges::copy_if(faces_, std::back_inserter(records),
                         [this](const FontSubstitution& face) { return face.deviceFont != NamesakeOf(face); });
    records.insert(records.end(), absentFaces_.begin(), absentFaces_.end());
    return records;
}

bool FontTable::IsDeviceFont(const std::string& name) const
{
    return !name.empty() && std::ranges::find(deviceFonts_, name) != deviceFonts_.end();
}

std::string FontTable::NamesakeOf(const FontSubstitution& face) const
{
    return IsDeviceFont(face.trueTypeFace) ? face.trueTypeFace : "";
}

FontSubstitution* FontTable::Find(const std::string& name)
{
    const auto face = std::ranges::find(faces_, name, &FontSubstitution::trueTypeFace);
    return face == faces_.end() ? nullptr : &*face;
}

} // namespace kt::sheets
