#include "pclscript/render/spool_channel.h"

#include "pclscript/render/hook_guard.h"

#include <algorithm>
#include <utility>

namespace kt::render {
namespace {

constexpr DWORD kAbortCheckInterval = 5000; // milliseconds

/// A write that overflows the buffer goes out directly until no more than this is left of it.
constexpr size_t kLargestBufferedTail = 1024;

bool CheckAbortThrottled(PDEV& pdev)
{
    SPOOL_CHANNEL& channel = pdev.channel;
    if (IsAborted(pdev) || !channel.abortSurface) return false;

    const DWORD now = GetTickCount();
    if (channel.abortCheckTick == 0) channel.abortCheckTick = now;
    if (now - channel.abortCheckTick < kAbortCheckInterval) return false;
    channel.abortCheckTick = now;
    return EngCheckAbort(channel.abortSurface);
}

bool IsOutputDiscarded(const PDEV& pdev)
{
    return RoadOf(pdev) == Road::Count;
}

bool SendToSpooler(PDEV& pdev, ByteSpan bytes)
{
    DWORD written = 0;
    const bool sent = WritePrinter(pdev.printer, const_cast<uint8_t*>(bytes.data()), bytes.size(), &written);
    return (sent && written == bytes.size()) || AbortJob(pdev);
}

bool WriteBuffered(PDEV& pdev, ByteSpan bytes)
{
    SPOOL_CHANNEL& channel = pdev.channel;
    if (channel.count + bytes.size() > channel.buffer.size()) {
        if (!FlushSpool(pdev)) return false;
        while (bytes.size() > kLargestBufferedTail) {
            const size_t piece = std::min(bytes.size(), channel.buffer.size());
            if (!SendToSpooler(pdev, bytes.first(piece))) return false;
            bytes = bytes.subspan(piece);
        }
    }
    std::ranges::copy(bytes, channel.buffer.begin() + channel.count);
    channel.count += bytes.size();
    return true;
}

} // namespace

void SetAbortCheckSurface(PDEV& pdev, SURFOBJ* surface)
{
    pdev.channel.abortSurface = surface;
    if (surface && !IsAborted(pdev)) pdev.channel.abortCheckTick = GetTickCount();
}

bool WriteSpool(PDEV& pdev, ByteSpan bytes)
{
    if (CheckAbortThrottled(pdev)) AbortJob(pdev);
    if (IsAborted(pdev)) return false;
    if (IsOutputDiscarded(pdev)) return true;
    return WriteBuffered(pdev, bytes);
}

bool FlushSpool(PDEV& pdev)
{
    SPOOL_CHANNEL& channel = pdev.channel;
    if (channel.count == 0 || IsAborted(pdev) || IsOutputDiscarded(pdev)) return true;
    return SendToSpooler(pdev, std::span(channel.buffer).first(std::exchange(channel.count, 0)));
}

} // namespace kt::render
