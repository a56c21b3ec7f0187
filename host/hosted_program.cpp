// KTHOSTED.DLL brings the host into a program that the driver starts to play a job back.
#include "host/dc/printer_dc.h"
#include "host/system/console.h"
#include "host/system/failure_sweep.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*)
{
    using namespace kt::host;
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    static const MessageBoxHandler messages(ReportMessage);
    RedirectPrinterCalls();
    HostModule(GetModuleHandleW(nullptr));
    JoinFailureSweep();
    return TRUE;
}
