#include "common/system/spooler.h"

#include "common/base/byte_reader.h"

namespace kt {

PrinterHandle OpenPrinterNamed(std::wstring name, std::optional<ACCESS_MASK> access)
{
    PRINTER_DEFAULTSW defaults{.DesiredAccess = access.value_or(0)};
    HANDLE printer = nullptr;
    return PrinterHandle(OpenPrinterW(name.data(), &printer, access ? &defaults : nullptr) ? printer : nullptr);
}

std::optional<Bytes> ReadPrinterData(HANDLE printer, std::wstring name)
{
    Bytes value(sizeof(DWORD));
    for (;;) {
        DWORD type = 0;
        DWORD needed = 0;
        const DWORD result = GetPrinterDataW(printer, name.data(), &type, value.data(), value.size(), &needed);
        if (result != ERROR_SUCCESS && (result != ERROR_MORE_DATA || needed <= value.size())) return std::nullopt;
        value.resize(needed);
        if (result == ERROR_SUCCESS) return value;
    }
}

std::optional<DWORD> ReadPrinterDword(HANDLE printer, std::wstring name)
{
    const auto value = ReadPrinterData(printer, std::move(name));
    if (!value || value->size() != sizeof(DWORD)) return std::nullopt;
    return ByteReader(*value).U32();
}

bool WritePrinterData(HANDLE printer, std::wstring name, DWORD type, ByteSpan value)
{
    return SetPrinterDataW(printer, name.data(), type, const_cast<BYTE*>(value.data()), value.size()) == ERROR_SUCCESS;
}

bool WritePrinterDword(HANDLE printer, std::wstring name, DWORD value)
{
    return WritePrinterData(printer, std::move(name), REG_DWORD, BytesOf(value));
}

} // namespace kt
