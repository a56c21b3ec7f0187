#include "common/jobs/output_file_slots.h"

#include "common/base/format.h"
#include "common/base/strings.h"
#include "common/system/files.h"

#include <cwchar>

namespace kt {
namespace {

constexpr uint32_t kSlotCount = 10000;
constexpr uint32_t kTemporaryNames = 10000;

constexpr wchar_t kSection[] = L"OutputFileFlag";
constexpr wchar_t kJob[] = L"JobID_";
constexpr wchar_t kSource[] = L"Source_";
constexpr wchar_t kDestination[] = L"Dest_";

std::wstring Hex(uint32_t number)
{
    return Format(L"%08X", number);
}

/// The names of all keys, one after the other, each with its terminator.
std::wstring KeyNames(const std::wstring& path)
{
    for (std::wstring names(1024, L'\0');; names.resize(names.size() * 4)) {
        const DWORD length = GetPrivateProfileStringW(kSection, nullptr, L"", names.data(), names.size(), path.c_str());
        if (length + 2 < names.size()) return names.substr(0, length);
    }
}

} // namespace

OutputFileSlots::OutputFileSlots(std::wstring spoolFolder)
    : spoolFolder_(std::move(spoolFolder)), path_(JoinPath(spoolFolder_, L"OutFile.INI"))
{}

// Without the lock we go on regardless: a clash is unlikely, whereas giving up loses the job for certain.
KernelHandle OutputFileSlots::TakeTurn() const
{
    const KeptLastError reason;
    return TakeLockFile(JoinPath(spoolFolder_, L"OutFile.LCK"));
}

std::wstring OutputFileSlots::Read(const wchar_t* field, uint32_t slot) const
{
    wchar_t value[MAX_PATH]{};
    GetPrivateProfileStringW(kSection, (field + Hex(slot)).c_str(), L"", value, MAX_PATH, path_.c_str());
    return value;
}

bool OutputFileSlots::Write(const wchar_t* field, uint32_t slot, const wchar_t* value) const
{
    // Without a path Windows would write into its own folder.
    return !path_.empty() && WritePrivateProfileStringW(kSection, (field + Hex(slot)).c_str(), value, path_.c_str());
}

void OutputFileSlots::Free(uint32_t slot) const
{
    const KeptLastError reason;
    for (const wchar_t* field : {kSource, kDestination, kJob})
        Write(field, slot, nullptr);
}

// Jobs finish in any order and leave holes, so a search goes by the keys that exist.
std::vector<uint32_t> OutputFileSlots::SlotsOf(uint32_t job) const
{
    constexpr std::wstring_view prefix = kJob;
    const std::wstring names = KeyNames(path_);

    std::vector<uint32_t> slots;
    for (size_t at = 0; at < names.size(); at += std::wcslen(&names[at]) + 1) {
        const std::wstring_view name = &names[at];
        if (!EqualsIgnoringCase(name.substr(0, prefix.size()), prefix)) continue;
        const uint32_t slot = std::wcstoul(name.data() + prefix.size(), nullptr, 16);
        if (EqualsIgnoringCase(Read(kJob, slot), Hex(job))) slots.push_back(slot);
    }
    std::ranges::sort(slots);
    return slots;
}

std::optional<uint32_t> OutputFileSlots::FindBooking(uint32_t jobNumber) const
{
    for (const uint32_t slot : SlotsOf(jobNumber)) {
        if (!Read(kDestination, slot).empty() && Read(kSource, slot).empty()) return slot;
    }
    return std::nullopt;
}

std::optional<uint32_t> OutputFileSlots::FindAssigned(uint32_t spoolerJobId, const std::wstring& temporaryFile) const
{
    for (const uint32_t slot : SlotsOf(spoolerJobId)) {
        if (EqualsIgnoringCase(Read(kSource, slot), temporaryFile)) return slot;
    }
    return std::nullopt;
}

std::wstring OutputFileSlots::CreateTemporaryFile() const
{
    for (uint32_t number = 0; number < kTemporaryNames; ++number) {
        const std::wstring path = JoinPath(spoolFolder_, Format(L"~tmp%04X.tmp", number));
        if (OpenForWriting(path, CREATE_NEW)) return path;
    }
    return {};
}

bool OutputFileSlots::Book(uint32_t jobNumber, const std::wstring& destination) const
{
    const KernelHandle turn = TakeTurn();
    // Job numbers come round again. What an earlier job of this number left must not catch this one's output.
    if (const auto stale = FindBooking(jobNumber)) Free(*stale);

    for (uint32_t slot = 0; slot < kSlotCount; ++slot) {
        if (!Read(kJob, slot).empty()) continue;
        if (!Write(kJob, slot, Hex(jobNumber).c_str())) return false;
        Write(kSource, slot, nullptr);

        // The file is ANSI, so a name can come back as another one.
        if (Write(kDestination, slot, destination.c_str()) && Read(kDestination, slot) == destination) return true;
        Free(slot);
        return false;
    }
    return false;
}

void OutputFileSlots::CancelBooking(uint32_t jobNumber) const
{
    const KernelHandle turn = TakeTurn();
    if (const auto slot = FindBooking(jobNumber)) Free(*slot);
}

std::optional<OutputFileSlots::Claim> OutputFileSlots::ClaimFor(uint32_t jobNumber) const
{
    const KernelHandle turn = TakeTurn();
    const auto slot = FindBooking(jobNumber);
    if (!slot) return std::nullopt;

    const Claim claim{*slot, CreateTemporaryFile()};
    if (!claim.temporaryFile.empty() && Write(kSource, claim.slot, claim.temporaryFile.c_str())) return claim;
    DeleteFileW(claim.temporaryFile.c_str());
    Free(claim.slot);
    return std::nullopt;
}

bool OutputFileSlots::Assign(const Claim& claim, uint32_t spoolerJobId) const
{
    const KernelHandle turn = TakeTurn();
    return Write(kJob, claim.slot, Hex(spoolerJobId).c_str());
}

void OutputFileSlots::Abandon(const Claim& claim) const
{
    const KernelHandle turn = TakeTurn();
    // A failing job can still have reached its last step, after which the slot may be somebody else's.
    if (!EqualsIgnoringCase(Read(kSource, claim.slot), claim.temporaryFile)) return;
    DeleteFileW(claim.temporaryFile.c_str());
    Free(claim.slot);
}

bool OutputFileSlots::Deliver(uint32_t spoolerJobId, const std::wstring& temporaryFile) const
{
    KernelHandle turn = TakeTurn();
    const auto slot = FindAssigned(spoolerJobId, temporaryFile);
    if (!slot) return false;
    const std::wstring destination = Read(kDestination, *slot);
    // The copy can take long, and nobody need wait for it.
    turn.reset();

    if (destination.empty() || !CopyFileW(temporaryFile.c_str(), destination.c_str(), FALSE)) return false;
    turn = TakeTurn();
    Free(*slot);
    turn.reset();
    // Not before: as long as the file is there, no other job is given its name.
    DeleteFileW(temporaryFile.c_str());
    return true;
}

bool OutputFileSlots::IsUndelivered(const Claim& claim, uint32_t spoolerJobId) const
{
    const KernelHandle turn = TakeTurn();
    return EqualsIgnoringCase(Read(kJob, claim.slot), Hex(spoolerJobId)) &&
           EqualsIgnoringCase(Read(kSource, claim.slot), claim.temporaryFile);
}

} // namespace kt
