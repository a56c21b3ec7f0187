#include "pclscript/job/recording/font_embedding.h"

#include "common/base/byte_writer.h"
#include "common/base/format.h"
#include "common/system/files.h"
#include "pclscript/job/recording/recorded_job.h"
#include "pclscript/render/text/truetype.h"

#include <random>

namespace kt::render {
namespace {

/// The sum of its big-endian words, the last one filled up with zeros.
uint32_t TrueTypeTableChecksum(ByteSpan table)
{
    uint32_t sum = 0;
    for (size_t index = 0; index < table.size(); ++index)
        sum += uint32_t(table[index]) << (24 - index % 4 * 8);
    return sum;
}

bool IsNameTaken(const RecordedJob& job, std::wstring_view name)
{
    return std::ranges::any_of(job.fontTable, [=](const auto& font) { return FieldText(font.faceName) == name; });
}

/// Two digits that count the job's fonts, then random letters. Nothing when `length` leaves no room for any.
std::optional<std::wstring> MakeUniqueFaceName(const RecordedJob& job, size_t length)
{
    constexpr int kAttempts = 100, kLetters = 26;
    const std::wstring digits = Format(L"%02u", job.fontTable.size() % 100);
    std::minstd_rand random(GetTickCount());
    for (int attempt = 0; attempt < kAttempts && length > digits.size(); ++attempt) {
        std::wstring name = digits;
        while (name.size() < length)
            name += wchar_t(L'a' + random() % kLetters);
        if (!IsNameTaken(job, name)) return name;
    }
    return std::nullopt;
}

/// The job fails if either file cannot be written: its text would come out in another font.
void AddFont(RecordedJob& job, const JOB_FONT_RECORD& font, ByteSpan image)
{
    const auto write = [](const std::wstring& path, ByteSpan bytes) {
        const KernelHandle file = OpenForWriting(path, CREATE_ALWAYS);
        return file && WriteAll(file.get(), bytes);
    };
    job.fontTable.push_back(font);
    if (!write(job.Files().FontPath(font.fontId), image) ||
        !write(job.Files().FontTablePath(), ByteWriter().WriteArray(job.fontTable).Span()))
        job.KeepPrintError(GetLastError());
}

} // namespace

bool RenameFaceInFontImage(Bytes& file, const IFIMETRICS& metrics, std::wstring_view from, std::wstring_view to)
{
    const auto table = FindFaceInCollection(file, metrics).FindTrueTypeTable(FourCc("name"));
    if (!table || from.size() != to.size()) return false;

    // Records can share their text, so all are compared before any is changed.
    std::vector<NameRecord> names = ReadWindowsNames(table->data);
    std::erase_if(names, [=](const NameRecord& name) {
        if (name.id == NameId::Family) return name.WideText() != from;
        return name.id != NameId::Full || !name.WideText().starts_with(from);
    });
    const auto has = [&](NameId id) { return std::ranges::count(names, id, &NameRecord::id) > 0; };
    if (!has(NameId::Family) || !has(NameId::Full)) return false;

    ByteWriter text;
    for (const wchar_t character : to)
        text.BigU16(character);
    for (const NameRecord& name : names)
        std::ranges::copy(text.Span(), file.begin() + (name.text.data() - file.data()));
    std::ranges::copy(ByteWriter().BigU32(TrueTypeTableChecksum(table->data)).Span(), &file[table->checksumOffset]);
    return true;
}

std::wstring EmbedTrueTypeFont(const PDEV& pdev, FONTOBJ& font, const IFIMETRICS& metrics)
{
    RecordedJob& job = *pdev.document.recording;
    if (const auto known = job.faceNames.find(font.iTTUniq); known != job.faceNames.end()) return known->second;

    JOB_FONT_RECORD record = {font.iTTUniq};
    SetField(record.faceName, FamilyNameOf(metrics));
    std::wstring face = record.faceName;
    ByteSpan image = font.iTTUniq ? TrueTypeFileOf(font) : ByteSpan();
    if (image.empty()) return face;

    // Play-back knows a font only by its name, so no two may share one.
    Bytes renamed;
    if (Has(pdev.deviceOptions, DeviceOptions::RenameEmbeddedFonts) || IsNameTaken(job, face)) {
        renamed.assign(image.begin(), image.end());
        const auto unique = MakeUniqueFaceName(job, face.size());
        if (unique && RenameFaceInFontImage(renamed, metrics, face, *unique)) face = *unique;
        image = renamed;
    }
    SetField(record.faceName, face);
    AddFont(job, record, image);
    return job.faceNames[font.iTTUniq] = face;
}

} // namespace kt::render
