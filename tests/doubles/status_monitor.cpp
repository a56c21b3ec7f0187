// A status monitor that shows nothing. It keeps its request and answers the number that is scripted.
#include "sheets/framework/status_monitor.h"

#include "tests/doubles/requests.h"

extern "C" int WINAPI CallStatusmonitor(kt::sheets::STATUS_MONITOR_REQUEST* request)
{
    kt::test::KeepRequest(__func__, *request);
    return kt::test::ScriptedNumber(__func__);
}
