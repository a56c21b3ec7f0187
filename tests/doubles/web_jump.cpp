// A web-link tool without a dialog. It keeps its request and answers the number that is scripted.
#include "sheets/framework/pages.h"
#include "sheets/framework/web_links.h"
#include "tests/doubles/requests.h"

extern "C" int WINAPI UrlJumpDialog(HWND, kt::sheets::URL_JUMP_REQUEST* request)
{
    kt::test::KeepRequest(__func__, *request);
    return kt::test::ScriptedNumber(__func__);
}
