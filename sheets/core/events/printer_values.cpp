/*
 * Writes to the printer's data which API libraries the model has and whether the country is
 * metric, using value names that readers elsewhere must know exactly.
 */
#include "sheets/core/events/printer_values.h"

#include "common/model/model_query.h"
#include "common/system/spooler.h"

namespace kt::sheets {
namespace {

constexpr wchar_t kMetricCountry[] = L"MetricCountry";
constexpr wchar_t kApiPrefix[] = L"{1BE9A268-B64B-439C-A97D-34414F19A758}#";

constexpr std::pair<ModelFile, const wchar_t*> kApiLibraries[] = {
    {ModelFile::DevmodeApi, L"API_DevmodeInterface32"},
    {ModelFile::DriverApi, L"API_DriverInterface32"},
};

} // namespace

void StorePrinterApiValues(HANDLE printer, const MODEL_BINDING& binding)
{
    const std::wstring prefix = kApiPrefix;
    const bool hasApi = Has(QueryOrZero<MODEL_FLAGS_RECORD>(binding).flags, ModelFlags::PrinterApi);
    WritePrinterDword(printer, prefix + L"PrinterAPI", hasApi);
    // The flag is written either way, as 0 for a model without the API. Library names stored
    // earlier are then left as they are.
    if (!hasApi) return;

    // Their readers get these names without a terminator.
    for (const auto& [file, value] : kApiLibraries) {
        const std::wstring name = QueryFileName(binding, file);
        if (!name.empty()) WritePrinterData(printer, prefix + value, REG_SZ, TextBytes(name));
    }
}

bool StoreMetricCountry(HANDLE printer)
{
    const DWORD metric = IsMetricCountry();
    // An unchanged value is not written again, and true also requires that the write reports
    // success.
    return ReadPrinterDword(printer, kMetricCountry) != metric && WritePrinterDword(printer, kMetricCountry, metric);
}

} // namespace kt::sheets
