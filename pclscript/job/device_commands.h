// The device's own command stream, which runs from the end of the PJL header to the trailer.
//
// A command is ESC, the 16-bit length of what follows, a letter and its parameters, all little-endian. The writers
// report nothing: a failed write aborts the job.
#pragma once

#include "pclscript/render/spool_channel.h"

#include <string_view>

namespace kt::render {

/// A command's letter and, in its type, the layout of its parameters.
template <class... Parameters>
struct DeviceCommand {
    char letter;
};

/// A text in a field of fixed size: cut, or padded with zeros.
template <size_t Size>
struct CommandText {
    CommandText(std::string_view text) { text.copy(characters, Size); }
    char characters[Size]{};
};

// Once in a job.
inline constexpr DeviceCommand<uint8_t> kCmdJobC{'c'};
inline constexpr DeviceCommand<uint8_t> kCmdJobJ{'j'};
inline constexpr DeviceCommand<uint8_t> kCmdJobD{'d'};
inline constexpr DeviceCommand<uint16_t> kCmdCopies{'O'};
inline constexpr DeviceCommand<bool, bool> kCmdCopyHandling{'s'}; ///< Collated; made by the device.
inline constexpr DeviceCommand<bool> kCmdSkipWhitePages{'F'};
inline constexpr DeviceCommand<uint8_t> kCmdDuplex{'u'};
inline constexpr DeviceCommand<bool> kCmdBindingMargin{'v'};
inline constexpr DeviceCommand<bool> kCmdDuplexOption{'R'};
inline constexpr DeviceCommand<uint8_t> kCmdOutputBin{'x'};
inline constexpr DeviceCommand<uint8_t> kCmdStaple{'L'};
inline constexpr DeviceCommand<uint8_t> kCmdPunch{'G'};
inline constexpr DeviceCommand<uint8_t> kCmdCopyMode{'K'};
inline constexpr DeviceCommand<CommandText<8>> kCmdDeptCode{'H'};
inline constexpr DeviceCommand<CommandText<8>> kCmdMailbox{'I'};
inline constexpr DeviceCommand<CommandText<8>, CommandText<4>> kCmdBoxAndPassword{'N'};

// Before a page.
inline constexpr DeviceCommand<uint8_t> kCmdPaperSource{'l'};
inline constexpr DeviceCommand<uint16_t> kCmdResolutionX{'a'};
inline constexpr DeviceCommand<uint16_t> kCmdResolutionY{'b'};
inline constexpr DeviceCommand<uint8_t> kCmdPageShape{'m'};
inline constexpr DeviceCommand<bool> kCmdLandscape{'M'};
inline constexpr DeviceCommand<uint8_t> kCmdPaperSize{'k'};
inline constexpr DeviceCommand<uint8_t> kCmdMediaType{'E'};

// The frame of copy sets and pages.
inline constexpr DeviceCommand<> kCmdCopySetBegin{'C'};
inline constexpr DeviceCommand<> kCmdCopySetEnd{'D'};
inline constexpr DeviceCommand<> kCmdPageBegin{'p'};
inline constexpr DeviceCommand<> kCmdPageEnd{'q'};

// The content of a raster page: its width and height, then its JBIG data in blocks.
inline constexpr DeviceCommand<uint16_t, uint16_t> kCmdImageSize{'g'};

enum class JbigBlock : uint8_t { Middle, Last, First, Only };

void WriteStreamStart(PDEV& pdev);
void WriteStreamEnd(PDEV& pdev);
void WriteJbigBlock(PDEV& pdev, JbigBlock position, ByteSpan data);

/// The start of a command whose parameters the caller writes itself.
void WriteCommandHead(PDEV& pdev, char letter, size_t parameterSize);

template <class... Parameters>
void WriteCommand(PDEV& pdev, DeviceCommand<Parameters...> command, std::type_identity_t<Parameters>... parameters)
{
    WriteCommandHead(pdev, command.letter, (sizeof parameters + ... + 0));
    (WriteSpool(pdev, BytesOf(parameters)), ...);
}

} // namespace kt::render
