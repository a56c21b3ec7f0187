// Windows and its spooler, for the libraries that reach the platform only through the shared code.
#pragma once

#include "platform/win32.h"
