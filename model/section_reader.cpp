#include "model/section_reader.h"

namespace kt::model {
namespace {

bool HasHeader(const MODEL_DATA* data)
{
    return data && data->size >= sizeof(MODEL_DATA);
}

} // namespace

uint16_t FormatVersionOf(const MODEL_DATA* data)
{
    return HasHeader(data) ? data->formatVersion : model_format::kOldestVersion;
}

DWORD FindModelSection(const MODEL_DATA* data, ModelInfo info, SectionReader& section)
{
    if (!HasHeader(data) || data->magic != kModelDataMagic) return ERROR_INVALID_DATA;
    if (data->formatVersion < model_format::kOldestVersion || data->formatVersion > model_format::kNewestVersion)
        return ERROR_INVALID_DATA;
    if (Raw(info) < 1) return ERROR_NOT_SUPPORTED;

    const uint64_t position = uint64_t(data->tableOffset) + (Raw(info) - 1) * sizeof(uint32_t);
    if (position >= data->tableEnd) return ERROR_NOT_SUPPORTED;

    const ByteReader image(ImageBytes(*data));
    ByteReader entry = image.At(position);
    const uint32_t offset = entry.U32();
    if (!entry.Ok() || offset >= data->size) return ERROR_INVALID_DATA;
    if (offset == 0) return ERROR_NOT_SUPPORTED;

    section = SectionReader(image.At(offset), data->formatVersion);
    return ERROR_SUCCESS;
}

} // namespace kt::model
