#include "pclscript/render/raster/tuning.h"

#include "common/model/model_data.h"
#include "common/system/files.h"

namespace kt::render {

TuningOptions ReadDebugOptions(HANDLE printer)
{
    TuningOptions options;
    const std::wstring path = JoinPath(GetDriverDirectory(printer), L"KTTUNING.INI");
    if (!FileExists(path)) return options;

    const auto number = [&](const wchar_t* key, UINT fallback) {
        return GetPrivateProfileIntW(L"DEBUG", key, fallback, path.c_str());
    };
    options.dumpBands24 = number(L"OutputBandBitmap", 0) == 1;
    options.dumpBands8 = number(L"CNV24TO8", 0) == 1;
    options.dumpBands1 = number(L"CNV8TO1", 0) == 1;
    options.maxBandSize = number(L"MaxBandSize", options.maxBandSize);

    wchar_t drive[10];
    GetPrivateProfileStringW(L"DEBUG", L"Driv", options.dumpDrive.c_str(), drive, std::size(drive), path.c_str());
    options.dumpDrive = drive;
    return options;
}

} // namespace kt::render
