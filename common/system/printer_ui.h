// The contract between the spooler and a printer interface library, for the library that the spooler loads.
#pragma once

#include "platform/printer_ui.h"
