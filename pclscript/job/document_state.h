// What a PDEV remembers about the document in progress. ResetDC moves all of it to the new PDEV.
#pragma once

#include "common/settings/devmode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kt::render {

class RecordedJob;

/// The previous page's settings and the 2-sided run that it belongs to.
struct SheetState {
    int paper = 0;
    int source = 0;
    int media = 0;
    int duplex = DMDUP_SIMPLEX;
    int customWidth = 0; ///< In 0.1 mm; zero unless the paper is a custom size.
    int customLength = 0;

    int bindingMargin = 0; ///< In dots at pdLayoutResolution.
    int runOrientation = DMORIENT_PORTRAIT;
    bool runRotated = false;
    uint32_t runStartPage = 0;
};

/// Which side of the sheet a 2-sided job has reached.
struct SideTracking {
    uint32_t side = 0;      ///< Odd on a front, even on a back; zero before the first 2-sided page.
    DRIVER_DEVMODE sheet{}; ///< The settings of the last side that was finished.
};

/// Colour settings that the pre-print check changed. They outlast a ResetDC with the application's own.
struct ColorOverride {
    DWORD icmMethod;
    ColorMode colorMode;
    uint16_t colorOption;
};

struct DocumentState {
    std::wstring documentName;
    std::wstring userName;
    std::wstring machineName;
    std::wstring outputName; ///< The file that the application asked to print to, if any.

    DWORD spoolerJobId = 0;
    DWORD jobNumber = 0;     ///< The spooler's id, until a recorded job takes a number for its files.
    bool docStarted = false; ///< DrvStartDoc has run on this DC.
    DWORD osVersion = 0;     ///< The major version, as NtMajorVersion gives it.
    bool printToFile = false;
    bool firstPageOnly = false; ///< The job makes an overlay of its first page and needs no other.

    uint32_t pageCount = 0;       ///< Pages started, with dropped pages and skipped back sides.
    uint32_t streamPageCount = 0; ///< Pages begun on the printer stream.
    uint32_t copySetPages = 0;    ///< Those of them that belong to the open set of repeated copies.
    SheetState sheet;
    SideTracking sideTracking;

    /// From the first page of a recorded job until the job is handed over, or has failed.
    std::unique_ptr<RecordedJob> recording;

    DWORD cancelCookie = 0; ///< What the interface library keeps about a job that the pre-print check refused.
    std::optional<ColorOverride> colorOverride;
};

} // namespace kt::render
