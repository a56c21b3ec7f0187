// Registry keys and values. Reading from a key that did not open gives nothing; writing to one fails.
#pragma once

#include "common/base/bytes.h"
#include "common/system/handles.h"

#include <optional>
#include <string>

namespace kt {

RegistryKey OpenKey(HKEY parent, const std::wstring& path, REGSAM access = KEY_READ);
RegistryKey CreateKey(HKEY parent, const std::wstring& path, REGSAM access = KEY_READ | KEY_WRITE);

/// The bytes of a value, whatever its type.
std::optional<Bytes> ReadValue(HKEY key, const wchar_t* name);
std::optional<DWORD> ReadDword(HKEY key, const wchar_t* name);

/// The registry does not promise that a text is terminated; this does.
std::optional<std::wstring> ReadText(HKEY key, const wchar_t* name);

bool WriteValue(HKEY key, const wchar_t* name, DWORD type, ByteSpan value);
bool WriteDword(HKEY key, const wchar_t* name, DWORD value);
bool WriteText(HKEY key, const wchar_t* name, const std::wstring& text);

/// True when the value is gone afterwards.
bool DeleteValue(HKEY key, const wchar_t* name);

} // namespace kt
