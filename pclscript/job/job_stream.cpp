/*
 * Writes what surrounds the pages on the printer stream. WriteJobHeader comes first, with PJL;
 * SendJobSettings then opens the command stream and sends the job-wide commands; EndJobStream
 * closes it after the last page and returns to PJL for the trailer. The header and the tail share
 * the FlushBeforeTrailer flag, which the first may set and the last consumes. The settings are
 * read from the PDEV's current DEVMODE at each call.
 */
#include "pclscript/job/job_stream.h"

#include "pclscript/job/device_commands.h"
#include "pclscript/job/finishing.h"
#include "pclscript/job/job_settings.h"
#include "pclscript/job/page_sides.h"
#include "pclscript/job/pjl.h"

namespace kt::render {
namespace {

/// The Universal Exit Language command, which takes the printer back to PJL from any language.
void WriteUel(PDEV& pdev)
{
    WriteSpoolString(pdev, "\x1B%-12345X");
}

uint8_t DuplexCode(const DRIVER_DEVMODE& dm)
{
    switch (dm.dmDuplex) {
    case DMDUP_VERTICAL: return 1;
    case DMDUP_HORIZONTAL: return 2;
    default: return 0;
    }
}

uint8_t CopyModeCode(const DRIVER_DEVMODE& dm)
{
    switch (dm.pdTwoSidedMode) {
    case 2: return 2;
    case 4: return 1;
    default: return 0;
    }
}

void SendCopies(PDEV& pdev)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    // A single copy needs no command, and the copy mode in SendJobSettings is left out on the same
    // condition.
    if (dm.dmCopies <= 1) return;
    WriteCommand(pdev, kCmdCopies, DeviceCopies(dm));
    // Three collated copies sent as repeated sets give a count of 1 and the values true, false;
    // made by the device, they give 3 and true, true.
    WriteCommand(pdev, kCmdCopyHandling, dm.dmCollate == DMCOLLATE_TRUE, !AreCopiesRepeated(dm));
}

void SendSides(PDEV& pdev)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    const bool hasMargin = dm.pdBindingMargin > 0 && Has(dm.pdMarginFlags, MarginFlags::BindingMargin);
    WriteCommand(pdev, kCmdDuplex, DuplexCode(dm));
    // Only whether there is a margin is sent, not its width. The page's bounds are reduced for it
    // separately, in BeginPageStream.
    WriteCommand(pdev, kCmdBindingMargin, dm.dmDuplex != DMDUP_SIMPLEX && hasMargin);
    if (Has(dm.pdCapsA, CapsA::DuplexKind) || Has(dm.pdCapsC, CapsC::DuplexOption))
        WriteCommand(pdev, kCmdDuplexOption, IsDuplexOptionOn(dm));
}

void SendFinishing(PDEV& pdev)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    // An option that the model's tables do not name is left out, and the device hears nothing
    // about it.
    const auto send = [&](DeviceCommand<uint8_t> command, const auto& name) {
        if (name) WriteCommand(pdev, command, name->code);
    };
    // An installed finisher's bins replace the printer's own in this lookup; there is no fallback
    // from one to the other.
    send(kCmdOutputBin, dm.pdFinisherKey != 0 ? FindFinisherBin(pdev, dm.pdFinisherKey) : FindPrinterBin(pdev));
    if (Has(dm.pdCapsA, CapsA::Staple)) send(kCmdStaple, FindStaple(pdev, dm.pdFinisherKey));
    if (Has(dm.pdCapsA, CapsA::Punch)) send(kCmdPunch, FindPunch(pdev, FinisherOrNone(dm)));
}

/// What the model's PJL header carries is not sent a second time.
void SendJobTypeData(PDEV& pdev)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    if (!DeptCodeInUse(dm).empty() && !IsPjlItemListed(pdev, PjlItem::DeptCode))
        WriteCommand(pdev, kCmdDeptCode, DeptCodeInUse(dm));
    if (IsJobType(dm, JobType::Mailbox) && !IsPjlItemListed(pdev, PjlItem::BoxName))
        WriteCommand(pdev, kCmdMailbox, FieldText(dm.pdMailbox));
    // The box name and password travel in one command, so it is left out only if the header lists
    // both. If just one is listed, both are sent here.
    if (IsJobType(dm, JobType::SecureBox) &&
        !(IsPjlItemListed(pdev, PjlItem::BoxName) && IsPjlItemListed(pdev, PjlItem::BoxPassword)))
        WriteCommand(pdev, kCmdBoxAndPassword, FieldText(dm.pdBoxName), FieldText(dm.pdPassword));
}

} // namespace

void WriteJobHeader(PDEV& pdev)
{
    WriteUel(pdev);
    WritePjlJobHeader(pdev);

    const DRIVER_DEVMODE& dm = pdev.devmode;
    // Collating and proof jobs are marked here so that EndJobStream flushes the pages before it
    // writes the trailer.
    if (IsCollated(dm) || IsHostCollateChosen(dm) || IsJobType(dm, JobType::Proof))
        Set(pdev.jobFlags, JobState::FlushBeforeTrailer);
}

void SendJobSettings(PDEV& pdev)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    // The stream has to be open before the first device command goes out.
    WriteStreamStart(pdev);
    WriteCommand(pdev, kCmdJobC, 1);
    WriteCommand(pdev, kCmdJobJ, 16);
    WriteCommand(pdev, kCmdJobD, 4);
    SendCopies(pdev);
    WriteCommand(pdev, kCmdSkipWhitePages, dm.pdFeature31 != 0);
    SendSides(pdev);
    SendFinishing(pdev);
    if (dm.dmCopies > 1) WriteCommand(pdev, kCmdCopyMode, CopyModeCode(dm));
    SendJobTypeData(pdev);
}

void EndJobStream(PDEV& pdev)
{
    // This may still write an empty back side, so it must come before the copy set and the stream
    // are closed.
    TrackSidesAtJobEnd(pdev);
    // Repeated sets are closed by EndPageStream as each fills up. Otherwise the whole job is one
    // set, opened at its first page and closed here.
    if (!AreCopiesRepeated(pdev.devmode)) WriteCommand(pdev, kCmdCopySetEnd);
    WriteStreamEnd(pdev);
    // The trailer is PJL, so the printer must leave the page language first.
    WriteUel(pdev);
    if (Has(pdev.jobFlags, JobState::FlushBeforeTrailer)) FlushSpool(pdev);
    Clear(pdev.jobFlags, JobState::FlushBeforeTrailer);

    WritePjlTrailer(pdev);
    WriteUel(pdev);
    FlushSpool(pdev);
}

} // namespace kt::render
