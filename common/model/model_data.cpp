/*
 * Obtains images of the model data file, passes questions about them to the model library, and
 * turns names stored in them into file names. An image comes from the printer's driver, a path or
 * a block in memory, and each way ends in ModelImageFrom, which checks the header before copying.
 * Loading a module joins the driver's folder to a name found through the image's offset table.
 */
#include "common/model/model_data.h"

#include "common/base/byte_reader.h"
#include "common/base/strings.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/system/spooler.h"

#include <cstdlib>

namespace kt {
namespace {

constexpr wchar_t kLibrarySuffix[] = L"2k.Dll";

} // namespace

DWORD MODEL_BINDING::operator()(ModelInfo info, int16_t item, DWORD mode, void* buffer, DWORD* size, DWORD* count) const
{
    const auto ask = FindExport<decltype(mdGetMyPrinterInfo)>(module, "mdGetMyPrinterInfo");
    return ask ? ask(data, info, item, mode, buffer, size, count) : ERROR_PROC_NOT_FOUND;
}

ModelImage ModelImageFrom(ByteSpan file)
{
    const auto header = ByteReader(file).Read<MODEL_DATA>();
    // The stored size must equal the real one, so a truncated or extended file is refused.
    if (header.magic != kModelDataMagic || header.size != file.size() || header.tableEnd >= file.size()) return {};

    ModelImage image = AllocateGlobal<MODEL_DATA>(file.size());
    if (image) std::memcpy(image.get(), file.data(), file.size());
    return image;
}

ModelImage CopyModelData(const MODEL_DATA* data)
{
    // The length comes from the header itself, so the caller must pass a block with that many
    // readable bytes.
    return data && data->magic == kModelDataMagic ? ModelImageFrom(ImageBytes(*data)) : ModelImage();
}

ModelImage ReadModelData(const std::wstring& path)
{
    const auto file = ReadWholeFile(path);
    return file ? ModelImageFrom(*file) : ModelImage();
}

ModelImage LoadModelData(HANDLE printer)
{
    const auto driver = GetDriverInfo<DRIVER_INFO_2W>(printer);
    return driver && driver->pDataFile ? ReadModelData(driver->pDataFile) : ModelImage();
}

std::wstring GetModelModuleName(const MODEL_DATA& data, DriverModule module)
{
    if (module > DriverModule::Resources) return {};

    const ByteReader image(ImageBytes(data));
    // Entries are 32-bit offsets: Interface, module 1, is read at tableOffset + 4. Adding in 64
    // bits keeps a large tableOffset from wrapping round.
    const uint32_t offset = image.At(uint64_t(data.tableOffset) + Raw(module) * sizeof(uint32_t)).U32();
    return offset ? ToWide(image.At(offset).TerminatedText()) : std::wstring();
}

std::wstring GetModuleFileNameOf(const MODEL_DATA& data, DriverModule module)
{
    const std::wstring name = GetModelModuleName(data, module);
    // An empty name stays empty, or it would become a bare suffix that looks like a file name.
    return module == DriverModule::Interface && !name.empty() ? name + kLibrarySuffix : name;
}

std::wstring GetDriverDirectory(HANDLE printer)
{
    const auto driver = GetDriverInfo<DRIVER_INFO_2W>(printer);
    return driver ? FolderOf(TextOrEmpty(driver->pDriverPath)) : std::wstring();
}

Library LoadDriverModule(HANDLE printer, const MODEL_DATA* data, DriverModule module)
{
    return data ? LoadLibraryIn(GetDriverDirectory(printer), GetModuleFileNameOf(*data, module)) : Library();
}

std::wstring CompanionFileName(const FILE_RECORD& file)
{
    const std::string_view name = FieldText(file.name);
    if (name.empty()) return {};

    switch (file.kind) {
    case FileNameKind::LibraryBase: return ToWide(name) + kLibrarySuffix;
    case FileNameKind::Pattern: return ToWide(ReplacePlaceholder(name, "2K"));
    default: return ToWide(name);
    }
}

bool IsMetricCountry()
{
    char text[16];
    if (!GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, LOCALE_ICOUNTRY, text, sizeof text)) return false;

    // These are the dialling codes of the Americas.
    const int country = std::atoi(text);
    // Integer division catches 50 to 59 and 500 to 599: 506 / 100 is 5, while 49 gives 4 and 0 and
    // so counts as metric.
    return !(country == CTRY_UNITED_STATES || country == CTRY_CANADA || country / 10 == 5 || country / 100 == 5);
}

} // namespace kt
