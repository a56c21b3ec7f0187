// Windows and its spooler, in the order in which their headers must come.
#pragma once

#include <windows.h>

#include <winspool.h>
