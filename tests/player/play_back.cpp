#include "tests/player/play_back.h"

#include "common/library.h"
#include "common/strings.h"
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

const ANSI_DEVMODE& Whole(const DEVMODEA* dm)
{
    return *static_cast<const ANSI_DEVMODE*>(dm);
}

} // namespace

extern "C" __declspec(dllexport) DWORD WINAPI
    mdGetMyPrinterInfo(const MODEL_DATA* data, ModelInfo info, int16_t item, DWORD mode, void* buffer, DWORD* size, DWORD* count)
{
    const Bytes answer = Answer(*static_cast<const ScriptedModel*>(data), info, item, mode);
    if (answer.empty()) return ERROR_NOT_FOUND;
    if (buffer) std::memcpy(buffer, answer.data(), answer.size());
    *size = answer.size();
    *count = 1;
    return ERROR_SUCCESS;
}

PlayBack::PlayBack() : player_(host::LoadHosted(DriverFile(kPlayerLibrary)))
{
    current_ = this;
    const auto redirect = [&]<class Function>(const char* name, Function*, std::type_identity_t<Function>* ours) {
        redirections_.emplace_back(name, ours);
    };

    redirect("CreateDCA", CreateDCA, [](auto, auto, auto, const DEVMODEA* dm) {
        current_->dm_ = Whole(dm);
        return current_->Called("CreateDC") ? CreateCompatibleDC(nullptr) : nullptr;
    });
    redirect("ResetDCA", ResetDCA, [](HDC dc, const DEVMODEA* dm) {
        current_->dm_ = Whole(dm);
        SetGraphicsMode(dc, GM_COMPATIBLE);
        return current_->Called("ResetDC") ? dc : nullptr;
    });
    redirect("StartDocA", StartDocA, [](HDC, const DOCINFOA* info) {
        current_->document = info->lpszDocName;
        current_->output = TextOrEmpty(info->lpszOutput);
        return current_->Called("StartDoc") ? kJobId : 0;
    });
    redirect("StartPage", StartPage, [](HDC dc) -> int {
        const bool upright = current_->dm_.dmOrientation == DMORIENT_PORTRAIT;
        current_->sides.push_back({Sheet(upright ? SIZE{2450, 3200} : SIZE{3200, 2450}), current_->dm_});
        SelectObject(dc, current_->sides.back().Bitmap());
        return current_->failing != "StartPage";
    });
    redirect("EndPage", EndPage, [](HDC) -> int { return current_->failing != "EndPage"; });
    redirect("EndDoc", EndDoc, [](HDC) -> int { return current_->Called("EndDoc"); });
    redirect("AbortDoc", AbortDoc, [](HDC) -> int { return current_->Called("AbortDoc"); });
    redirect("DeleteDC", DeleteDC, [](HDC dc) -> BOOL { return current_->Called("DeleteDC") && DeleteDC(dc); });
    redirect("GetDeviceCaps", GetDeviceCaps, [](HDC dc, int index) {
        return index == LOGPIXELSX || index == LOGPIXELSY ? kDpi : GetDeviceCaps(dc, index);
    });
}

bool PlayBack::Called(const std::string& name)
{
    calls += (calls.empty() ? "" : " ") + name;
    return name != failing;
}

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
