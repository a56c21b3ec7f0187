// Device fonts, resolutions, render modes and halftone tables.
#include "model/readers.h"

namespace kt::model {
namespace {

using ResolutionRow = format::ResolutionRow<Stored>;

/// All zero when the model has no such fallback resolution.
FALLBACK_RESOLUTION FindFallbackResolution(const MODEL_DATA* image, int16_t id)
{
    constexpr ModelQuestion kQuestion = FALLBACK_RESOLUTION::kQuestions[0];
    FALLBACK_RESOLUTION found{};
    DWORD size = sizeof found;
    mdGetMyPrinterInfo(image, kQuestion.info, id, kQuestion.mode, &found, &size, nullptr);
    return found;
}

void FillResolution(RESOLUTION_RECORD& record, const ResolutionRow& row, const MODEL_DATA* image)
{
    record = {.id = int16_t(row.id),
              .nameId = row.nameId,
              .x = row.x,
              .y = row.y,
              .pjl = row.pjl,
              .flags = row.flags,
              .ditherMatrix = row.ditherMatrix,
              .reserved = row.reserved,
              .requiredMemory = row.requiredMemory};
    if (row.x != 0 && row.y != 0) return;

    const FALLBACK_RESOLUTION fallback = FindFallbackResolution(image, record.id);
    record.x = fallback.x;
    record.y = fallback.y;
}

void FillFont(DEVICE_FONT_RECORD& record, const format::DeviceFontRow<Stored>& font, std::string_view name)
{
    SetField(record.name, name);
    SetField(record.shortName, font.shortName);
    record.symbolSet = font.symbolSet;
    record.reserved = font.reserved;
}

} // namespace

DWORD ReadDeviceFontInfo(Query& query)
{
    format::DeviceFontSection<Stored> fonts;
    if (const DWORD error = query.OpenRows(fonts)) return error;

    query.Whole(kAlways, DEVICE_FONT_SUPPORT{fonts.flags, fonts.reserved1, int16_t(fonts.rows.size())});
    query.PerRow<DEVICE_FONT_RECORD>(
        kAlways, fonts.rows, [](auto& record, const auto& font) { FillFont(record, font, font.name); },
        Selection::ByPosition);
    query.Single<DEVICE_FONT_EXTRAS>(0x11A, [&](auto& record) {
        CopyAllButPadding(record, {fonts.flags, fonts.reserved1, 0, fonts.reserved2});
    });
    query.PerRow<DEVICE_FONT_ALIAS>(
        0x120, fonts.rows, [](auto& record, const auto& font) { FillFont(record, font, font.alias); },
        Selection::ByPosition);
    return query.Result();
}

DWORD ReadFallbackResolutionInfo(Query& query)
{
    format::FallbackResolutionSection<Stored> section;
    if (const DWORD error = query.OpenRows(section)) return error;

    query.Single<DEFAULT_FALLBACK_RESOLUTION>(kAlways, [&](auto& record) {
        const FALLBACK_RESOLUTION row = FindFallbackResolution(query.image, section.defaultId);
        record = {.id = section.defaultId, .reserved = section.reserved, .x = row.x, .y = row.y};
    });
    query.PerRow<FALLBACK_RESOLUTION>(kAlways, section.rows, [](auto& record, const auto& row) {
        record = {.id = int16_t(row.id), .x = row.x, .y = row.y};
    });
    return query.Result();
}

DWORD ReadResolutionInfo(Query& query)
{
    format::ResolutionSection<Stored> section;
    if (const DWORD error = query.OpenRows(section)) return error;

    query.Whole(kAlways, DEFAULT_ITEM{section.defaultId});
    query.PerRow<RESOLUTION_RECORD>(kAlways, section.rows,
                                    [&](auto& record, const auto& row) { FillResolution(record, row, query.image); });
    query.PerRow<RESOLUTION_DEPTH>(0x10E, section.rows, [](auto& record, const auto& row) {
        record = {int16_t(row.id), row.bitsPerPixel};
    });
    query.PerRow<RESOLUTION_TONE_CURVE>(0x10F, section.rows, [](auto& record, const auto& row) {
        record = {int16_t(row.id), row.toneCurve};
    });
    query.PerRow<RESOLUTION_EXTRAS>(0x114, section.rows, [](auto& record, const auto& row) {
        record = {int16_t(row.id), {row.extras[0], row.extras[1]}};
    });
    query.PerRow<RESOLUTION_LISTS>(0x11A, section.rows, [](auto& record, const auto& row) {
        record.id = int16_t(row.id);
        record.paperCount = CopyIds(record.papers, row.papers);
        record.mediaCount = CopyIds(record.media, row.media);
        record.sourceCount = CopyIds(record.sources, row.sources);
    });
    return query.Result();
}

DWORD ReadColorTableInfo(Query& query)
{
    format::Table<Stored, format::DitherMatrixRow<Stored>> matrices;
    if (const DWORD error = query.OpenRows(matrices)) return error;

    query.PerRow<DITHER_MATRIX_SUMMARY>(kAlways, matrices.rows, kFillIdAndName);
    query.PerRow<DITHER_MATRIX_RECORD>(kAlways, matrices.rows, [](auto& record, const auto& matrix) {
        CopyIdAndName(record, matrix);
        record.width = int16_t(matrix.width);
        record.height = int16_t(matrix.height);
        const size_t size = std::min(matrix.thresholds.size(), sizeof record.thresholds);
        std::ranges::copy(matrix.thresholds.first(size), record.thresholds);
    });
    return query.Result();
}

DWORD ReadInfo69(Query& query)
{
    format::Table<Stored, format::ToneCurveRow<Stored>> curves;
    if (const DWORD error = query.OpenRows(curves)) return error;

    query.PerRow<TONE_CURVE_RECORD>(kAlways, curves.rows, [](auto& record, const auto& curve) {
        CopyIdAndName(record, curve);
        std::ranges::copy(curve.levels, record.levels);
    });
    return query.Result();
}

DWORD ReadInfo46(Query& query)
{
    // This is the one mode of a table that is refused before the section is looked up.
    constexpr uint16_t kTextsVersion = 0x12B;
    if (query.Asks<THINNING_TEXTS>() && !query.Since(kTextsVersion)) return query.Result();

    format::ThinningSection<Stored> thinning;
    if (const DWORD error = query.Open(thinning)) return error;

    query.Whole(kAlways, FEATURE_SUPPORT{thinning.flags});
    query.PerRow<THINNING_LEVEL>(kAlways, thinning.rows, [](auto& record, int16_t level) { record.level = level; });
    query.Single<THINNING_TEXTS>(kTextsVersion, [&](auto& record) {
        record = {thinning.flags, thinning.pjl};
        SetField(record.offText, thinning.offText);
        SetField(record.onText, thinning.onText);
    });
    return query.Result();
}

DWORD ReadColorModeInfo(Query& query)
{
    format::RenderModeSection<Stored> modes;
    if (const DWORD error = query.OpenRows(modes)) return error;

    query.Whole(kAlways, DEFAULT_ITEM{modes.defaultId});
    query.PerRow<RENDER_MODE_MATRIX>(kAlways, modes.rows, [&](auto& record, const auto& row) {
        record.ditherMatrix = query.Since(format::kNamedRenderModeVersion) ? row.ditherMatrix : row.id;
    });
    query.PerRow<RENDER_MODE_NAME>(format::kNamedRenderModeVersion, modes.rows, [](auto& record, const auto& row) {
        record = {row.id, row.nameId, row.ditherMatrix};
    });
    query.PerRow<RENDER_MODE_FLAGS>(0x112, modes.rows,
                                    [](auto& record, const auto& row) { record = {.id = row.id, .flags = row.flags}; });
    query.PerRow<RENDER_MODE_RECORD>(0x118, modes.rows, [](auto& record, const auto& row) {
        record = {row.id, row.nameId, row.ditherMatrix, row.reserved};
    });
    query.Whole(0x12C, DEFAULT_RENDER_MODES{modes.defaultId, modes.reserved});
    return query.Result();
}

} // namespace kt::model
