// The model's default settings, and the revision of given settings against the model.
#pragma once

#include "common/model/model_query.h"
#include "common/settings/devmode.h"
#include "model/readers.h"

namespace kt::model {

DWORD FillDevmodeDefaults(const MODEL_DATA* data, DEVMODEA* out);

/// `out` must hold complete settings already: the public fields that `in` does not carry stay as they are.
DWORD ReviseDevmodeToModel(const MODEL_DATA* data, const DEVMODEA* in, DEVMODEA* out);

// The rest works on settings in the current layout, which the two above load and store.

/// Whether the settings came from, and go back to, the older and shorter private part.
inline bool IsOlderLayout(const DEVMODEA& dm)
{
    return dm.dmDriverExtra == kOlderPrivateSize;
}

/// Fails when the model lacks papers or sources.
DWORD FillPublicDevmodeDefaults(OwnModel model, ANSI_DEVMODE& dm);
void FillPrivateDevmodeDefaults(OwnModel model, ANSI_DEVMODE& dm);

void RevisePublicFields(OwnModel model, const ANSI_DEVMODE& in, const ANSI_DEVMODE& defaults, ANSI_DEVMODE& out);

/// `out` has been given the private part of `in`, and its public part is revised.
void RevisePrivateFields(OwnModel model, const ANSI_DEVMODE& in, const ANSI_DEVMODE& defaults, ANSI_DEVMODE& out);

/// The last cell of the 3 x 3 grid of pdZoomAnchor.
inline constexpr int kLastZoomAnchor = kZoomAnchorCount - 1;

enum class PaperClass { Unknown, Standard, Custom };

/// The size is in 0.1 mm, and zero where it is not known.
PaperClass ClassifyPaper(OwnModel model, int16_t id, PAPER_EXTENT size);

/// The size of a standard paper, zero when the model lacks it; nothing for an id that stands for a custom size.
std::optional<PAPER_EXTENT> GetPaperDimensions(OwnModel model, int16_t id);

bool IsPaperSourceSupported(OwnModel model, int16_t source);
bool IsMediaTypeSupported(OwnModel model, uint32_t media);

/// Compares the values as numbers, whatever their types.
constexpr bool InRange(auto value, int64_t lowest, int64_t highest)
{
    return static_cast<int64_t>(value) >= lowest && static_cast<int64_t>(value) <= highest;
}

template <class Value>
constexpr Value InRangeOr(Value value, int64_t lowest, int64_t highest, std::type_identity_t<Value> otherwise)
{
    return InRange(value, lowest, highest) ? value : otherwise;
}

} // namespace kt::model
