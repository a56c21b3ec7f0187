// Failure sweeps: a job is printed again and again, and each time another call of Windows fails. The count goes on in
// the despool programs that a run starts, so that their calls fail in turn as well.
#pragma once

#include "host/system/redirect.h"

#include <memory>
#include <string>
#include <vector>

namespace kt::host {

/// The calls that a sweep fails, one in each run.
enum class FailingCalls {
    PrinterWrites,    ///< WritePrinter.
    FileWrites,       ///< Creating a file to write, WriteFile, a key of an INI file, and the copy of a file.
    FirstLoads,       ///< Loading a library that is not loaded yet, and starting a program.
    LoadsAgain,       ///< Loading a library that is loaded already, which only counts a reference.
    CompanionExports, ///< Binding an export of KTCOLMGT, KTJBIG, KTROTATE or KTPLAYER.
};

/// While it lives, hosted modules here and in the despool programs that are started meanwhile make these calls
/// through replacements that fail the chosen one.
class FailureSweep : Pinned {
public:
    explicit FailureSweep(FailingCalls calls);
    ~FailureSweep();

    /// Begins a run in which the call with this number, counted from 1, fails. With 0 none fails.
    void BeginRun(int failingCall);

    /// What the failed call was. Empty when the run made fewer calls.
    std::string Failed() const;

private:
    KernelHandle section_;
    MappedView view_;
    std::vector<std::unique_ptr<Redirection>> redirections_;
};

/// In a despool program: takes part in the sweep of the process that has started it, if there is one.
void JoinFailureSweep();

} // namespace kt::host
