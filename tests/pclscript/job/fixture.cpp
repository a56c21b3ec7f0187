#include "tests/pclscript/job/fixture.h"

#include "common/byte_reader.h"
#include "common/files.h"
#include "common/format.h"

#include <doctest.h>

namespace kt::test {
namespace {

std::string Describe(char letter, ByteReader parameters)
{
    if (letter == 'g') {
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

} // namespace

const InstalledPrinter& BarePrinter()
{
    static const InstalledPrinter& printer = *new InstalledPrinter(TextBytes("not a model"));
    return printer;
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
    settings.dmPaperSize = DMPAPER_USER;
    settings.dmPaperWidth = 320;
    settings.dmPaperLength = 400;
    return settings;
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

Transcript::Transcript(const Bytes& job)
{
    for (ByteReader rest(job); !rest.AtEnd();) {
        const std::string_view text = AsText(rest.Rest());
        if (text.starts_with("\x1B%-12345X")) {
            rest.Skip(9);
        } else if (text.starts_with("\x1B'1") || text.starts_with(std::string_view("\x1B\0\0", 3))) {
            rest.Skip(3);
        } else if (text.starts_with("@PJL ")) {
            pjl.emplace_back(AsText(rest.Span(text.find('\n') + 1)).substr(5));
        } else {
            REQUIRE(rest.U8() == 0x1B);
            ByteReader command = rest.Take(rest.U16());
            const char letter = command.U8();
            commands.push_back(Describe(letter, command));
            if (letter == 'g') images.emplace_back();
            if (letter == 'h')
                images.back().insert(images.back().end(), command.Rest().begin() + 1, command.Rest().end());
        }
    }
}

std::string Transcript::Only(std::string_view letters) const
{
    std::string chosen;
    for (const std::string& command : commands)
        if (letters.find(command[0]) != letters.npos) chosen += (chosen.empty() ? "" : " ") + command;
    return chosen;
}

ChangedDriverFile::ChangedDriverFile(std::wstring_view name, std::optional<std::string> contents)
    : path_(InstalledPrinter::File(name)), original_(ReadWholeFile(path_))
{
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
