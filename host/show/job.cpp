/*
 * Parses a print job into a flat list of items and a list of pages, and describes the items as
 * text. JobParser takes turns between markers, PJL lines and streams; within a stream, device
 * commands and XL commands may alternate. Each device command is checked against kCommandKinds,
 * recorded, and then handed to Follow, which keeps track of the open page and image. The first
 * breach of order or length throws with the offset of the item.
 */
#include "host/show/job.h"

#include "common/base/format.h"
#include "host/system/error.h"

#include <utility>

namespace kt::host {
namespace {

using namespace std::string_view_literals;

constexpr char kEscape = '\x1B';
// The last literal needs its suffix: as a plain C string it would end at the first zero byte and
// match any escape.
constexpr std::string_view kExitLanguage = "\x1B%-12345X", kStreamStart = "\x1B'1", kStreamEnd = "\x1B\0\0"sv;

constexpr char kPageBegin = 'p', kPageEnd = 'q', kImageSize = 'g', kImageBlock = 'h';

/// The first parameter of an image block.
constexpr uint8_t kLastBlock = 1, kFirstBlock = 2;

enum class Parameters { None, Byte, Word, TwoBytes, TwoWords, Text, TextAndPassword, Block };

struct CommandKind {
    char letter;
    Parameters parameters;
    const char* meaning;
};

// The parser and the descriptions share this table. A letter missing here makes the whole job fail
// to parse, and the parameter kind fixes the length that is accepted.
constexpr CommandKind kCommandKinds[] = {
    {'c', Parameters::Byte, "job setup"},
    {'j', Parameters::Byte, "job setup"},
    {'d', Parameters::Byte, "job setup"},
    {'O', Parameters::Word, "copies"},
    {'s', Parameters::TwoBytes, "collated, copied by the device"},
    {'F', Parameters::Byte, "skip white pages"},
    {'u', Parameters::Byte, "2-sided"},
    {'v', Parameters::Byte, "binding margin"},
    {'R', Parameters::Byte, "2-sided option"},
    {'x', Parameters::Byte, "output bin"},
    {'L', Parameters::Byte, "staple"},
    {'G', Parameters::Byte, "punch"},
    {'K', Parameters::Byte, "order of copies"},
    {'H', Parameters::Text, "department code"},
    {'I', Parameters::Text, "mailbox"},
    {'N', Parameters::TextAndPassword, "box"},
    {'l', Parameters::Byte, "paper source"},
    {'a', Parameters::Word, "horizontal resolution"},
    {'b', Parameters::Word, "vertical resolution"},
    {'m', Parameters::Byte, "page shape"},
    {'M', Parameters::Byte, "landscape"},
    {'k', Parameters::Byte, "paper size"},
    {'E', Parameters::Byte, "media type"},
    {'C', Parameters::None, "copy set begins"},
    {'D', Parameters::None, "copy set ends"},
    {kPageBegin, Parameters::None, "page begins"},
    {kPageEnd, Parameters::None, "page ends"},
    {kImageSize, Parameters::TwoWords, "image size"},
    {kImageBlock, Parameters::Block, "image data"},
};

constexpr size_t kTextSize = 8, kPasswordSize = 4;

const CommandKind* KindOf(char letter)
{
    const auto* kind = std::ranges::find(kCommandKinds, letter, &CommandKind::letter);
    return kind == std::end(kCommandKinds) ? nullptr : kind;
}

// `size` leaves out the command letter. A block needs at least its mode byte, which Follow and
// DescribeParameters read without a further check.
bool Fits(Parameters parameters, size_t size)
{
    switch (parameters) {
    case Parameters::None: return size == 0;
    case Parameters::Byte: return size == 1;
    case Parameters::Word:
    case Parameters::TwoBytes: return size == 2;
    case Parameters::TwoWords: return size == 4;
    case Parameters::Text: return size == kTextSize;
    case Parameters::TextAndPassword: return size == kTextSize + kPasswordSize;
    default: return size >= 1;
    }
}

class JobParser {
public:
    explicit JobParser(ByteSpan bytes) : input_(bytes) {}

    // To be called once, since the result is moved out of the parser.
    Job Parse()
    {
        Require(Accept(kExitLanguage, Marker::ExitLanguage), "a job begins by leaving the printer's language");
        while (!input_.AtEnd()) {
            if (Accept(kStreamStart, Marker::StreamStart))
                ReadStream();
            else if (!Accept(kExitLanguage, Marker::ExitLanguage))
                ReadPjlLine();
        }
        offset_ = input_.Position();
        // Looks at the whole input again from its start, so PJL lines after the last exit sequence
        // also count as a job cut short.
        Require(AsText(input_.At(0).Rest()).ends_with(kExitLanguage), "the job is cut short");
        return std::move(job_);
    }

private:
    void Require(bool condition, const char* complaint) const
    {
        if (!condition) throw Error(Format("offset %u: %s", offset_, complaint));
    }

    bool Accept(std::string_view bytes, Marker marker)
    {
        // Set even when the bytes do not match, because ReadPjlLine and ReadCommand report and
        // record the offset that the failed attempt left here.
        offset_ = input_.Position();
        if (!AsText(input_.Rest()).starts_with(bytes)) return false;
        input_.Skip(bytes.size());
        job_.items.push_back({offset_, marker});
        return true;
    }

    void ReadPjlLine()
    {
        const std::string_view rest = AsText(input_.Rest());
        // A line ends after its newline, or just before an escape, which stays in the input for
        // the next Accept. An escape at the very start gives an empty line, which is refused, so
        // the loop in Parse cannot stall.
        const size_t end = rest.find_first_of("\n\x1B");
        const std::string_view line = rest.substr(0, end < rest.size() && rest[end] == '\n' ? end + 1 : end);
        Require(line.starts_with("@PJL") || line == "\n" || line == "\r\n", "this is no PJL line");
        input_.Skip(line.size());
        job_.items.push_back({offset_, PjlLine(line)});
    }

    void ReadStream()
    {
        // The end mark has to be tried first. It looks like a command of length zero, which
        // ReadCommand would refuse for want of a letter.
        while (!Accept(kStreamEnd, Marker::StreamEnd)) {
            Require(!input_.AtEnd(), "the job is cut short");
            if (input_.Rest().front() == kEscape) {
                ReadCommand();
                continue;
            }
            for (XlCommand& command : ReadXlCommands(input_)) {
                // The page gets its copy before the command is moved into the items. Operators
                // outside a page appear in the items alone.
                if (pageOpen_) page_.operators.push_back(command);
                job_.items.push_back({command.offset, std::move(command)});
            }
        }
        // This covers an unfinished image too, for Follow lets no page end while one is open.
        Require(!pageOpen_, "the stream ends inside a page");
    }

    void ReadCommand()
    {
        input_.Skip(sizeof kEscape);
        // The length counts the letter and its parameters, so a command with one byte of
        // parameters has length 2.
        ByteReader body = input_.Take(input_.U16());
        const auto letter = char(body.U8());
        Require(body.Ok(), "the command is cut short");
        const CommandKind* kind = KindOf(letter);
        Require(kind, "unknown device command");
        // Follow and the descriptions rely on this check when they take parameters apart.
        Require(Fits(kind->parameters, body.Left()), "the command has the wrong length");
        const DeviceCommand command = {letter, body.ReadArray<uint8_t>(body.Left())};
        job_.items.push_back({offset_, command});
        Follow(command);
    }

    // Moves the page and image state on by one command. From the image size to the last block, no
    // other device command may come between the blocks.
    void Follow(const DeviceCommand& command)
    {
        Require(!imageOpen_ || command.letter == kImageBlock, "the image is not complete");
        ByteReader parameters(command.parameters);
        switch (command.letter) {
        case kPageBegin:
            Require(!std::exchange(pageOpen_, true), "a page begins inside another");
            // The rest of `page_` is kept, as it already holds the settings that came before the
            // page.
            page_.offset = offset_;
            break;
        case kPageEnd:
            Require(std::exchange(pageOpen_, false), "a page ends that has not begun");
            // Leaves an empty page behind, which gathers the settings for the next one.
            job_.pages.push_back(std::exchange(page_, {}));
            break;
        case kImageSize:
            Require(pageOpen_ && page_.image.empty(), "an image needs a page of its own");
            page_.imageSize = {parameters.U16(), parameters.U16()};
            imageOpen_ = true;
            break;
        case kImageBlock: {
            const uint8_t place = parameters.U8();
            // The first block must find no data yet, and later blocks must find some. An image in
            // three blocks has the modes 2, 0 and 1; one in a single block has 3.
            Require(imageOpen_ && place <= (kFirstBlock | kLastBlock) &&
                        bool(place & kFirstBlock) == page_.image.empty(),
                    "the image data is out of order");
            page_.image.insert(page_.image.end(), parameters.Rest().begin(), parameters.Rest().end());
            imageOpen_ = !(place & kLastBlock);
            break;
        }
        default: page_.settings.push_back(command);
        }
    }

    ByteReader input_;
    size_t offset_ = 0; ///< Of the item that is being read.
    Job job_;
    JobPage page_;
    bool pageOpen_ = false;
    // True from the image size until the block that is marked as last.
    bool imageOpen_ = false;
};

/// A job can come from anywhere, and must not steer the terminal.
std::string Printable(std::string_view text)
{
    std::string printable;
    // The byte is unsigned so that 0x9B comes out as \x9B, without sign extension. An escape
    // becomes \x1B.
    for (const unsigned char byte : text)
        printable += byte >= ' ' && byte <= '~' ? std::string(1, byte) : Format("\\x%02X", byte);
    return printable;
}

std::string DescribeParameters(Parameters kind, const DeviceCommand& command)
{
    ByteReader parameters(command.parameters);
    switch (kind) {
    case Parameters::None: return {};
    case Parameters::Byte:
    case Parameters::Word: return Format(": %u", command.Value());
    // The value is little-endian, so the low byte is the first parameter.
    case Parameters::TwoBytes: return Format(": %u, %u", LOBYTE(command.Value()), HIBYTE(command.Value()));
    case Parameters::TwoWords: return Format(": %u x %u", LOWORD(command.Value()), HIWORD(command.Value()));
    case Parameters::Text: return ": \"" + Printable(parameters.Text(kTextSize)) + '"';
    // Only the presence of the password is told, not its characters.
    case Parameters::TextAndPassword: return ": \"" + Printable(parameters.Text(kTextSize)) + "\" with a password";
    default: return Format(": mode %u, %u bytes", command.parameters.front(), command.parameters.size() - 1);
    }
}

std::string DescribeContent(Marker marker)
{
    return marker == Marker::ExitLanguage ? "UEL" : marker == Marker::StreamStart ? "stream starts" : "stream ends";
}

std::string DescribeContent(const PjlLine& line)
{
    // For a blank line the search finds nothing, and adding 1 to `npos` gives 0, hence an empty
    // text.
    return Printable(line.substr(0, line.find_last_not_of("\r\n") + 1));
}

std::string DescribeContent(const DeviceCommand& command)
{
    // The letter must be in the table, as ReadCommand ensures for parsed commands.
    const CommandKind& kind = *KindOf(command.letter);
    return Format("%c  %s", command.letter, kind.meaning) + DescribeParameters(kind.parameters, command);
}

std::string DescribeContent(const XlCommand& command)
{
    return "   " + Describe(command);
}

} // namespace

uint32_t DeviceCommand::Value() const
{
    uint32_t value = 0;
    // At most four bytes are copied, and missing ones stay zero: the bytes 58 02 give 0x0258,
    // which is 600.
    std::copy_n(parameters.begin(), std::min(parameters.size(), sizeof value), reinterpret_cast<uint8_t*>(&value));
    return value;
}

PageImage JobPage::Decode() const
{
    try {
        const PageImage page = DecodeJbig(image);
        // A mismatch is thrown inside the `try` so that it, too, gets the offset of the page.
        if (page.width != imageSize.cx || page.height != imageSize.cy)
            throw Error("the image is not of its announced size");
        return page;
    } catch (const Error& error) {
        throw Error(Format("offset %u: %s", offset, error.what()));
    }
}

std::string Job::Letters() const
{
    std::string letters;
    for (const DeviceCommand& command : All<DeviceCommand>())
        if (command.letter != kImageBlock || !letters.ends_with(kImageBlock)) letters += command.letter;
    return letters;
}

std::vector<uint32_t> Job::Values(char letter) const
{
    std::vector<uint32_t> values;
    for (const DeviceCommand& command : All<DeviceCommand>())
        if (command.letter == letter) values.push_back(command.Value());
    return values;
}

Job ParseJob(ByteSpan bytes)
{
    return JobParser(bytes).Parse();
}

std::string Describe(const JobItem& item)
{
    // Each alternative of the variant needs its own DescribeContent overload.
    return std::visit([](const auto& content) { return DescribeContent(content); }, item.content);
}

} // namespace kt::host
