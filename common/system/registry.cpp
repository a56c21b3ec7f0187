#include "common/system/registry.h"

#include "common/base/byte_reader.h"

namespace kt {

RegistryKey OpenKey(HKEY parent, const std::wstring& path, REGSAM access)
{
    HKEY key = nullptr;
    return RegistryKey(RegOpenKeyExW(parent, path.c_str(), 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

RegistryKey CreateKey(HKEY parent, const std::wstring& path, REGSAM access)
{
    HKEY key = nullptr;
    const LSTATUS result = RegCreateKeyExW(parent, path.c_str(), 0, nullptr, 0, access, nullptr, &key, nullptr);
    return RegistryKey(result == ERROR_SUCCESS ? key : nullptr);
}

std::optional<Bytes> ReadValue(HKEY key, const wchar_t* name)
{
    DWORD size = 0;
    if (RegQueryValueExW(key, name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    Bytes value(size);
    if (size > 0 && RegQueryValueExW(key, name, nullptr, nullptr, value.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    value.resize(size);
    return value;
}

std::optional<DWORD> ReadDword(HKEY key, const wchar_t* name)
{
    const auto value = ReadValue(key, name);
    if (!value || value->size() != sizeof(DWORD)) return std::nullopt;
    return ByteReader(*value).U32();
}

std::optional<std::wstring> ReadText(HKEY key, const wchar_t* name)
{
    const auto value = ReadValue(key, name);
    if (!value) return std::nullopt;
    const auto characters = ByteReader(*value).ReadArray<wchar_t>(value->size() / sizeof(wchar_t));
    return std::wstring(characters.begin(), std::ranges::find(characters, L'\0'));
}

bool WriteValue(HKEY key, const wchar_t* name, DWORD type, ByteSpan value)
{
    return RegSetValueExW(key, name, 0, type, value.data(), value.size()) == ERROR_SUCCESS;
}

bool WriteDword(HKEY key, const wchar_t* name, DWORD value)
{
    return WriteValue(key, name, REG_DWORD, BytesOf(value));
}

bool WriteText(HKEY key, const wchar_t* name, const std::wstring& text)
{
    return WriteValue(key, name, REG_SZ,
                      {reinterpret_cast<const uint8_t*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t)});
}

bool DeleteValue(HKEY key, const wchar_t* name)
{
    const LSTATUS result = RegDeleteValueW(key, name);
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

} // namespace kt
