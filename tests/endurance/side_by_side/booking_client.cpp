// usage: booking_client.exe SPOOL-FOLDER NUMBER
// Takes a slot for an output file through its whole life, over and over, and fails if it is ever lost or another's.
#include "common/jobs/output_file_slots.h"
#include "common/system/files.h"

using namespace kt;

int wmain(int, wchar_t** arguments)
{
    constexpr int kRounds = 40;
    const OutputFileSlots slots(arguments[1]);
    const std::wstring destination = JoinPath(arguments[1], arguments[2]);
    const uint32_t job = std::stoi(arguments[2]);
    for (int round = 0; round < kRounds; ++round) {
        const auto claim = slots.Book(job, destination) ? slots.ClaimFor(job) : std::nullopt;
        if (!claim || !slots.Assign(*claim, job) || !slots.Deliver(job, claim->temporaryFile)) return EXIT_FAILURE;
        if (!DeleteFileW(destination.c_str())) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
