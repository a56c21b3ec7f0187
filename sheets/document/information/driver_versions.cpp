#include "sheets/document/information/driver_versions.h"

#include "common/base/format.h"
#include "common/model/model_query.h"
#include "common/resources/driver_info.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/system/os_version.h"
#include "common/system/spooler.h"

#include <cwchar>

namespace kt::sheets {
namespace {

/// Files of this type carry the version of the model's data.
constexpr std::wstring_view kDataFileExtension = L".SPC";

std::wstring DriverVersion(const SHEET_CONTEXT& context)
{
    const std::wstring path =
        JoinPath(GetDriverDirectory(context.hPrinter), QueryFileName(context.binding, ModelFile::VersionIni));
    wchar_t version[256] = {};
    if (!path.empty())
        GetPrivateProfileStringW(L"Version", L"DriverVersion", L"", version, std::size(version), path.c_str());
    return *version ? version : Format(LoadText(IDS_BUILT_IN_VERSION), 5, 1, 5, 1, ".113");
}

/// Reads version resources. The library is bound here so that a job, which never needs it, does not load it.
class VersionReader {
public:
    /// In the file's first language; empty when it has none.
    std::wstring FileVersion(const std::wstring& path) const
    {
        Bytes block(measure_ && read_ && query_ ? measure_(path.c_str(), nullptr) : 0);
        if (block.empty() || !read_(path.c_str(), 0, block.size(), block.data())) return {};

        void* value = nullptr;
        UINT length = 0;
        if (!query_(block.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < sizeof(DWORD)) return {};
        const DWORD translation = *static_cast<DWORD*>(value);
        const std::wstring key =
            Format(L"\\StringFileInfo\\%04X%04X\\FileVersion", LOWORD(translation), HIWORD(translation));
        if (!query_(block.data(), key.c_str(), &value, &length)) return {};
        return std::wstring(static_cast<wchar_t*>(value), length).c_str();
    }

private:
    Library library_ = LoadSystemLibrary(L"VERSION.DLL");
    decltype(GetFileVersionInfoSizeW)* measure_ = FindExport<decltype(measure_)>(library_, "GetFileVersionInfoSizeW");
    decltype(GetFileVersionInfoW)* read_ = FindExport<decltype(read_)>(library_, "GetFileVersionInfoW");
    decltype(VerQueryValueW)* query_ = FindExport<decltype(query_)>(library_, "VerQueryValueW");
};

bool IsDataFile(std::wstring_view path)
{
    return path.size() >= kDataFileExtension.size() &&
           EqualsIgnoringCase(path.substr(path.size() - kDataFileExtension.size()), kDataFileExtension);
}

std::wstring DataVersion(const MODEL_DATA& data)
{
    const WORD high = HIWORD(data.dataVersion);
    const WORD low = LOWORD(data.dataVersion);
    return Format(L"%d.%02d.%03d.%03d", HIBYTE(high), LOBYTE(high), HIBYTE(low), LOBYTE(low));
}

/// Empty for a file that is missing.
std::wstring FileDate(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA status;
    FILETIME local;
    SYSTEMTIME date;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &status) ||
        !FileTimeToLocalFileTime(&status.ftLastWriteTime, &local) || !FileTimeToSystemTime(&local, &date))
        return {};
    return Format(L"%04d.%02d.%02d", date.wYear, date.wMonth, date.wDay);
}

std::wstring FileVersionLine(const VersionReader& reader, const std::wstring& path, const MODEL_DATA& data)
{
    std::wstring version = reader.FileVersion(path);
    if (version.empty()) version = IsDataFile(path) ? DataVersion(data) : FileDate(path);
    std::wstring line = version.empty() ? FileNameOf(path) : FileNameOf(path) + L'\t' + version;
    CharUpperBuffW(line.data(), line.size());
    return line;
}

std::vector<std::wstring> FilesOf(const DRIVER_INFO_3W& driver)
{
    std::vector<std::wstring> paths;
    // Windows NT 4.0 has the driver's own four among the dependent files.
    if (NtMajorVersion() >= kWindows2000) {
        for (const wchar_t* path : {driver.pDriverPath, driver.pConfigFile, driver.pDataFile, driver.pHelpFile}) {
            if (path && *path) paths.emplace_back(path);
        }
    }
    for (const wchar_t* path = driver.pDependentFiles; path && *path; path += std::wcslen(path) + 1)
        paths.emplace_back(path);
    return paths;
}

} // namespace

std::wstring BuildDriverInfoText(const SHEET_CONTEXT& context)
{
    const auto text = [&](ModelInfo info) { return QueryText(context.binding, info); };
    std::string model = text(ModelInfo::DisplayName);
    if (model.empty()) model = text(ModelInfo::ModelName);

    // A copyright line may have a place for the driver's title, which then needs no line of its own.
    std::string title = text(ModelInfo::DriverTitle);
    std::string copyright = text(ModelInfo::Copyright);
    if (copyright.find("%s") != copyright.npos) copyright = ReplacePlaceholder(copyright, std::exchange(title, " "));

    return Format(LoadText(IDS_ABOUT_DRIVER), text(ModelInfo::Vendor), model, "", DriverVersion(context), copyright,
                  title);
}

std::optional<std::wstring> BuildDriverFileList(const SHEET_CONTEXT& context)
{
    const auto driver = GetDriverInfo<DRIVER_INFO_3W>(context.hPrinter);
    if (!driver) return std::nullopt;

    const VersionReader reader;
    std::wstring list = Format(LoadText(IDS_DRIVER_FOLDER), FolderOf(TextOrEmpty<wchar_t>(driver->pDriverPath)));
    for (const std::wstring& path : FilesOf(*driver))
        list += L"\r\n" + FileVersionLine(reader, path, *context.binding.data);
    return list;
}

} // namespace kt::sheets
