// The department code travels in the DEVMODE, so nothing has to be fetched before a job or handed back after it.
#include "common/interfaces/sheets_api.h"

namespace kt {

BOOL WINAPI uiGetDeptCode(const MODEL_BINDING*, DEVMODEW*)
{
    return TRUE;
}

BOOL WINAPI uiSetDeptCode(const MODEL_BINDING*, DEVMODEW*)
{
    return TRUE;
}

} // namespace kt
