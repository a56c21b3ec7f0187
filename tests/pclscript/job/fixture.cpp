/*
 * Builds the printers, settings and printed jobs that the job tests compare against. A test takes
 * one of the settings functions, alters the copy with helpers such as MakeTwoSided, and passes it
 * to PrintMarks, which prints one page into a captured spool and parses the bytes into a
 * Transcript. Transcript::Only then turns chosen commands into short text through Describe. The
 * two printers are shared by all callers in the process, while settings are returned by value.
 */
#include "tests/pclscript/job/fixture.h"

#include "common/base/byte_reader.h"
#include "common/base/format.h"
#include "common/system/files.h"
#include "tests/support/printing.h"

#include <doctest.h>

namespace kt::test {
namespace {

std::string Describe(char letter, ByteReader parameters)
{
    if (letter == 'g') {
        // The width is read in a statement of its own because both reads advance the reader, and
        // the order in which call arguments are evaluated is unspecified.
        const int width = parameters.U16();
        return Format("g%dx%d", width, parameters.U16());
    }
    if (letter == 's') return Format("s%d,%d", parameters.Rest()[0], parameters.Rest()[1]);
    if (letter == 'h' || parameters.Left() == 1) return Format("%c%d", letter, parameters.U8());
    if (parameters.Left() == 2) return Format("%c%d", letter, parameters.U16());
    std::string text(AsText(parameters.Rest()));
    std::ranges::replace(text, '\0', '.');
    return letter + text;
}

DRIVER_DEVMODE OnSmallPaper(DRIVER_DEVMODE settings)
{
    settings.dmPaperSize = DMPAPER_USER;
    settings.dmPaperWidth = 320;
    settings.dmPaperLength = 400;
    return settings;
}

} // namespace

const InstalledPrinter& BarePrinter()
{
    // Never deleted, so no destructor runs at exit while other static objects are being torn down.
    static const InstalledPrinter& printer = *new InstalledPrinter(TextBytes("not a model"));
    return printer;
}

const InstalledPrinter& SamplePrinter()
{
    static const InstalledPrinter& printer = *new InstalledPrinter;
    return printer;
}

DRIVER_DEVMODE SampleSettings()
{
    static const DRIVER_DEVMODE defaults = Settings(SamplePrinter());
    return OnSmallPaper(defaults);
}

DRIVER_DEVMODE PlainSettings()
{
    DRIVER_DEVMODE settings = BlankDevmode();
    settings.pdSignature = kDevmodeSignature;
    settings.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    settings.dmPaperSize = DMPAPER_LETTER;
    settings.pdCapsA = CapsA::HostCollate | CapsA::BindingMargin;
    return settings;
}

DRIVER_DEVMODE SmallRasterSettings()
{
    DRIVER_DEVMODE settings = PlainSettings();
    settings.pdCapsB = CapsB::RasterMode;
    settings.pdRasterMode = 1;
    return OnSmallPaper(settings);
}

void MakeTwoSided(DRIVER_DEVMODE& settings, short edge)
{
    settings.dmFields |= DM_DUPLEX;
    settings.dmDuplex = edge;
}

void AskForCopies(DRIVER_DEVMODE& settings, short copies, bool collated)
{
    settings.dmFields |= DM_COPIES | DM_COLLATE;
    settings.dmCopies = copies;
    settings.dmCollate = collated;
}

std::string Transcript::Only(std::string_view letters) const
{
    std::string chosen;
    for (const host::DeviceCommand& command : All<host::DeviceCommand>())
        if (letters.find(command.letter) != letters.npos)
            chosen += (chosen.empty() ? "" : " ") + Describe(command.letter, ByteReader(command.parameters));
    return chosen;
}

Transcript PrintMarks(const InstalledPrinter& printer, const DRIVER_DEVMODE& settings, std::vector<Mark> marks)
{
    CapturedSpool spool;
    DdiDc dc(printer, settings);
    // The && stops at the first step that fails, and the REQUIRE then ends the test before a
    // partial job is parsed.
    REQUIRE((dc.StartDoc() && dc.Page(marks) && dc.EndDoc()));
    return Transcript(spool.Take());
}

ChangedDriverFile::ChangedDriverFile(std::wstring_view name, std::optional<std::string> contents)
    : path_(InstalledPrinter::File(name)), original_(ReadWholeFile(path_))
{
    // No value deletes the file, while an empty string leaves an empty one. The old contents were
    // already read in the initializer list, so the destructor can put them back.
    REQUIRE(bool(contents ? ReplaceWholeFile(path_, TextBytes(*contents)) : DeleteFileW(path_.c_str())));
}

ChangedDriverFile::~ChangedDriverFile()
{
    if (original_)
        ReplaceWholeFile(path_, *original_);
    else
        DeleteFileW(path_.c_str());
}

} // namespace kt::test
