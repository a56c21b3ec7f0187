// The spooler's size-then-fill queries, with the level taken from the record's type.
#pragma once

#include "common/base/bytes.h"
#include "common/system/handles.h"

#include <optional>
#include <string>

namespace kt {

/// A spooler record together with the strings that it points at. Empty when the query failed.
template <class Info>
using SpoolerInfo = GlobalBlock<Info>;

/// Calls `query(buffer, size, &needed)` until the buffer is large enough: the answer can grow between two calls.
template <class Info, class Query>
SpoolerInfo<Info> SizeThenFill(Query query)
{
    DWORD needed = 0;
    query(nullptr, 0, &needed);
    for (DWORD size = 0; needed > size;) {
        size = needed;
        auto info = AllocateGlobal<Info>(size < sizeof(Info) ? sizeof(Info) : size);
        if (!info || query(reinterpret_cast<BYTE*>(info.get()), size, &needed)) return info;
    }
    return {};
}

template <class Info>
inline constexpr DWORD kInfoLevel = Info::kLevel;
// clang-format off
template <> inline constexpr DWORD kInfoLevel<PRINTER_INFO_1W> = 1;
template <> inline constexpr DWORD kInfoLevel<PRINTER_INFO_2W> = 2;
template <> inline constexpr DWORD kInfoLevel<PRINTER_INFO_5W> = 5;
template <> inline constexpr DWORD kInfoLevel<PRINTER_INFO_7W> = 7;
template <> inline constexpr DWORD kInfoLevel<PRINTER_INFO_8W> = 8;
template <> inline constexpr DWORD kInfoLevel<PRINTER_INFO_9W> = 9;
template <> inline constexpr DWORD kInfoLevel<DRIVER_INFO_1W> = 1;
template <> inline constexpr DWORD kInfoLevel<DRIVER_INFO_2W> = 2;
template <> inline constexpr DWORD kInfoLevel<DRIVER_INFO_3W> = 3;
template <> inline constexpr DWORD kInfoLevel<JOB_INFO_1W> = 1;
template <> inline constexpr DWORD kInfoLevel<JOB_INFO_2W> = 2;
// clang-format on

template <class Info>
SpoolerInfo<Info> GetPrinterInfo(HANDLE printer)
{
    return SizeThenFill<Info>([=](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetPrinterW(printer, kInfoLevel<Info>, buffer, size, needed);
    });
}

template <class Info>
bool SetPrinterInfo(HANDLE printer, Info& info)
{
    return SetPrinterW(printer, kInfoLevel<Info>, reinterpret_cast<BYTE*>(&info), 0);
}

template <class Info>
SpoolerInfo<Info> GetDriverInfo(HANDLE printer)
{
    return SizeThenFill<Info>([=](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetPrinterDriverW(printer, nullptr, kInfoLevel<Info>, buffer, size, needed);
    });
}

template <class Info>
SpoolerInfo<Info> GetJobInfo(HANDLE printer, DWORD jobId)
{
    return SizeThenFill<Info>([=](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetJobW(printer, jobId, kInfoLevel<Info>, buffer, size, needed);
    });
}

/// Opens a printer with the given rights, or with the default ones.
PrinterHandle OpenPrinterNamed(std::wstring name, std::optional<ACCESS_MASK> access = {});

/// The bytes of a printer data value, whatever its type.
std::optional<Bytes> ReadPrinterData(HANDLE printer, std::wstring name);
std::optional<DWORD> ReadPrinterDword(HANDLE printer, std::wstring name);
bool WritePrinterData(HANDLE printer, std::wstring name, DWORD type, ByteSpan value);
bool WritePrinterDword(HANDLE printer, std::wstring name, DWORD value);

} // namespace kt
