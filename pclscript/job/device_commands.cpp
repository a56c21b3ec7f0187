#include "pclscript/job/device_commands.h"

namespace kt::render {
namespace {

constexpr uint8_t kEscape = 0x1B;
constexpr uint8_t kStreamStart[] = {kEscape, '\'', '1'};
constexpr uint8_t kStreamEnd[] = {kEscape, 0, 0};

} // namespace

void WriteStreamStart(PDEV& pdev)
{
    WriteSpool(pdev, kStreamStart);
}

void WriteStreamEnd(PDEV& pdev)
{
    WriteSpool(pdev, kStreamEnd);
}

void WriteCommandHead(PDEV& pdev, char letter, size_t parameterSize)
{
    const size_t length = sizeof letter + parameterSize;
    const uint8_t head[] = {kEscape, LOBYTE(length), HIBYTE(length), static_cast<uint8_t>(letter)};
    WriteSpool(pdev, head);
}

void WriteJbigBlock(PDEV& pdev, JbigBlock position, ByteSpan data)
{
    WriteCommandHead(pdev, 'h', sizeof position + data.size());
    WriteSpool(pdev, BytesOf(position));
    WriteSpool(pdev, data);
}

} // namespace kt::render
