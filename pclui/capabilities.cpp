// DeviceCapabilities. The answers are the interface library's lists, or fields of the merged DEVMODE.
#include "common/base/guard.h"
#include "common/system/spooler.h"
#include "pclui/forms.h"

#include <algorithm>
#include <array>
#include <functional>

namespace kt::front {
namespace {

// Read as a signed number this is -1, the value by which DeviceCapabilities reports a failure or
// an unsupported capability.
constexpr DWORD kNoAnswer = GDI_ERROR;
constexpr size_t kPersonalityLength = 32;
constexpr DWORD kTurnedLandscape = 270;

// What an answer function has to go by. A null `output` asks a list for its count only, and a null
// `devmode` stands for the printer's own settings. The pointers are borrowed from the call and are
// not kept after it.
struct Question {
    DriverModules modules;
    const wchar_t* deviceName;
    void* output;
    const DEVMODEW* devmode;
};

/// The number of items in a list. With an output buffer, writes there what `entryOf` makes of each.
template <class Item, PrinterInfoList kList, auto entryOf>
DWORD AnswerList(const Question& question)
{
    // The count is worked out from the bytes the list needs, not from `count`: 12 bytes of 4-byte
    // items are 3 entries. A failed query answers 0, an empty list, rather than `kNoAnswer`.
    if (!question.output) {
        DWORD bytes = 0;
        DWORD count = 0;
        return question.modules.Enumerate(kList, nullptr, &bytes, &count) == ERROR_SUCCESS ? bytes / sizeof(Item) : 0;
    }
    using Entry = std::remove_cvref_t<std::invoke_result_t<decltype(entryOf), const Item&>>;
    // The interface passes no buffer length; the caller sizes the buffer from an earlier call
    // without one. Entries are written close together, so the type that `entryOf` returns must
    // have exactly the size Windows expects for the capability.
    const auto items = EnumModelInfo<Item>(question.modules, kList);
    std::ranges::transform(items, static_cast<Entry*>(question.output), entryOf);
    return items.size();
}

/// The names of the lists are as long as those that Windows expects.
constexpr auto kNameOf = [](const auto& item) { return std::to_array(item.name); };
constexpr auto kSizeOf = [](const MYPRINTER_PAPER_INFO& paper) { return POINT{paper.width, paper.length}; };
// POINT has the two LONGs that DC_ENUMRESOLUTIONS wants for each entry. Only the low 16 bits
// count, so 0x00010258 is answered as 600.
constexpr auto kDotsOf = [](const MYPRINTER_RESOLUTION_INFO& dpi) { return POINT{LOWORD(dpi.x), LOWORD(dpi.y)}; };
constexpr auto kPagesOf = [](uint32_t pages) { return DWORD{LOWORD(pages)}; };

/// One value of the capability block, or `kFailure` when the model does not give it.
template <PrinterCaps kCapability, uint32_t MYPRINTER_CAPS_INFO::*kValue, DWORD kFailure>
DWORD AnswerValue(const Question& question)
{
    // The block is both question and answer: `requested` names the value wanted, and `kValue` must
    // be the member that belongs to it, since nothing here checks the pair.
    MYPRINTER_CAPS_INFO block{.requested = kCapability};
    DWORD bytes = sizeof block;
    DWORD count = 0;
    const DWORD error = question.modules.Enumerate(PrinterInfoList::Capabilities, &block, &bytes, &count);
    return error == ERROR_SUCCESS ? block.*kValue : kFailure;
}

/// The caller's settings, or without them the printer's, merged into the defaults.
std::optional<DRIVER_DEVMODE> MergedSettings(const Question& question)
{
    // `printer` owns the memory its `pDevMode` points into, so it has to stay in scope until the
    // merge is over. If the printer cannot be queried, the null `question.devmode` is passed on
    // instead.
    const auto printer = question.devmode ? nullptr : GetPrinterInfo<PRINTER_INFO_2W>(question.modules.printer);
    DRIVER_DEVMODE merged;
    // The defaults must be in place before the settings are merged over them. If either step fails
    // there is no result, and the callers answer `kNoAnswer`.
    if (!QueryDefaultDevmode(question.modules, merged, question.deviceName) ||
        !ReviseDevmodeWithModel(question.modules, merged, printer ? printer->pDevMode : question.devmode))
        return std::nullopt;
    MatchFormToDevmode(question.modules, merged);
    return merged;
}

template <auto kField>
DWORD AnswerField(const Question& question)
{
    const auto settings = MergedSettings(question);
    // The first star opens the optional and `.*` then picks the member. Fields narrower than a
    // DWORD, such as `dmSize`, are widened on return.
    return settings ? *settings.*kField : kNoAnswer;
}

DWORD AnswerTrueType(const Question& question)
{
    const auto settings = MergedSettings(question);
    if (!settings) return kNoAnswer;
    // Without a TrueType option in the merged settings the answer is 0, no capability at all,
    // which differs from a failed merge.
    if (!(settings->dmFields & DM_TTOPTION)) return 0;

    const auto support = EnumModelInfo<DEVICE_FONT_SUPPORT>(question.modules, PrinterInfoList::DeviceFontInfo);
    // Only the first entry of the list is looked at. A model with none still gets DCTT_SUBDEV; one
    // that downloads outlines and takes glyph images gets 4 + 2 + 1 = 7.
    const DeviceFontFlags flags = support.empty() ? DeviceFontFlags::None : support.front().flags;
    DWORD answer = DCTT_SUBDEV;
    if (HasAny(flags, DeviceFontFlags::DownloadOutlines | DeviceFontFlags::DownloadBitmaps)) answer |= DCTT_DOWNLOAD;
    if (Has(flags, DeviceFontFlags::GlyphImages)) answer |= DCTT_BITMAP;
    return answer;
}

DWORD AnswerOrientation(const Question& question)
{
    const auto settings = MergedSettings(question);
    if (!settings) return kNoAnswer;
    const DWORD angle =
        AnswerValue<PrinterCaps::LandscapeRotation, &MYPRINTER_CAPS_INFO::landscapeRotation, 0>(question);
    // All three conditions must hold before the angle is replaced, so 90 becomes 270. An angle of
    // 0 stays 0 whatever the settings say.
    const bool turned = Has(settings->pdCapsA, CapsA::Rotate180) && Has(settings->pdCapsD, CapsD::Rotate180) &&
                        settings->pdFeature7 == 1;
    return angle != 0 && turned ? kTurnedLandscape : angle;
}

/// The caller's buffer keeps what it holds when the model names no personality.
DWORD AnswerPersonality(const Question& question)
{
    // A caller that asks for the count hears 1 without the model being queried, even if it turns
    // out to name no personality.
    if (!question.output) return 1;
    const std::string personality = QueryText(question.modules, ModelInfo::Product, TextMode::Personality);
    // The length counts wide characters, so the field takes 64 bytes of the caller's buffer.
    if (!personality.empty())
        SetField({static_cast<wchar_t*>(question.output), kPersonalityLength}, ToWide(personality));
    return 1;
}

// The answer templates all come down to this one signature, so the table can hold plain function
// pointers.
struct Capability {
    WORD id;
    DWORD (*answer)(const Question&);
};

using List = PrinterInfoList;
using Block = MYPRINTER_CAPS_INFO;

// Papers, sizes and names are drawn from the same list in the same order, so entry n of each
// describes the same paper. The last argument of AnswerValue decides how a failed query reads: 0
// for the first five, `kNoAnswer` for the rest.
constexpr Capability kCapabilities[] = {
    {DC_FIELDS, AnswerField<&DEVMODEW::dmFields>},
    {DC_SIZE, AnswerField<&DEVMODEW::dmSize>},
    {DC_EXTRA, AnswerField<&DEVMODEW::dmDriverExtra>},
    {DC_VERSION, AnswerField<&DEVMODEW::dmSpecVersion>},
    {DC_DRIVER, AnswerField<&DEVMODEW::dmDriverVersion>},
    {DC_TRUETYPE, AnswerTrueType},
    {DC_ORIENTATION, AnswerOrientation},
    {DC_PERSONALITY, AnswerPersonality},

    {DC_PAPERS, AnswerList<MYPRINTER_PAPER_INFO, List::Papers, &MYPRINTER_PAPER_INFO::id>},
    {DC_PAPERSIZE, AnswerList<MYPRINTER_PAPER_INFO, List::Papers, kSizeOf>},
    {DC_PAPERNAMES, AnswerList<MYPRINTER_PAPER_INFO, List::Papers, kNameOf>},
    {DC_MEDIAREADY, AnswerList<MYPRINTER_READY_PAPER, List::ReadyPapers, kNameOf>},
    {DC_MEDIATYPES, AnswerList<MYPRINTER_MEDIA_INFO, List::MediaTypes, &MYPRINTER_MEDIA_INFO::id>},
    {DC_MEDIATYPENAMES, AnswerList<MYPRINTER_MEDIA_INFO, List::MediaTypes, kNameOf>},
    {DC_BINS, AnswerList<MYPRINTER_BIN_INFO, List::Bins, &MYPRINTER_BIN_INFO::id>},
    {DC_BINNAMES, AnswerList<MYPRINTER_BIN_INFO, List::Bins, kNameOf>},
    {DC_ENUMRESOLUTIONS, AnswerList<MYPRINTER_RESOLUTION_INFO, List::Resolutions, kDotsOf>},
    {DC_NUP, AnswerList<uint32_t, List::PagesPerSheet, kPagesOf>},

    {DC_DUPLEX, AnswerValue<PrinterCaps::Duplex, &Block::duplex, 0>},
    {DC_COPIES, AnswerValue<PrinterCaps::Copies, &Block::maxCopies, 0>},
    {DC_COLORDEVICE, AnswerValue<PrinterCaps::Color, &Block::color, 0>},
    {DC_STAPLE, AnswerValue<PrinterCaps::Staple, &Block::staple, 0>},
    {DC_COLLATE, AnswerValue<PrinterCaps::Collate, &Block::collate, kNoAnswer>},
    {DC_PRINTERMEM, AnswerValue<PrinterCaps::Memory, &Block::memoryKb, kNoAnswer>},
    {DC_PRINTRATE, AnswerValue<PrinterCaps::PrintRate, &Block::printRate, kNoAnswer>},
    {DC_PRINTRATEUNIT, AnswerValue<PrinterCaps::PrintRateUnit, &Block::printRateUnit, kNoAnswer>},
    {DC_PRINTRATEPPM, AnswerValue<PrinterCaps::PagesPerMinute, &Block::pagesPerMinute, kNoAnswer>},
    {DC_MINEXTENT, AnswerValue<PrinterCaps::MinExtent, &Block::minExtent, kNoAnswer>},
    {DC_MAXEXTENT, AnswerValue<PrinterCaps::MaxExtent, &Block::maxExtent, kNoAnswer>},
};

} // namespace
} // namespace kt::front

using namespace kt;
using namespace kt::front;

DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, LPWSTR deviceName, WORD capability, void* output, DEVMODEW* devmode)
{
    // An unknown capability is answered here, before any printer is opened or module bound.
    const Capability* known = std::ranges::find(kCapabilities, capability, &Capability::id);
    if (known == std::end(kCapabilities)) return kNoAnswer;
    return Guarded(kNoAnswer, [&] {
        // Not every spooler opens the printer before it asks.
        const PrinterHandle opened = !printer && deviceName ? OpenPrinterNamed(deviceName) : nullptr;
        // A handle from the caller is used but not closed. One opened here belongs to `opened`,
        // which outlives the answer because the modules hold only the raw handle.
        return known->answer({BindDriverModules(printer ? printer : opened.get()), deviceName, output, devmode});
    });
}
