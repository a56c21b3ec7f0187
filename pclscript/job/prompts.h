// What the user and the printer have to say before the first page of a job goes out.
#pragma once

namespace kt::render {

struct PDEV;

/// Asks for the job information that the settings leave to print time, and puts the answers into the PDEV's DEVMODE.
/// False when the user cancelled, or could not be asked; the latter is reported and aborts the job.
bool RunJobInfoPrompts(PDEV& pdev);

/// The pre-print check. False when the job is not to be printed. A check that breaks down is reported and aborts it.
bool CheckBeforePrint(PDEV& pdev);

} // namespace kt::render
