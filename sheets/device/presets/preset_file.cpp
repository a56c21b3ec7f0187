#include "sheets/device/presets/preset_file.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/model/model_query.h"

namespace kt::sheets {
namespace {

constexpr uint32_t kMagic = FourCc("QZTP");
constexpr uint32_t kVersion = 9;
constexpr uint32_t kOldVersion = 3;

enum class PresetFlags : uint32_t { None = 0, KeepPaper = 1 << 0 };
KT_FLAGS(PresetFlags);

struct FileOwner {
    char model[16];
    char product[16];
};

struct PresetTexts {
    char name[64];
    char comment[128];
};

// The current format: a header, then chunks. The head comes first, then one chunk for each preset, then the end.

struct PresetFileHeader {
    uint32_t magic = kMagic;
    uint32_t reserved1 = 0;
    uint32_t version = kVersion;
    uint32_t reserved2 = 0;
};

enum class ChunkTag : uint32_t { Head = FourCc("hea-"), Record = FourCc("inf-"), End = FourCc("eof-") };

struct ChunkHeader {
    ChunkTag tag;
    uint32_t size; ///< With this header.
};

/// In its chunk the owner, the writer's class and spare bytes follow.
struct Head {
    uint32_t size = sizeof(Head);
    uint32_t version = kVersion;
    uint32_t count = 0;
    uint32_t reserved = 0;
};
constexpr size_t kSpareHeadBytes = 12;

struct PresetRecordHeader {
    uint32_t devmodeOffset = sizeof(PresetRecordHeader);
    PresetFlags flags{};
    uint32_t reserved[2]{};
    PresetTexts texts{};
};
static_assert(sizeof(PresetFileHeader) == 16 && sizeof(Head) == 16 && sizeof(PresetRecordHeader) == 208);

// The old format: a header, then the records back to back, each followed by its DEVMODE.

struct OldHeader {
    uint32_t magic;
    uint32_t size;
    uint32_t version;
    uint32_t count;
    FileOwner owner;
    OsClass writer;
};

struct ShortOldRecord {
    PresetTexts texts;
    PresetFlags flags;
    uint32_t devmodeSize;
};

struct LongOldRecord {
    PresetTexts texts;
    PresetFlags flags;
    uint32_t unused1;
    uint32_t devmodeSize;
    uint32_t unused2;
};
static_assert(sizeof(OldHeader) == 52 && sizeof(ShortOldRecord) == 200 && sizeof(LongOldRecord) == 208);

FileOwner OwnerOf(const MODEL_BINDING& binding)
{
    FileOwner owner{};
    SetField(owner.model, QueryText(binding, ModelInfo::ModelName));
    SetField(owner.product, QueryText(binding, ModelInfo::Product));
    return owner;
}

bool SuitsModel(const MODEL_BINDING& binding, const FileOwner& owner)
{
    // A name that is too long for its field was cut when the file was written.
    const auto matches = [](const auto& field, std::string_view name) {
        return FieldText(field) == name || FieldText(field) == CutAnsi(name, sizeof field - 1);
    };
    const auto isSister = [&](const SISTER_MODEL& sister) { return matches(owner.model, FieldText(sister.name)); };
    return matches(owner.product, QueryText(binding, ModelInfo::Product)) &&
           (matches(owner.model, QueryText(binding, ModelInfo::ModelName)) ||
            std::ranges::any_of(QueryAll<SISTER_MODEL>(binding), isSister));
}

void StopAt(PresetFile& file, PresetError error)
{
    file.error = error;
    file.complete = false;
}

PresetFile Refused(PresetError error)
{
    return {.error = error, .complete = false};
}

bool HasOwnPrivateSize(const ByteReader& devmode)
{
    return devmode.At(offsetof(DEVMODEA, dmDriverExtra)).U16() == sizeof(PRIVATE_DEVMODE);
}

/// The public part has the size of the Windows that stored it.
std::optional<ANSI_DEVMODE> ReadDevmode(ByteReader stored)
{
    if (!HasOwnPrivateSize(stored)) return std::nullopt;
    const ByteSpan publicPart = stored.Span(stored.At(offsetof(DEVMODEA, dmSize)).U16());
    ANSI_DEVMODE settings{{}, stored.Read<PRIVATE_DEVMODE>()};
    if (settings.pdSignature != kDevmodeSignature) return std::nullopt;

    std::memcpy(static_cast<DEVMODEA*>(&settings), publicPart.data(), std::min(publicPart.size(), sizeof(DEVMODEA)));
    settings.dmSize = sizeof(DEVMODEA);
    settings.dmDriverExtra = sizeof(PRIVATE_DEVMODE);
    return settings;
}

void TakePreset(PresetFile& file, PresetTexts texts, PresetFlags flags, const ByteReader& devmode)
{
    Terminate(texts.name);
    Terminate(texts.comment);
    if (const auto settings = ReadDevmode(devmode))
        file.presets.push_back({{texts.name, texts.comment, Has(flags, PresetFlags::KeepPaper)}, *settings});
    else
        file.error = PresetError::BadDevmode;
}

/// The payload of the next chunk; a reader that has failed when that is no whole chunk of this kind.
ByteReader TakeChunk(ByteReader& reader, ChunkTag tag)
{
    const auto header = reader.Read<ChunkHeader>();
    if (header.tag != tag || header.size < sizeof header) reader.Fail();
    return reader.Take(header.size - sizeof header);
}

bool NextChunkIs(ByteReader reader, ChunkTag tag)
{
    const auto header = reader.Read<ChunkHeader>();
    return reader.Ok() && header.tag == tag;
}

void ReadRecordChunks(PresetFile& file, ByteReader& reader, uint32_t count)
{
    for (uint32_t index = 0;; ++index) {
        // When only the count is wrong, every preset has been seen.
        if (ByteReader ahead = reader; TakeChunk(ahead, ChunkTag::End).Ok()) {
            if (index < count) file.error = PresetError::Damaged;
            return;
        }
        // Presets behind a count that is too low would be lost at the next change.
        if (index >= count && !NextChunkIs(reader, ChunkTag::Record)) return;
        ByteReader chunk = TakeChunk(reader, ChunkTag::Record);
        const auto record = chunk.Read<PresetRecordHeader>();
        if (chunk.AtEnd()) return StopAt(file, PresetError::Damaged);
        TakePreset(file, record.texts, record.flags, ByteReader(chunk.At(record.devmodeOffset).Rest()));
    }
}

PresetFile ParseChunks(const MODEL_BINDING& binding, ByteReader reader)
{
    ByteReader chunk = TakeChunk(reader, ChunkTag::Head);
    const auto head = chunk.Read<Head>();
    const auto owner = chunk.Read<FileOwner>();
    if (!chunk.Ok()) return Refused(PresetError::Damaged);
    if (head.size != sizeof head) return Refused(PresetError::BadHeaderSize);
    if (head.version != kVersion) return Refused(PresetError::UnknownVersion);
    if (!SuitsModel(binding, owner)) return Refused(PresetError::OtherModel);

    PresetFile file;
    if (const auto writer = chunk.Read<OsClass>(); chunk.Ok()) file.writer = writer;
    ReadRecordChunks(file, reader, head.count);
    return file;
}

template <class Record>
void ReadOldRecords(PresetFile& file, ByteReader& reader, uint32_t count)
{
    for (uint32_t index = 0; index < count; ++index) {
        const auto record = reader.Read<Record>();
        if (record.devmodeSize == 0) return StopAt(file, PresetError::BadOldRecord);
        const ByteReader devmode = reader.Take(record.devmodeSize);
        if (!devmode.Ok()) return StopAt(file, PresetError::Damaged);
        TakePreset(file, record.texts, record.flags, devmode);
    }
    // Whole presets behind a count that is too low would be lost when the file is converted. Anything else there is
    // left out, as before.
    while (!reader.AtEnd()) {
        ByteReader ahead = reader;
        const auto record = ahead.Read<Record>();
        const ByteReader devmode = ahead.Take(record.devmodeSize);
        if (!ahead.Ok() || !ReadDevmode(devmode)) return;
        TakePreset(file, record.texts, record.flags, devmode);
        reader = ahead;
    }
}

/// The header does not tell the two kinds of record apart, so the first one is tried as a short one.
bool HasShortRecords(ByteReader records)
{
    return HasOwnPrivateSize(records.Take(records.Read<ShortOldRecord>().devmodeSize));
}

PresetFile ParseOldFormat(const MODEL_BINDING& binding, ByteReader reader)
{
    const auto header = reader.Read<OldHeader>();
    if (header.magic != kMagic) return Refused(PresetError::NotPresets);
    if (header.size != sizeof header) return Refused(PresetError::BadHeaderSize);
    if (header.version != kOldVersion) return Refused(PresetError::UnknownVersion);
    if (!SuitsModel(binding, header.owner)) return Refused(PresetError::OtherModel);

    PresetFile file{.writer = header.writer, .oldFormat = true};
    if (HasShortRecords(reader))
        ReadOldRecords<ShortOldRecord>(file, reader, header.count);
    else
        ReadOldRecords<LongOldRecord>(file, reader, header.count);
    return file;
}

void WriteChunk(ByteWriter& out, ChunkTag tag, const ByteWriter& payload)
{
    out.Write(ChunkHeader{tag, sizeof(ChunkHeader) + payload.Size()}).Append(payload.Span());
}

void WriteRecord(ByteWriter& out, Preset preset)
{
    PresetRecordHeader record{.flags = preset.entry.keepPaper ? PresetFlags::KeepPaper : PresetFlags::None};
    SetField(record.texts.name, preset.entry.name);
    SetField(record.texts.comment, preset.entry.comment);
    SetField(preset.settings.pdPassword, "");
    WriteChunk(out, ChunkTag::Record, ByteWriter().Write(record).Write(preset.settings));
}

} // namespace

PresetFile ParsePresetFile(const MODEL_BINDING& binding, ByteSpan bytes)
{
    ByteReader reader(bytes);
    const auto header = reader.Read<PresetFileHeader>();
    const bool current = reader.Ok() && header.magic == kMagic && header.version >= kVersion;
    return current ? ParseChunks(binding, reader) : ParseOldFormat(binding, ByteReader(bytes));
}

Bytes SerializePresetFile(const MODEL_BINDING& binding, const PresetFile& file)
{
    ByteWriter head;
    head.Write(Head{.count = file.presets.size()}).Write(OwnerOf(binding)).Write(file.writer).Zeros(kSpareHeadBytes);

    ByteWriter out;
    out.Write(PresetFileHeader{});
    WriteChunk(out, ChunkTag::Head, head);
    for (const Preset& preset : file.presets)
        WriteRecord(out, preset);
    WriteChunk(out, ChunkTag::End, {});
    return out.Release();
}

} // namespace kt::sheets
