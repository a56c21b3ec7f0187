// The text that tells the spooler why it must hold a job back.
#pragma once

#include "common/base/format.h"
#include "platform/printer_ui.h"

namespace kt {

/// Knows %s %d %u %x %X %c, and %! for the string of `strings` with that id. A percent sign before any other character
/// stands for that character. A conversion that does not suit its argument inserts nothing.
std::wstring FormatQueryMessage(HMODULE strings, std::wstring_view pattern,
                                std::initializer_list<FormatArgument> arguments);

/// Writes as much of the message as the query's buffer holds, and the size that all of it needs.
void SetQueryMessage(DEVQUERYPRINT_INFO& query, std::wstring_view message);

} // namespace kt
