#include "sheets/core/form_tray_table.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/settings/devmode.h"
#include "common/system/spooler.h"
#include "sheets/core/model_info_query.h"
#include "sheets/core/user_papers.h"

#include <algorithm>

namespace kt::sheets {
namespace {

constexpr wchar_t kValueName[] = L"FormTrayEx";
constexpr uint32_t kRecordKind = 7;

bool HoldsUserPaper(const FORM_TRAY_RECORD& record)
{
    return record.paper >= kFirstUserPaper;
}

} // namespace

bool CFormTrayTable::Load()
{
    const Bytes stored = ReadPrinterData(printer_, kValueName).value_or(Bytes());
    records_ = ByteReader(stored).ReadArray<FORM_TRAY_RECORD>(stored.size() / sizeof(FORM_TRAY_RECORD));
    ValidateCustomPapers();
    return !stored.empty();
}

bool CFormTrayTable::Save() const
{
    return !records_.empty() &&
           WritePrinterData(printer_, kValueName, REG_BINARY, ByteWriter().WriteArray(records_).Span());
}

FORM_TRAY_RECORD* CFormTrayTable::FindByTray(int16_t source)
{
    const auto found = std::ranges::find(records_, source, &FORM_TRAY_RECORD::source);
    return found != records_.end() ? &*found : nullptr;
}

void CFormTrayTable::SetRecord(const FORM_TRAY_RECORD& record)
{
    FORM_TRAY_RECORD stored = record;
    stored.kind = kRecordKind;
    if (FORM_TRAY_RECORD* existing = FindByTray(record.source))
        *existing = stored;
    else
        records_.push_back(stored);
}

bool CFormTrayTable::ValidateCustomPapers()
{
    if (std::ranges::none_of(records_, HoldsUserPaper)) return false;
    const CModelInfoQuery model(printer_);
    if (!model.IsLoaded()) return false;

    const CUserPaperList userPapers(model.Binding());
    // A paper is gone only when the user's file says so; one that could not be read would make every paper look gone.
    if (!userPapers.IsReadable()) return false;
    bool changed = false;
    for (FORM_TRAY_RECORD& record : records_) {
        if (!HoldsUserPaper(record) || userPapers.FindById(record.paper)) continue;
        record.paper = 0;
        changed = true;
    }
    return changed;
}

void CFormTrayTable::RemoveUninstalledTrays(const CInstalledOptions& options)
{
    std::erase_if(records_, [&](const FORM_TRAY_RECORD& record) {
        const INSTALLED_OPTION* tray = options.Find(OptionClass::OptionalTrays, record.source);
        return tray && !tray->IsInstalled();
    });
}

} // namespace kt::sheets
