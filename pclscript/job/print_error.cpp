/*
 * Sorts a Win32 error into one of three kinds and shows one message box per kind and PDEV. The
 * shown kinds are remembered in the PDEV's shownErrors, so a job that fails repeatedly does not
 * pile up boxes.
 */
#include "pclscript/job/print_error.h"

#include "common/resources/front.h"
#include "common/system/library.h"
#include "pclscript/render/pdev.h"

namespace kt::render {
namespace {

/// A string of the printer interface library, and what we say when that library cannot be had.
struct Text {
    UINT id;
    const wchar_t* builtIn;
};

constexpr Text kCaption = {IDS_FRONT_ERROR, L"Error"};

Text MessageFor(PrintErrors kind)
{
    switch (kind) {
    case PrintErrors::OutOfMemory:
        return {IDS_FRONT_OUT_OF_MEMORY, L"Not enough memory. Close some application and retry printing again."};
    case PrintErrors::DiskFull:
        return {IDS_FRONT_DISK_FULL, L"There are not enough space in system drive.\nIncrease the disk space on the "
                                     L"system drive (to remove unnecessary files) and try again."};
    default: return {IDS_FRONT_PRINT_FAILED, L"Failed to print a document."};
    }
}

std::wstring Load(const Library& strings, Text text)
{
    wchar_t buffer[256];
    // Copied into a std::wstring, so the text no longer depends on the buffer. A longer resource
    // is cut to 255 characters.
    return strings && LoadStringW(strings.get(), text.id, buffer, std::size(buffer)) > 0 ? buffer : text.builtIn;
}

} // namespace

PrintErrors KindOfError(DWORD error)
{
    switch (error) {
    case ERROR_NOT_ENOUGH_MEMORY: return PrintErrors::OutOfMemory;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return PrintErrors::DiskFull;
    default: return PrintErrors::Other;
    }
}

void ShowPrintError(PDEV& pdev, DWORD error)
{
    const PrintErrors kind = KindOfError(error);
    // No error is nothing to tell.
    if (error != ERROR_SUCCESS && !Has(pdev.shownErrors, kind)) {
        // Marked before the box opens, because MessageBoxW returns only after the user has
        // answered.
        Set(pdev.shownErrors, kind);
        const Library strings = LoadLibraryIn(GetDriverDirectory(pdev.printer), kInterfaceLibrary);
        MessageBoxW(nullptr, Load(strings, MessageFor(kind)).c_str(), Load(strings, kCaption).c_str(),
                    MB_ICONHAND | MB_SERVICE_NOTIFICATION);
    }
    // Loading the library and showing the box can both change the last error, so it is set at the
    // very end.
    SetLastError(error);
}

} // namespace kt::render
