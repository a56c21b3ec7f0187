// Sizes and limits of standard and user-defined papers, and the paper on which a job comes out.
#pragma once

#include "common/base/units.h"
#include "common/model/model_data.h"
#include "common/settings/devmode.h"
#include "common/settings/job_flags.h"
#include "sheets/core/user_papers.h"

#include <cstdint>
#include <optional>

namespace kt::sheets {

constexpr int kPaperDpi = 600;
constexpr int kDotsPerHundredthInch = kPaperDpi / 100;

/// The model's record of one of its own papers.
std::optional<PAPER_RECORD> FindStandardPaper(const MODEL_BINDING& binding, int16_t paper);

/// The size of a standard paper; nothing for the custom size and for user papers.
std::optional<PaperSize> GetPaperSize(const MODEL_BINDING& binding, int16_t paper);

/// Gives dmPaperWidth and dmPaperLength the size of dmPaperSize when that is a standard paper (0 for an unknown one).
void RefreshPaperSize(const MODEL_BINDING& binding, DEVMODEW& dm);

/// A record for a paper that the model does not list, with the margins and traits of a custom range.
PAPER_RECORD MakeCustomPaperRecord(const CUSTOM_PAPER_RECORD& range, const USER_PAPER& paper);
PAPER_RECORD MakeCustomPaperRecord(const CUSTOM_PAPER_RECORD& range, int16_t id, PaperSize size);

/// The model's record of a standard paper, or one made from a user paper and the custom range that it falls in.
std::optional<PAPER_RECORD> GetPaperRecord(const MODEL_BINDING& binding, const CUserPaperList* userPapers,
                                           int16_t paper);

int16_t GetDefaultPaperId(const MODEL_BINDING& binding, bool metric);

/// The size of the paper that `GetOutputPaperId` names.
std::optional<PaperSize> GetEffectivePaperSize(const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm);

/// True for a standard paper that the printer cannot feed. Documents on it are scaled to an output paper.
bool PaperExceedsMaximum(const MODEL_BINDING& binding, int16_t paper);

/// Gives a job whose paper cannot be fed an output paper: the printer's default one, or else the model's.
void NormalizeOutputPaper(HANDLE printer, const MODEL_BINDING& binding, const CUserPaperList* userPapers,
                          DRIVER_DEVMODE& dm);

/// Without another layout, "fit to paper" is on exactly when there is an output paper.
void SyncFitToPaperLayout(DRIVER_DEVMODE& dm);

/// The limits of custom sizes. `extended` takes in the model's second range (banner paper) where it has one.
std::optional<PaperSize> GetCustomSizeMaximum(const MODEL_BINDING& binding, bool extended);
std::optional<PaperSize> GetCustomSizeMinimum(const MODEL_BINDING& binding, bool extended);

/// Whether a size in millimetres or inches falls to the model's second custom range. False when it has none.
bool IsBeyondNormalCustomRange(const MODEL_BINDING& binding, double width, double length, bool metric);

/// Whether the layout in `dm` can be printed on that paper, given the duplex methods that can be used.
bool IsOutputPaperAllowed(const MODEL_BINDING& binding, const CUserPaperList* userPapers, const DRIVER_DEVMODE& dm,
                          int16_t paper, bool duplexMode1, bool duplexMode2);

} // namespace kt::sheets
