/*
 * Replaces the paper of an incoming DEVMODE with one the driver knows, so that id, width and
 * length agree. TakeKnownPaper chooses between a lookup by id and one by size according to
 * dmFields; if it finds nothing, NormalizeInputPaper falls back to the model's default paper.
 */
#include "sheets/core/revision/input_paper.h"

#include "sheets/core/papers.h"

#include <cstdlib>

namespace kt::sheets {
namespace {

constexpr DWORD kSizeFields = DM_PAPERWIDTH | DM_PAPERLENGTH;

/// Sizes that went through inches come back this many tenths of a millimetre off.
constexpr int kTolerance = 3;

bool IsNear(PaperSize size, const DEVMODEW& in)
{
    // Against a width of 2159, an input of 2156 is still near and 2155 is not. The sides are not
    // swapped.
    return std::abs(size.width - in.dmPaperWidth) <= kTolerance &&
           std::abs(size.length - in.dmPaperLength) <= kTolerance;
}

void TakePaper(DEVMODEW& in, int16_t paper, PaperSize size)
{
    in.dmPaperSize = paper;
    in.dmPaperWidth = size.width;
    in.dmPaperLength = size.length;
}

bool TakeStandardPaper(const MODEL_BINDING& binding, DEVMODEW& in)
{
    const auto size = GetPaperSize(binding, in.dmPaperSize);
    if (!size) return false;
    TakePaper(in, in.dmPaperSize, *size);
    // The id alone now states the size. User papers take the opposite course and set the size
    // bits.
    in.dmFields = (in.dmFields | DM_PAPERSIZE) & ~kSizeFields;
    return true;
}

bool TakeUserPaperById(const MODEL_BINDING& binding, DEVMODEW& in)
{
    const auto size = CUserPaperList(binding).GetSize(in.dmPaperSize);
    if (!size) return false;
    TakePaper(in, in.dmPaperSize, *size);
    in.dmFields |= kSizeFields;
    return true;
}

/// The paper with the input's own id is preferred; otherwise the newest user paper of that size.
bool TakePaperBySize(const MODEL_BINDING& binding, DEVMODEW& in)
{
    if (const auto size = GetPaperSize(binding, in.dmPaperSize); size && IsNear(*size, in))
        return TakeStandardPaper(binding, in);

    const CUserPaperList userPapers(binding);
    const USER_PAPER* match = nullptr;
    for (const USER_PAPER& paper : userPapers.Papers()) {
        if (!IsNear(paper.Size(), in)) continue;
        // A later match replaces an earlier one, so the last in the list wins unless the id
        // matches and ends the search.
        match = &paper;
        if (paper.id == in.dmPaperSize) break;
    }
    if (match) TakePaper(in, match->id, match->Size());
    return match != nullptr;
}

bool TakeKnownPaper(const MODEL_BINDING& binding, DEVMODEW& in)
{
    if (in.dmPaperSize == DMPAPER_USER) return true;
    if (!(in.dmFields & DM_PAPERSIZE)) return false;

    const bool sizeStated = in.dmFields & kSizeFields;
    // For ids up to DMPAPER_USER a stated size is ignored and the id decides.
    if (in.dmPaperSize > DMPAPER_USER && sizeStated && in.dmPaperWidth > 0 && in.dmPaperLength > 0)
        return TakePaperBySize(binding, in);
    if (in.dmPaperSize >= kFirstUserPaper && !sizeStated) return TakeUserPaperById(binding, in);
    // A user id with a stated size of zero also ends here, finds no record and so leads to the
    // default paper.
    return TakeStandardPaper(binding, in);
}

} // namespace

void NormalizeInputPaper(const MODEL_BINDING& binding, DEVMODEW& in, const ANSI_DEVMODE& defaults)
{
    if (TakeKnownPaper(binding, in)) return;
    in.dmPaperSize = GetDefaultPaperId(binding, Has(defaults.pdUnitFlags, UnitFlags::Millimetres));
    // Source and media type are reset along with the rejected paper they came with.
    in.dmDefaultSource = defaults.dmDefaultSource;
    in.dmMediaType = defaults.dmMediaType;
    in.dmFields &= ~kSizeFields;
    TakeStandardPaper(binding, in);
}

} // namespace kt::sheets
