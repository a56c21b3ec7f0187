// The frame around every recorder.
#pragma once

#include "common/base/guard.h"
#include "pclscript/job/recording/recorded_job.h"
#include "pclscript/render/pdev.h"

namespace kt::render {

/// Answers what `record(page)` answers, and true when no page is open. The application's last error is left as it
/// was. A drawing that memory does not suffice for makes the job fail at its end.
bool RunRecorder(PDEV& pdev, auto record)
{
    RecordedJob* job = pdev.document.recording.get();
    if (!job || !job->Page()) return true;

    const KeptLastError applicationError;
    const auto result = Guarded(std::nullopt, [&] { return std::optional<bool>(record(*job->Page())); });
    if (!result) job->KeepPrintError(GetLastError());
    return result.value_or(true);
}

} // namespace kt::render
