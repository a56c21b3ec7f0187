// The two exports of KTPLAYER.DLL.
#include "common/base/guard.h"
#include "common/system/library.h"
#include "common/ui/rcb_file.h"
#include "player/messages.h"
#include "player/replay_job.h"

namespace kt::player {

extern "C" BOOL WINAPI UpdateRCBFile(HMODULE module)
{
    return Guarded(false, [&] { return CRcbFileA(module ? module : ThisModule()).Update(); });
}

extern "C" BOOL WINAPI QZTPrintEMF(const DESPOOL_REQUEST* request, const MODEL_BINDING* binding)
{
    if (!request || !binding || !binding->module || !binding->data) return FALSE;
    UpdateRCBFile(nullptr);

    return Guarded(false, [&] {
        try {
            CEmfReplayJob job(*request, *binding);
            return job.OpenJob() && job.Print();
        } catch (const std::bad_alloc&) {
            return Fail(JobMessage::OutOfMemory);
        }
    });
}
static_assert(std::is_same_v<decltype(QZTPrintEMF), PrintEmfFunction>);

} // namespace kt::player
