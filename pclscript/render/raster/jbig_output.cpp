#include "pclscript/render/raster/jbig_output.h"

#include "common/interfaces/codecs.h"
#include "common/system/library.h"
#include "pclscript/job/device_commands.h"
#include "pclscript/render/pdev.h"
#include "pclscript/render/raster/rotation.h"

#include <array>

namespace kt::render {
namespace {

using CodecBuffer = std::array<uint8_t, 2048>;

struct CodecBuffers {
    CodecBuffer output;
    CodecBuffer work[3];
};

Library LoadCodec(const PDEV& pdev)
{
    const std::wstring name = QueryFileName(pdev.modules.Binding(), ModelFile::JbigCodec);
    return LoadSiblingModule(ThisModule(), name.empty() ? L"KTJBIG.DLL" : name);
}

void SendChunk(const JBIG_CODEC_BLOCK& block, JbigBlock position)
{
    PDEV& pdev = *static_cast<PDEV*>(block.owner);
    const size_t length = LOWORD(block.outputLength);
    if (length <= sizeof(CodecBuffer))
        WriteJbigBlock(pdev, position, {block.chunk, length});
    else
        AbortJob(pdev);
}

void __stdcall JbigChunkCallback(JBIG_CODEC_BLOCK* block)
{
    SendChunk(*block, std::exchange(block->firstChunkSent, TRUE) ? JbigBlock::Middle : JbigBlock::First);
}

JBIG_CODEC_BLOCK DescribeImage(PDEV& pdev, const SURFOBJ& bitmap, CodecBuffers& buffers)
{
    const auto width = static_cast<uint16_t>(bitmap.sizlBitmap.cx);
    const auto height = static_cast<uint16_t>(bitmap.sizlBitmap.cy);
    return {.output = buffers.output.data(),
            .outputSize = buffers.output.size(),
            .bits = RowOf(bitmap, 0),
            .width = width,
            .height = height,
            .imageWidth = width,
            .imageHeight = height,
            .work = {buffers.work[0].data(), buffers.work[1].data(), buffers.work[2].data()},
            .takeChunk = JbigChunkCallback,
            .chunk = buffers.output.data(),
            .owner = &pdev};
}

bool CompressBitmapJbig(PDEV& pdev, const SURFOBJ& bitmap)
{
    const Library codec = LoadCodec(pdev);
    auto* compress = FindExport<decltype(CMPJDLL)>(codec, "CMPJDLL");
    if (!compress) return false;

    const auto buffers = std::make_unique<CodecBuffers>();
    JBIG_CODEC_BLOCK block = DescribeImage(pdev, bitmap, *buffers);
    WriteCommand(pdev, kCmdImageSize, block.width, block.height);

    // The codec may hold memory until it has come to an end, so it runs on even when the job has been aborted.
    JbigStatus status;
    do
        status = compress(&block);
    while (status == JbigStatus::Continue || status == JbigStatus::ContinueStripe);
    if (status != JbigStatus::Done) return false;

    SendChunk(block, block.firstChunkSent ? JbigBlock::Last : JbigBlock::Only);
    return !IsAborted(pdev);
}

bool SendPage(PDEV& pdev, const SURFOBJ& page)
{
    if (page.sizlBitmap.cx > UINT16_MAX || page.sizlBitmap.cy > UINT16_MAX) return false;
    if (pdev.devmode.dmOrientation != DMORIENT_LANDSCAPE) return CompressBitmapJbig(pdev, page);
    const EngineBitmap turned = RotateLandscapePage(page);
    return turned && CompressBitmapJbig(pdev, *turned);
}

} // namespace

bool OutputPageJbig(PDEV& pdev, const SURFOBJ& page)
{
    return SendPage(pdev, page) || AbortJob(pdev);
}

} // namespace kt::render
