// Paper sizes and margins, and what the device calls its papers and their sources.
#pragma once

#include "common/model/model_query.h"

#include <cstdint>
#include <optional>

namespace kt::render {

struct PDEV;

/// A paper in one orientation, in dots. The margins are the same on opposite edges.
struct PAPER_METRICS {
    LONG printableWidth, printableHeight;
    LONG leftMargin, topMargin;
    LONG paperWidth, paperHeight;
};

/// The device code of every paper that the device has no code of its own for.
inline constexpr uint16_t kCustomPaperCode = 0x100;

/// The metrics of a paper at `dpi`. A standard paper that the model lacks is taken as the model's default paper; a
/// custom paper has the size that the PDEV's settings give.
PAPER_METRICS GetPaperMetrics(const PDEV& pdev, int paper, int orientation, int dpi);

/// The device code of the paper that GetPaperMetrics describes.
uint16_t GetPaperCode(const PDEV& pdev, int paper);

/// The record of one of the printer's own sources or else of a tray in an optional unit.
template <class Record>
std::optional<Record> QuerySourceOrTray(const ModelSource auto& model, int source)
{
    const auto record = QueryOne<Record>(model, ModelInfo::Sources, source);
    return record ? record : QueryOne<Record>(model, ModelInfo::OptionalTrays, source);
}

} // namespace kt::render
