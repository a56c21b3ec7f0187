// kthost.exe stands where the graphics engine and an application stand on Windows. ./kt runs it.
#include "common/base/format.h"
#include "host/print/print_command.h"
#include "host/print/properties_command.h"
#include "host/show/show_command.h"
#include "host/system/console.h"

namespace {

using namespace kt::host;

// `run` receives the same arguments object that the name was matched in.
struct Subcommand {
    const wchar_t* name;
    void (*run)(Arguments&);
};

constexpr Subcommand kSubcommands[] = {
    {L"print", RunPrint},
    {L"properties", RunProperties},
    {L"show", RunShow},
};

/// GDI trusts a metafile further than the host can check it.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash)
{
    PrintProblem(kt::Format("stopped by exception %08X at %08X; is the input damaged?",
                            crash->ExceptionRecord->ExceptionCode,
                            reinterpret_cast<uintptr_t>(crash->ExceptionRecord->ExceptionAddress)));
    // Ends the process at once, without destructors or DLL detach code that might trip over the
    // damaged state. The return below only satisfies the signature.
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    return EXCEPTION_EXECUTE_HANDLER;
}

void Run(Arguments arguments)
{
    for (const Subcommand& command : kSubcommands)
        if (arguments.Accept(command.name)) return command.run(arguments);
    throw Error("unknown command");
}

} // namespace

// Turns each standard exception into a message and a failing exit code. `bad_alloc` must be caught
// first, as it is a `std::exception` too.
int wmain(int count, wchar_t** arguments)
{
    SetUnhandledExceptionFilter(ReportCrash);
    try {
        // Drops the program's name, so `count` must be at least 1.
        Run(Arguments(std::span(arguments, count).subspan(1)));
        return EXIT_SUCCESS;
    } catch (const std::bad_alloc&) {
        PrintProblem("out of memory");
    } catch (const std::exception& error) {
        PrintProblem(error.what());
    }
    return EXIT_FAILURE;
}
