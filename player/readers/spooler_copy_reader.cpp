#include "player/readers/spooler_copy_reader.h"

#include "common/base/strings.h"
#include "common/system/files.h"
#include "common/system/metafile.h"
#include "player/readers/stored_devmode.h"

namespace kt::player {
namespace {

enum class SpoolRecordType : uint32_t {
    Metafile = 1, ///< A page and its end in one.
    Devmode = 3,
    MetafileData = 12,
    PageEnd = 13,
    MonochromePageEnd = 14,
};

struct SPOOL_FILE_HEADER {
    uint32_t version;
    uint32_t size;
    uint32_t documentOffset;
    uint32_t outputOffset;
};

struct SPOOL_RECORD {
    SpoolRecordType type;
    uint32_t dataSize;
};

/// The head of a shadow file from its owner's name on. Offsets count from the start of the file; 0 stands for none.
struct SHADOW_FIELDS {
    uint32_t ownerOffset;
    uint32_t notifyOffset;
    uint32_t documentOffset;
    uint32_t printerOffset;
    uint32_t driverOffset;
    uint32_t devmodeOffset;
    uint32_t unused[10];
    uint32_t pageCount;
};
static_assert(sizeof(SHADOW_FIELDS) == 68);

std::optional<std::string> ReadName(ByteReader text)
{
    std::wstring name;
    for (wchar_t letter; name.size() < MAX_PATH && (letter = text.U16()) != 0;)
        name += letter;
    if (!text.Ok()) return std::nullopt;
    return std::string(CutAnsi(ToAnsi(name), MAX_PATH - 1));
}

} // namespace

struct SpoolerFormat {
    SystemKind system;
    uint32_t shadowFieldsOffset;
    SpoolRecordType pageType;
    bool refusesPrinterData; ///< Such a spool file holds the stream for the printer, and begins with an escape.

    bool EndsPage(SpoolRecordType type) const
    {
        if (pageType == SpoolRecordType::Metafile) return type == pageType;
        return type == SpoolRecordType::PageEnd || type == SpoolRecordType::MonochromePageEnd;
    }
};

constexpr SpoolerFormat kSpoolerFormats[] = {
    {SystemKind::Nt4, 20, SpoolRecordType::Metafile, true},
    {SystemKind::Windows2000, 24, SpoolRecordType::MetafileData, true},
    {SystemKind::WindowsXp, 24, SpoolRecordType::MetafileData, false},
};

CEmfSpoolReader::CEmfSpoolReader(SystemKind system, JobFiles files)
    : format_(*std::ranges::find(kSpoolerFormats, system, &SpoolerFormat::system)), files_(std::move(files))
{}

CEmfSpoolReader::~CEmfSpoolReader()
{
    spoolFile_.reset();
    DeleteFileW(files_.ShadowCopyPath().c_str());
    DeleteFileW(files_.SpoolCopyPath().c_str());
}

Bytes CEmfSpoolReader::Read(Extent extent) const
{
    if (extent.offset >= spoolSize_) return {};
    Bytes bytes(std::min<uint64_t>(extent.size, spoolSize_ - extent.offset));

    OVERLAPPED position{};
    position.Offset = DWORD(extent.offset);
    position.OffsetHigh = DWORD(extent.offset >> 32);
    DWORD read = 0;
    ReadFile(spoolFile_.get(), bytes.data(), bytes.size(), &read, &position);
    bytes.resize(read);
    return bytes;
}

std::optional<RecordedJob> CEmfSpoolReader::Open()
{
    const Bytes contents = ReadWholeFile(files_.ShadowCopyPath()).value_or(Bytes());
    const ByteReader shadow(contents);
    const auto fields = shadow.At(format_.shadowFieldsOffset).Read<SHADOW_FIELDS>();
    if (fields.printerOffset == 0 || fields.devmodeOffset == 0) return std::nullopt;

    const auto printer = ReadName(shadow.At(fields.printerOffset));
    const auto owner = fields.ownerOffset != 0 ? ReadName(shadow.At(fields.ownerOffset)) : "";
    ByteReader storedDevmode = shadow.At(fields.devmodeOffset);
    PageDevmode devmode = ReadWideDevmode(storedDevmode);
    if (!printer || !owner || !devmode) return std::nullopt;

    RecordedJob job{.printer = *printer, .owner = *owner};
    if (!ParseSpoolFile(fields.pageCount, std::move(devmode), job)) return std::nullopt;
    return job;
}

bool CEmfSpoolReader::ParseSpoolFile(uint32_t pageCount, PageDevmode devmode, RecordedJob& job)
{
    // Nobody else is to change the file while its pages are printed.
    spoolFile_.reset();
    spoolFile_.reset(NullIfInvalid(CreateFileW(files_.SpoolCopyPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                               FILE_ATTRIBUTE_NORMAL, nullptr)));
    LARGE_INTEGER size{};
    if (!spoolFile_ || !GetFileSizeEx(spoolFile_.get(), &size)) return false;
    spoolSize_ = size.QuadPart;

    constexpr uint8_t kEscape = 0x1B;
    const Bytes start = Read({0, sizeof(SPOOL_FILE_HEADER)});
    const auto header = ByteReader(start).Read<SPOOL_FILE_HEADER>();
    if (header.size < sizeof header || (format_.refusesPrinterData && start.front() == kEscape)) return false;

    if (header.documentOffset != 0) {
        const auto document = ReadName(ByteReader(Read({header.documentOffset, MAX_PATH * sizeof(wchar_t)})));
        if (!document) return false;
        job.document = *document;
    }
    return ReadPages(header.size, pageCount, std::move(devmode), job);
}

bool CEmfSpoolReader::ReadPages(uint64_t offset, uint32_t pageCount, PageDevmode devmode, RecordedJob& job)
{
    metafiles_.clear();
    std::optional<Extent> metafile;
    while (job.pages.size() < pageCount) {
        const auto record = ByteReader(Read({offset, sizeof(SPOOL_RECORD)})).Read<SPOOL_RECORD>();
        const Extent data{offset + sizeof record, record.dataSize};
        offset = data.offset + data.size;
        if (offset > spoolSize_) return false;

        if (record.type == format_.pageType) metafile = data;
        if (record.type == SpoolRecordType::Devmode) {
            const Bytes bytes = Read(data);
            ByteReader stored(bytes);
            devmode = ReadWideDevmode(stored);
            if (!devmode) return false;
        }
        if (format_.EndsPage(record.type)) {
            if (!metafile) return false;
            metafiles_.push_back(*std::exchange(metafile, std::nullopt));
            job.pages.push_back(devmode);
        }
    }
    return !job.pages.empty();
}

OwnedMetafile CEmfSpoolReader::GetPageEmf(uint32_t page)
{
    const Extent extent = metafiles_[page - 1];
    const Bytes bits = Read(extent);
    return bits.size() == extent.size ? MetafileFromBytes(bits) : nullptr;
}

} // namespace kt::player
