/*
 * Keeps the fonts downloaded to the printer in slots of shared pointers, while an engine font
 * carries in `pvConsumer` weak pointers to what was downloaded for it. A lookup can join a further
 * engine font to outlines that are already there; an insertion first vacates the slot that will be
 * missed least. Vacating a slot sends RemoveFont and lets go of the record, after which the weak
 * pointers expire by themselves. DrvDestroyFont takes the engine's font off the lists and removes
 * a download whose list has become empty.
 */
#include "pclscript/render/text/font_slots.h"

#include "common/base/guard.h"
#include "common/base/strings.h"
#include "pclscript/render/pdev.h"
#include "pclscript/render/xl/commands.h"

#include <tuple>

namespace kt::render {
namespace {

/// What we leave in the `pvConsumer` of an engine's font, so that DrvDestroyFont finds what was downloaded for it.
struct FontClaim {
    static constexpr uint32_t kSignature = FourCc("szak");

    uint32_t signature = kSignature;
    std::weak_ptr<DOWNLOADED_FONT> outlines;
    std::weak_ptr<DOWNLOADED_FONT> bitmaps; ///< A font has both when some of its outlines are damaged.
};

// Null both for an empty `pvConsumer` and for one that does not begin with our signature.
FontClaim* ClaimOf(const FONTOBJ& font)
{
    auto* claim = static_cast<FontClaim*>(font.pvConsumer);
    return claim && claim->signature == FontClaim::kSignature ? claim : nullptr;
}

void AddRealization(const FontSlot& downloaded, FONTOBJ& font)
{
    // The claim is made at the first download and reused for the other form. DestroyFont deletes
    // it.
    if (!ClaimOf(font)) font.pvConsumer = new FontClaim;
    FontClaim& claim = *ClaimOf(font);
    (downloaded->form == FontForm::Outlines ? claim.outlines : claim.bitmaps) = downloaded;
    downloaded->realizations.push_back(font.iUniq);
}

bool Serves(const DOWNLOADED_FONT& downloaded, const FONTOBJ& font)
{
    return std::ranges::count(downloaded.realizations, font.iUniq) > 0;
}

bool CanAlsoServe(const DOWNLOADED_FONT& downloaded, const FONTOBJ& font)
{
    constexpr size_t kMostRealizations = 30;
    // The limit keeps the list short: a font with 29 realizations takes one more, and one with 30
    // is passed over.
    return downloaded.form == FontForm::Outlines && downloaded.fileId == font.iTTUniq &&
           downloaded.faceInFile == font.iFace && downloaded.realizations.size() < kMostRealizations;
}

bool HasThirtySlots(const PDEV& pdev)
{
    return Has(pdev.deviceFontFlags, DeviceFontFlags::ThirtySlots);
}

/// A free slot comes first; then the font unused for longest, the one with most glyphs, the oldest.
bool IsMissedLess(const FontSlot& a, const FontSlot& b)
{
    // Two free slots must compare as equal, or this would not be a strict ordering for
    // min_element.
    if (!a || !b) return !a && b;
    // The glyph counts are swapped between the sides so that the larger one sorts first: of two
    // fonts last used on page 4, with 200 and 50 glyphs, the one with 200 goes.
    return std::tie(a->lastUsedPage, b->glyphsDownloaded, a->number) <
           std::tie(b->lastUsedPage, a->glyphsDownloaded, b->number);
}

void Vacate(PDEV& pdev, FontSlot& slot)
{
    // The slot is already empty when the command is written; the local pointer keeps the name
    // alive until then.
    if (const FontSlot font = std::exchange(slot, nullptr))
        XlCommands().UByteArray(Attribute::FontName, TextBytes(font->name)).Do(Operator::RemoveFont).WriteTo(pdev);
}

void RemoveFontsIf(PDEV& pdev, auto unwanted)
{
    for (FontSlot& slot : pdev.fontSlots)
        if (slot && unwanted(*slot)) Vacate(pdev, slot);
}

void DestroyFont(FONTOBJ& font)
{
    // Owns the claim from here on, so it is deleted on each way out.
    const std::unique_ptr<FontClaim> claim(ClaimOf(font));
    if (!claim) return;
    font.pvConsumer = nullptr;
    // The locked pointers keep the records alive through the loop, even after RemoveFont has
    // emptied their slot. An expired one gives null.
    for (const FontSlot& downloaded : {claim->outlines.lock(), claim->bitmaps.lock()}) {
        if (!downloaded) continue;
        std::erase(downloaded->realizations, font.iUniq);
        if (!downloaded->realizations.empty()) continue;

        // The engine lends a surface for one call only, so the last drawing's is not there to be asked about.
        SetAbortCheckSurface(*downloaded->owner, nullptr);
        RemoveFont(*downloaded);
    }
}

} // namespace

DOWNLOADED_FONT* FindDownloadedFont(PDEV& pdev, FONTOBJ& font, FontForm form)
{
    // All slots are searched for a font that already lists this realization before any font is
    // joined; otherwise an earlier slot with the same face could gain a second entry for it.
    for (const auto fits : {Serves, CanAlsoServe}) {
        for (const FontSlot& slot : pdev.fontSlots) {
            if (!slot || slot->form != form || !fits(*slot, font)) continue;
            if (!Serves(*slot, font)) AddRealization(slot, font);
            slot->lastUsedPage = pdev.document.pageCount;
            return slot.get();
        }
    }
    return nullptr;
}

FontSlot NewDownloadedFont(PDEV& pdev, const FONTOBJ& font, FontForm form, std::wstring_view faceName)
{
    constexpr size_t kLongestFaceName = 32;
    const uint16_t number = pdev.nextFontNumber++;
    // "Arial" with number 7 becomes "NArial:7". The number keeps two downloads of one face apart.
    const std::string name =
        'N' + std::string(CutAnsi(ToAnsi(faceName), kLongestFaceName)) + ':' + std::to_string(number);
    return FontSlot(new DOWNLOADED_FONT{&pdev, form, font.iTTUniq, font.iFace, number, name});
}

DOWNLOADED_FONT& InsertDownloadedFont(PDEV& pdev, FONTOBJ& font, FontSlot downloaded)
{
    constexpr size_t kFewSlots = 3;
    AddRealization(downloaded, font);
    downloaded->lastUsedPage = pdev.document.pageCount;

    // Without the flag the search sees the first three slots alone, so the others stay empty.
    const auto slots = std::span(pdev.fontSlots).first(HasThirtySlots(pdev) ? pdev.fontSlots.size() : kFewSlots);
    FontSlot& slot = *std::ranges::min_element(slots, IsMissedLess);
    Vacate(pdev, slot);
    slot = std::move(downloaded);
    return *slot;
}

void RemoveFont(DOWNLOADED_FONT& font)
{
    // The reference is dead after this unless the caller holds a FontSlot of its own, as
    // DestroyFont does.
    RemoveFontsIf(*font.owner, [unwanted = &font](const DOWNLOADED_FONT& other) { return &other == unwanted; });
}

void ForgetFonts(PDEV& pdev) noexcept
{
    pdev.fontSlots = {};
}

void MoveFonts(PDEV& old, PDEV& next)
{
    next.nextFontNumber = old.nextFontNumber;
    next.fontSlots = std::exchange(old.fontSlots, {});
    // DestroyFont and RemoveFont reach the slots through `owner`, which would still point to the
    // old PDEV.
    for (const FontSlot& slot : next.fontSlots)
        if (slot) slot->owner = &next;
}

void RemovePageFonts(PDEV& pdev)
{
    if (HasThirtySlots(pdev))
        RemoveFontsIf(pdev, [](const DOWNLOADED_FONT& font) { return font.form == FontForm::Bitmaps; });
}

void AgeFonts(PDEV& pdev)
{
    constexpr uint32_t kIdlePages = 2, kManyGlyphs = 256, kManyBytes = 150 * 1024;
    const uint32_t page = pdev.document.pageCount;
    // Also keeps the subtraction below from wrapping: on page 1 it would give a huge number, and
    // all fonts would count as idle. On page 5 the fonts last used on page 3 or before go.
    if (page <= kIdlePages) return;
    RemoveFontsIf(pdev, [&](const DOWNLOADED_FONT& font) {
        return font.lastUsedPage <= page - kIdlePages || font.glyphsDownloaded >= kManyGlyphs ||
               font.bytesDownloaded >= kManyBytes;
    });
}

void RemoveAllFonts(PDEV& pdev)
{
    for (FontSlot& slot : pdev.fontSlots)
        Vacate(pdev, slot);
}

} // namespace kt::render

VOID APIENTRY DrvDestroyFont(FONTOBJ* font)
{
    if (font) kt::Guarded([&] { kt::render::DestroyFont(*font); });
}
