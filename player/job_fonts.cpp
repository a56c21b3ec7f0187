#include "player/job_fonts.h"

#include "common/system/files.h"
#include "common/system/library.h"

namespace kt::player {

// NT 4.0 lacks both functions, and its jobs have no fonts.
JobFonts::JobFonts(JobFiles files) : files_(std::move(files)), gdi_(LoadSystemLibrary(L"GDI32.DLL"))
{
    const auto add = FindExport<decltype(AddFontMemResourceEx)>(gdi_, "AddFontMemResourceEx");
    if (!add) return;

    for (const JOB_FONT_RECORD& font : files_.ReadFontTable()) {
        auto image = ReadWholeFile(files_.FontPath(font.fontId));
        if (!image || image->empty()) continue;
        DWORD faces = 0;
        if (const HANDLE handle = add(image->data(), image->size(), nullptr, &faces)) installed_.push_back(handle);
    }
}

JobFonts::~JobFonts()
{
    if (const auto remove = FindExport<decltype(RemoveFontMemResourceEx)>(gdi_, "RemoveFontMemResourceEx")) {
        for (const HANDLE handle : installed_)
            remove(handle);
    }
    files_.DeleteFonts();
}

} // namespace kt::player
