#include "tests/player/play_back.h"

#include "common/base/strings.h"
#include "common/system/library.h"
#include "tests/support/paths.h"

#include <cstring>

namespace kt::test {
namespace {

constexpr int kDpi = 300;

Bytes Answer(const ScriptedModel& model, ModelInfo info, int16_t item, DWORD mode)
{
    Bytes answer;
    const auto offer = [&]<class Record>(const Record& record) {
        if (info == Record::kQuestions[0].info && mode == Record::kQuestions[0].mode)
            answer.assign(BytesOf(record).begin(), BytesOf(record).end());
    };
    if (item == DMPAPER_LETTER) {
        offer(PAPER_RECORD{.id = DMPAPER_LETTER,
                           .portrait = {.sizeDots = {5100, 6600}, .margins = {100, 100}},
                           .landscape = {.sizeDots = {6600, 5100}, .margins = {100, 100}}});
    }
    offer(OVERLAY_SUPPORT{model.overlay});
    offer(WATERMARK_SUPPORT{model.watermark});
    offer(RENDER_MODE_FLAGS{.flags = model.renderMode});
    return answer;
}

} // namespace

extern "C" __declspec(dllexport) DWORD WINAPI mdGetMyPrinterInfo(const MODEL_DATA* data, ModelInfo info, int16_t item,
                                                                 DWORD mode, void* buffer, DWORD* size, DWORD* count)
{
    const Bytes answer = Answer(*static_cast<const ScriptedModel*>(data), info, item, mode);
    if (answer.empty()) return ERROR_NOT_FOUND;
    if (buffer) std::memcpy(buffer, answer.data(), answer.size());
    *size = answer.size();
    *count = 1;
    return ERROR_SUCCESS;
}

/// What the library calls in place of GDI's printing functions.
struct PlayBack::Printer {
    static inline PlayBack* test = nullptr;
    static inline ANSI_DEVMODE settings{};

    static bool Called(const std::string& name)
    {
        test->calls += (test->calls.empty() ? "" : " ") + name;
        return name != test->failing;
    }

    static HDC WINAPI Create(LPCSTR, LPCSTR, LPCSTR, const ANSI_DEVMODE* dm)
    {
        settings = *dm;
        return Called("CreateDC") ? CreateCompatibleDC(nullptr) : nullptr;
    }

    static HDC WINAPI Reset(HDC dc, const ANSI_DEVMODE* dm)
    {
        settings = *dm;
        SetGraphicsMode(dc, GM_COMPATIBLE);
        return Called("ResetDC") ? dc : nullptr;
    }

    static int WINAPI Start(HDC, const DOCINFOA* info)
    {
        test->document = info->lpszDocName;
        test->output = TextOrEmpty(info->lpszOutput);
        return Called("StartDoc") ? kJobId : 0;
    }

    static int WINAPI StartSide(HDC dc)
    {
        const bool upright = settings.dmOrientation == DMORIENT_PORTRAIT;
        test->sides.push_back({Sheet(upright ? SIZE{2450, 3200} : SIZE{3200, 2450}), settings});
        SelectObject(dc, test->sides.back().Bitmap());
        return test->failing != "StartPage";
    }

    static int WINAPI EndSide(HDC) { return test->failing != "EndPage"; }
    static int WINAPI End(HDC)
    {
        if (test->onEndDoc) test->onEndDoc();
        return Called("EndDoc");
    }
    static int WINAPI Abort(HDC) { return Called("AbortDoc"); }
    static BOOL WINAPI Delete(HDC dc) { return Called("DeleteDC") && DeleteDC(dc); }

    static int WINAPI Caps(HDC dc, int index)
    {
        return index == LOGPIXELSX || index == LOGPIXELSY ? kDpi : GetDeviceCaps(dc, index);
    }

    host::Redirection redirections[9] = {{"CreateDCA", Create},    {"ResetDCA", Reset},  {"StartDocA", Start},
                                         {"StartPage", StartSide}, {"EndPage", EndSide}, {"EndDoc", End},
                                         {"AbortDoc", Abort},      {"DeleteDC", Delete}, {"GetDeviceCaps", Caps}};
};

PlayBack::PlayBack() : player_(host::LoadHosted(DriverFile(kPlayerLibrary))), printer_(std::make_unique<Printer>())
{
    Printer::test = this;
}

PlayBack::~PlayBack() = default;

bool PlayBack::Print(DespoolFlags flags)
{
    sides.clear();
    calls.clear();
    const DESPOOL_REQUEST request = job.Request(flags);
    const MODEL_BINDING binding{ThisModule(), &model};
    return FindExport<PrintEmfFunction>(player_, kPrintEmfExport)(&request, &binding);
}

std::wstring PlayBack::Said() const
{
    std::wstring said;
    for (const host::Message& message : messages.shown)
        said += message.text;
    return said;
}

} // namespace kt::test
