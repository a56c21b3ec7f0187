/*
 * Checks what the driver tells applications and the spooler about a printer. Capabilities are
 * asked for through GDI, while the question whether a job may print goes straight to the driver's
 * DevQueryPrintEx. Each test case makes its own FrontPrinter, and changes to the sample model have
 * to be made before that. Tray records count only after they are saved through the printer's
 * handle. The last case tests how the text of an objection is put together and fitted into the
 * caller's buffer.
 */
#include "common/interfaces/query_message.h"
#include "common/model/model_query.h"
#include "sheets/core/form_tray_table.h"
#include "tests/pclui/front_printer.h"

#include <array>

using namespace kt;
using namespace kt::test;

namespace {

int Ask(const FrontPrinter& printer, WORD capability, void* output = nullptr, const DEVMODEW* dm = nullptr)
{
    return DeviceCapabilitiesW(printer.Name().c_str(), nullptr, capability, static_cast<wchar_t*>(output), dm);
}

template <class Entry>
std::vector<Entry> List(const FrontPrinter& printer, WORD capability)
{
    // The first call gets the count and the second fills the list, as DeviceCapabilitiesW is never
    // told the size of the buffer. Entry must therefore be as large as one item of the capability.
    // An answer of -1 turns into a huge size, and the vector throws.
    std::vector<Entry> entries(Ask(printer, capability));
    CHECK(Ask(printer, capability, entries.data()) == std::ssize(entries));
    return entries;
}

template <size_t kLength>
std::vector<std::wstring> Names(const FrontPrinter& printer, WORD capability)
{
    std::vector<std::wstring> names;
    for (const auto& name : List<std::array<wchar_t, kLength>>(printer, capability))
        names.push_back(name.data());
    return names;
}

/// Empty when the job may print.
std::wstring Objection(const FrontPrinter& printer, DRIVER_DEVMODE dm)
{
    wchar_t message[200] = {};
    DEVQUERYPRINT_INFO query{sizeof query, 1, printer.Handle(), &dm, message, std::size(message)};
    const bool ready = printer.Entry<decltype(DevQueryPrintEx)>("DevQueryPrintEx")(&query);
    CHECK(query.pDevMode == &dm);
    // cchNeeded includes the terminating null. The comparison holds only for messages that fit
    // into the 200 characters.
    CHECK(query.cchNeeded == (ready ? 0 : wcslen(message) + 1));
    return message;
}

} // namespace

TEST_CASE("DeviceCapabilities describes the sample model")
{
    const FrontPrinter printer;
    // The public 220 and the private 1100 bytes make up a whole DEVMODE of 1320. Memory is in
    // kilobytes, the extent in tenths of a millimetre with the width in the low word, and -1
    // refuses a capability.
    const std::pair<WORD, int> numbers[] = {{DC_SIZE, 220},
                                            {DC_EXTRA, 1100},
                                            {DC_VERSION, 0x401},
                                            {DC_DRIVER, 0x400},
                                            {DC_DUPLEX, 1},
                                            {DC_STAPLE, 0},
                                            {DC_PRINTERMEM, 64 * 1024},
                                            {DC_ORIENTATION, 90},
                                            {DC_COLLATE, 1},
                                            {0, -1},
                                            {DC_FILEDEPENDENCIES, -1},
                                            {36, -1},
                                            {DC_TRUETYPE, DCTT_SUBDEV | DCTT_DOWNLOAD | DCTT_BITMAP},
                                            {DC_MAXEXTENT, MAKELONG(2970, 12000)}};
    for (const auto& [capability, answer] : numbers)
        CHECK_MESSAGE(Ask(printer, capability) == answer, capability);

    CHECK(List<WORD>(printer, DC_PAPERS) == std::vector<WORD>{DMPAPER_LETTER, DMPAPER_LEGAL, DMPAPER_A3, DMPAPER_A4,
                                                              DMPAPER_A5, DMPAPER_B5, DMPAPER_ENV_10, DMPAPER_USER});
    // The paper lists share one order: index 3 is DMPAPER_A4 above, 297 mm long here and named A4
    // below.
    CHECK(List<POINT>(printer, DC_PAPERSIZE).at(3).y == 2970);
    CHECK(Names<64>(printer, DC_PAPERNAMES).at(3) == L"A4");
    CHECK(List<WORD>(printer, DC_BINS) == std::vector<WORD>{DMBIN_AUTO, DMBIN_UPPER, DMBIN_LOWER, DMBIN_MANUAL});
    CHECK(Names<24>(printer, DC_BINNAMES).at(2) == L"Tray 2");
    CHECK(List<DWORD>(printer, DC_MEDIATYPES).at(1) == models::kThickMedia);
    CHECK(Names<64>(printer, DC_MEDIATYPENAMES).at(2) == L"Transparency");
    CHECK(Names<64>(printer, DC_MEDIAREADY).size() == 1);
    CHECK(List<POINT>(printer, DC_ENUMRESOLUTIONS).at(1).x == 600);
    CHECK(List<DWORD>(printer, DC_NUP) == std::vector<DWORD>{1, 2, 4, 6, 8, 9, 16});

    wchar_t personality[32] = L"unwritten";
    CHECK(Ask(printer, DC_PERSONALITY, personality) == 1);
    CHECK(personality == ToWide(QueryText(printer.Binding(), ModelInfo::Product, TextMode::Personality)));

    DRIVER_DEVMODE turned = printer.Settings();
    turned.pdFeature7 = 1;
    CHECK(Ask(printer, DC_ORIENTATION, nullptr, &turned) == 270);
}

TEST_CASE("A model without a personality leaves the caller's text alone")
{
    models::Model model = models::SampleModel();
    model.personality.clear();
    const FrontPrinter printer(model);
    wchar_t personality[32] = L"unwritten";
    // The answer is 1 although nothing is written, so the caller's buffer must hold valid text
    // beforehand.
    CHECK(Ask(printer, DC_PERSONALITY, personality) == 1);
    CHECK(std::wstring_view(personality) == L"unwritten");
}

TEST_CASE("A job waits while no tray is said to hold its paper")
{
    models::Model model = models::SampleModel();
    model.sources->rows[1].traits.uses |= FeedUses::NotAutomatic;
    const FrontPrinter printer(model);
    const auto objection = [&, settings = printer.Settings()](short source, short paper) {
        DRIVER_DEVMODE dm = settings;
        dm.dmDefaultSource = source;
        dm.dmPaperSize = paper;
        return Objection(printer, dm);
    };
    CHECK(objection(DMBIN_AUTO, DMPAPER_A3) == L"");

    sheets::CFormTrayTable trays(printer.Handle());
    trays.SetRecord({.source = DMBIN_MANUAL});
    // Tray 1 now holds plain A4. The manual source is recorded without a paper and accepts any
    // when it is named, but does not help the automatic choice. Tray 2 has no record and counts as
    // absent.
    trays.SetRecord({.source = DMBIN_UPPER, .paper = DMPAPER_A4, .media = DMMEDIA_STANDARD});
    REQUIRE(trays.Save());
    CHECK(objection(DMBIN_AUTO, DMPAPER_A4) == L"");
    CHECK(objection(DMBIN_MANUAL, DMPAPER_A3) == L"");
    CHECK(objection(DMBIN_AUTO, DMPAPER_A3) == L"No tray is loaded with A3 (Plain paper).");
    CHECK(objection(DMBIN_LOWER, DMPAPER_A4) == L"The printer does not have this paper source: Tray 2.");
    CHECK(objection(DMBIN_UPPER, DMPAPER_A3) == L"A3 (Plain paper) is not loaded in Tray 1.");
}

TEST_CASE("The reason for holding a job is formatted and cut safely")
{
    const FrontPrinter printer;
    // 255 becomes FF. The unknown %q leaves its q and uses up no argument, the second %s finds
    // none left and gives nothing, and the single % at the end is dropped.
    CHECK(FormatQueryMessage(printer.front.get(), L"%! %X %d%% %c%q %s %s%", {100, 255, -1, 'c', L"text"}) ==
          L"Error FF -1% cq text ");

    // The outer characters are guards. With a size of 0 nothing may change; with 4, only buffer[1]
    // to buffer[4] do, taking Inv and a null. cchNeeded still reports the uncut text, 18
    // characters and the null.
    wchar_t buffer[] = L"######";
    DEVQUERYPRINT_INFO query{.pszErrorStr = buffer + 1};
    SetQueryMessage(query, L"Invalid resolution");
    CHECK(buffer == std::wstring(L"######"));
    query.cchErrorStr = 4;
    SetQueryMessage(query, L"Invalid resolution");
    CHECK(std::wstring(buffer, 6) == std::wstring(L"#Inv\0#", 6));
    CHECK(query.cchNeeded == 19);
}
