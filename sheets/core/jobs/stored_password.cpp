#include "sheets/core/jobs/stored_password.h"

#include "common/base/byte_reader.h"
#include "common/system/library.h"
#include "common/system/spooler.h"

#include <wincrypt.h>

namespace kt::sheets {
namespace {

constexpr size_t kMaxPasswordLength = 31;
constexpr size_t kOlderKeySize = 4;

/// Runs CryptProtectData or its inverse. Their library is loaded only now, since most jobs have no password.
template <class Function>
std::optional<Bytes> Transform(const char* function, ByteSpan input)
{
    const Library crypt = LoadSystemLibrary(L"crypt32.dll");
    const auto transform = FindExport<Function>(crypt, function);
    DATA_BLOB in{input.size(), const_cast<BYTE*>(input.data())};
    DATA_BLOB out{};
    if (!transform || !transform(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    const Owned<HLOCAL, LocalFree> owner(out.pbData);
    return Bytes(out.pbData, out.pbData + out.cbData);
}

std::string Unscramble(HANDLE printer, ByteSpan stored)
{
    const auto key = ReadPrinterData(printer, L"OlderPasswordKey");
    if (!key || key->size() != kOlderKeySize) return {};

    std::string password(ByteReader(stored).Text(stored.size()));
    for (size_t i = 0; i < password.size(); ++i)
        password[i] ^= (*key)[i % kOlderKeySize];
    return password.c_str();
}

} // namespace

std::optional<Bytes> ProtectPassword(std::string_view password)
{
    return Transform<decltype(CryptProtectData)>("CryptProtectData", TextBytes(password.substr(0, kMaxPasswordLength)));
}

std::string RevealPassword(HANDLE printer, ByteSpan stored)
{
    // A protected block is always longer than the password could be.
    if (stored.size() <= kMaxPasswordLength) return Unscramble(printer, stored);
    const Bytes plain = Transform<decltype(CryptUnprotectData)>("CryptUnprotectData", stored).value_or(Bytes());
    return std::string(ByteReader(plain).Text(plain.size()));
}

} // namespace kt::sheets
