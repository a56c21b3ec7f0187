#include "pclui/forms.h"

#include "common/system/spooler.h"

#include <algorithm>
#include <cstdlib>

namespace kt::front {
namespace {

// Forms are measured in micrometres, a DEVMODE in tenths of a millimetre.
constexpr int kMicrometresPerTenth = 100;
constexpr int kFormTolerance = 1000;

/// The last paper that Windows defines.
constexpr short kLastStandardPaper = DMPAPER_PENV_10_ROTATED;

class PrinterForms {
public:
    explicit PrinterForms(HANDLE printer)
        : block_(SizeThenFill<FORM_INFO_1W>([&](BYTE* buffer, DWORD size, DWORD* needed) {
              return EnumFormsW(printer, 1, buffer, size, needed, &count_);
          }))
    {}

    std::span<const FORM_INFO_1W> All() const { return {block_.get(), block_ ? count_ : 0}; }

private:
    DWORD count_ = 0;
    SpoolerInfo<FORM_INFO_1W> block_;
};

bool HasOwnSize(const DEVMODEW& dm)
{
    return (dm.dmFields & DM_PAPERWIDTH) && (dm.dmFields & DM_PAPERLENGTH) && dm.dmPaperWidth > 0 &&
           dm.dmPaperLength > 0;
}

bool HasStandardPaper(const DEVMODEW& dm)
{
    return (dm.dmFields & DM_PAPERSIZE) && dm.dmPaperSize >= DMPAPER_FIRST && dm.dmPaperSize <= kLastStandardPaper;
}

bool IsFormOf(const DEVMODEW& dm, const FORM_INFO_1W& form)
{
    if (HasOwnSize(dm))
        return std::abs(form.Size.cx - dm.dmPaperWidth * kMicrometresPerTenth) <= kFormTolerance &&
               std::abs(form.Size.cy - dm.dmPaperLength * kMicrometresPerTenth) <= kFormTolerance;
    return (dm.dmFields & DM_FORMNAME) && EqualsIgnoringCase(TextOrEmpty(form.pName), FieldText(dm.dmFormName));
}

void TakeStandardSize(const DriverModules& modules, DEVMODEW& dm)
{
    const auto papers = EnumModelInfo<MYPRINTER_PAPER_INFO>(modules, PrinterInfoList::Papers);
    const auto paper = std::ranges::find(papers, dm.dmPaperSize, &MYPRINTER_PAPER_INFO::id);
    if (paper == papers.end() || paper->width <= 0 || paper->length <= 0) return;
    dm.dmPaperWidth = paper->width;
    dm.dmPaperLength = paper->length;
}

void TakeMatchingForm(std::span<const FORM_INFO_1W> forms, DEVMODEW& dm)
{
    const auto form = std::ranges::find_if(forms, [&](const FORM_INFO_1W& form) { return IsFormOf(dm, form); });
    if (form == forms.end()) return;
    dm.dmPaperSize = form - forms.begin() + DMPAPER_FIRST;
    dm.dmPaperWidth = form->Size.cx / kMicrometresPerTenth;
    dm.dmPaperLength = form->Size.cy / kMicrometresPerTenth;
    dm.dmFields |= DM_FORMNAME;
    SetField(dm.dmFormName, TextOrEmpty(form->pName));
}

} // namespace

void MatchFormToDevmode(const DriverModules& modules, DEVMODEW& dm)
{
    if (!(dm.dmFields & DM_PAPERSIZE))
        TakeMatchingForm(PrinterForms(modules.printer).All(), dm);
    else if (HasStandardPaper(dm) && !HasOwnSize(dm))
        TakeStandardSize(modules, dm);
}

} // namespace kt::front
