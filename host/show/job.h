// A print job as the printer reads it: PJL lines around a stream of device commands.
#pragma once

#include "host/show/page_image.h"
#include "host/show/xl_reader.h"

#include <variant>

namespace kt::host {

enum class Marker { ExitLanguage, StreamStart, StreamEnd };

/// With its line end.
using PjlLine = std::string;

struct DeviceCommand {
    char letter;
    Bytes parameters;

    /// The parameters as one little-endian number.
    uint32_t Value() const;
};

struct JobItem {
    size_t offset;
    std::variant<Marker, PjlLine, DeviceCommand, XlCommand> content;
};

/// What stands between 'p' and 'q'. The empty back of a sheet has neither an image nor operators.
struct JobPage {
    size_t offset = 0;
    std::vector<DeviceCommand> settings; ///< The commands since the page before.
    SIZE imageSize = {};
    Bytes image; ///< In JBIG.
    std::vector<XlCommand> operators;

    /// Throws `Error` when there is no image, when it does not decode, or when it is not of the size announced.
    PageImage Decode() const;
};

struct Job {
    std::vector<JobItem> items;
    std::vector<JobPage> pages;

    /// The items of one kind, such as `All<PjlLine>()`.
    template <class Kind>
    std::vector<Kind> All() const
    {
        std::vector<Kind> found;
        for (const JobItem& item : items)
            if (const Kind* content = std::get_if<Kind>(&item.content)) found.push_back(*content);
        return found;
    }

    /// The letters of the device commands in their order, with one 'h' for all the blocks of an image.
    std::string Letters() const;

    /// The value of each command with this letter.
    std::vector<uint32_t> Values(char letter) const;
};

/// Reads one job, or several in a row. Throws `Error`, with the offset, at the first thing that a printer would not
/// understand.
Job ParseJob(ByteSpan bytes);

/// One line, without the offset.
std::string Describe(const JobItem& item);

} // namespace kt::host
