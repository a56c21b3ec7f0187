// Printing a recorded job to a file. What the user wants in the file is the stream of the job that the player makes,
// so the two jobs meet in a slot of "OutFile.INI":
//
//   1. the recorded job books a slot that names the destination;
//   2. the player claims it, prints into a temporary file and assigns the slot to the new job;
//   3. the new job, once it has ended, moves the temporary file to the destination and frees the slot.
//
// All of the user's applications share the file, and take turns by "OutFile.LCK".
#pragma once

#include "common/system/handles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class OutputFileSlots {
public:
    struct Claim {
        uint32_t slot;
        std::wstring temporaryFile;
    };

    explicit OutputFileSlots(std::wstring spoolFolder);

    /// False when no slot is free or the destination cannot be stored.
    bool Book(uint32_t jobNumber, const std::wstring& destination) const;

    /// Frees the slot that the job has booked, unless it has been claimed.
    void CancelBooking(uint32_t jobNumber) const;

    /// Creates an empty temporary file for the job's slot. Nothing when there is no such slot or no file can be made.
    std::optional<Claim> ClaimFor(uint32_t jobNumber) const;

    bool Assign(const Claim& claim, uint32_t spoolerJobId) const;

    /// For a job that failed: deletes the temporary file and frees the slot.
    void Abandon(const Claim& claim) const;

    /// Answers whether the destination was written; only then are the slot freed and the temporary file deleted.
    /// Otherwise both stay for the player, which learns from them that its job did not arrive.
    bool Deliver(uint32_t spoolerJobId, const std::wstring& temporaryFile) const;

    /// After the job has ended: whether its slot is still there, so that the destination was not written.
    bool IsUndelivered(const Claim& claim, uint32_t spoolerJobId) const;

private:
    [[nodiscard]] KernelHandle TakeTurn() const;
    std::wstring Read(const wchar_t* field, uint32_t slot) const;
    bool Write(const wchar_t* field, uint32_t slot, const wchar_t* value) const;
    void Free(uint32_t slot) const;

    std::vector<uint32_t> SlotsOf(uint32_t job) const;
    std::optional<uint32_t> FindBooking(uint32_t jobNumber) const;
    std::optional<uint32_t> FindAssigned(uint32_t spoolerJobId, const std::wstring& temporaryFile) const;
    std::wstring CreateTemporaryFile() const;

    std::wstring spoolFolder_;
    std::wstring path_;
};

} // namespace kt
