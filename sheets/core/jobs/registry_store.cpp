#include "sheets/core/jobs/registry_store.h"

#include "common/base/byte_reader.h"
#include "common/model/model_query.h"
#include "common/system/registry.h"
#include "common/system/spooler.h"
#include "sheets/core/jobs/stored_password.h"

namespace kt::sheets {
namespace {

constexpr wchar_t kInstalledTime[] = L"InstalledTime";
constexpr wchar_t kJobType[] = L"JobType";
constexpr wchar_t kPassword[] = L"SecurePassword";
constexpr wchar_t kJobInformation[] = L"JobInformation";
constexpr wchar_t kDeptCounter[] = L"DeptCounter";

std::optional<std::wstring> SecureKey(const REVISE_CONTEXT& context, const PRIVATE_DEVMODE& settings)
{
    const auto path = UserSettingsKey(context);
    if (!path) return std::nullopt;
    const std::wstring user = ToWide(FieldText(settings.pdUserName));
    return *path + L"\\Secure" + (user.empty() ? L"" : L"\\") + user;
}

/// A value that is missing, or too long for the field, leaves the field empty.
template <size_t Size>
void ReadField(HKEY key, const char* name, char (&field)[Size])
{
    char text[Size] = {};
    DWORD size = Size;
    const bool read =
        RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size) == ERROR_SUCCESS;
    SetField(field, read ? FieldText(text) : "");
}

/// Values have the length of their field, padded with zeros.
template <size_t Size>
bool WriteField(HKEY key, const char* name, const char (&field)[Size])
{
    if (!field[0]) return DeleteValue(key, ToWide(name).c_str());
    char text[Size];
    SetField(text, FieldText(field));
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), Size - 1) == ERROR_SUCCESS;
}

bool WritePassword(HKEY key, std::string_view password)
{
    if (password.empty()) return DeleteValue(key, kPassword);
    const auto stored = ProtectPassword(password);
    return stored && WriteValue(key, kPassword, REG_BINARY, *stored);
}

} // namespace

std::optional<std::wstring> UserSettingsKey(const REVISE_CONTEXT& context)
{
    const std::string vendor = QueryText(context.binding, ModelInfo::Vendor);
    const std::string model = QueryText(context.binding, ModelInfo::ModelName);
    const std::string product = QueryText(context.binding, ModelInfo::Product);
    const auto printer = GetPrinterInfo<PRINTER_INFO_1W>(context.printer);
    std::wstring_view name = printer ? TextOrEmpty(printer->pName) : L"";
    if (vendor.empty() || model.empty() || product.empty() || name.empty()) return std::nullopt;

    // A connection's server and queue become two levels.
    if (name.starts_with(L"\\\\")) name.remove_prefix(2);
    return ToWide("SOFTWARE\\" + vendor + "\\PrinterDriver\\" + model + "\\" + product + "\\").append(name);
}

SYSTEMTIME ReadInstalledTime(const REVISE_CONTEXT& context, bool create)
{
    const auto path = UserSettingsKey(context);
    if (!path) return {};
    const auto stored = ReadValue(OpenKey(HKEY_CURRENT_USER, *path).get(), kInstalledTime);
    if (stored && stored->size() == sizeof(SYSTEMTIME)) return ByteReader(*stored).Read<SYSTEMTIME>();
    if (!create) return {};

    // A time that could not be stored would never match again, and every revision would drop the job's settings.
    SYSTEMTIME now;
    GetLocalTime(&now);
    const RegistryKey key = CreateKey(HKEY_CURRENT_USER, *path);
    return WriteValue(key.get(), kInstalledTime, REG_BINARY, BytesOf(now)) ? now : SYSTEMTIME{};
}

bool ReadSecureSettings(const REVISE_CONTEXT& context, PRIVATE_DEVMODE& settings, JobFields fields)
{
    const auto path = SecureKey(context, settings);
    const RegistryKey owner = path ? OpenKey(HKEY_CURRENT_USER, *path) : RegistryKey();
    const HKEY key = owner.get();
    if (!key) return false;

    ClearUserJobSettings(settings, fields);
    const auto read = [key](const char* name, auto& field) { ReadField(key, name, field); };
    ForEachPlainJobText(fields, read, settings);
    if (Has(fields, JobFields::Type)) {
        const DWORD type = ReadDword(key, kJobType).value_or(0);
        settings.pdJobType = JobType{LOWORD(type)};
        settings.pdJobTypeFlags = JobTypeFlags{HIWORD(type)};
    }
    if (const auto stored = Has(fields, JobFields::Password) ? ReadValue(key, kPassword) : std::nullopt)
        SetField(settings.pdPassword, RevealPassword(context.printer, *stored));
    if (const auto flags = Has(fields, JobFields::JobInfo) ? ReadDword(key, kJobInformation) : std::nullopt)
        settings.pdJobInfoFlags = JobInfoFlags{*flags};

    const auto deptFlags = ReadDword(key, kDeptCounter);
    Set(settings.pdDeptFlags, DeptFlags::Counter,
        deptFlags ? Has(DeptFlags{LOWORD(*deptFlags)}, DeptFlags::Counter) : Has(fields, JobFields::CounterByDefault));
    return true;
}

bool WriteSecureSettings(const REVISE_CONTEXT& context, const PRIVATE_DEVMODE& settings)
{
    const auto path = SecureKey(context, settings);
    const RegistryKey owner = path ? CreateKey(HKEY_CURRENT_USER, *path) : RegistryKey();
    const HKEY key = owner.get();
    if (!key) return false;

    bool written = WriteDword(key, kJobType, MAKELONG(Raw(settings.pdJobType), Raw(settings.pdJobTypeFlags)));
    const auto write = [&](const char* name, const auto& field) { written &= WriteField(key, name, field); };
    ForEachPlainJobText(JobFields::All, write, settings);
    written &= WritePassword(key, FieldText(settings.pdPassword));
    written &= WriteDword(key, kJobInformation, Raw(settings.pdJobInfoFlags));
    written &= WriteDword(key, kDeptCounter, Raw(settings.pdDeptFlags));
    return written;
}

} // namespace kt::sheets
