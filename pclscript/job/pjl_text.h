// The text of PJL lines: the model's format strings, and making outside text safe to put into them.
#pragma once

#include "common/model/model_info.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace kt::render {

using PjlArgument = std::variant<int32_t, std::string>;

/// Fills in a format of the driver data file. These are not printf's: a conversion is %[0][width] and one of
///   d, l  decimal, cut to its last `width` characters; l always pads with zeros, d only with the 0 flag
///   u     unsigned decimal          x, X  upper-case hexadecimal of at least two digits
///   f     24.8 fixed point          b     "true" or "false"
///   c     one character             s     a text
/// and any other character stands for itself. Answers nothing when a conversion lacks its argument or has one of the
/// other kind, or when the result is longer than a line may be.
std::optional<std::string> FormatText(std::string_view format, std::span<const PjlArgument> arguments);

/// `format` with each backslash that is followed by an n replaced, together with the n, by `lineEnd`.
std::string ExpandPjlEscapes(std::string_view format, std::string_view lineEnd);

/// The parts of a model's text that "%r" separates.
std::vector<std::string> SplitPjlText(std::string_view text);

/// Replaces by spaces the quotes and control characters that `flags` do not keep. A line end is never kept: it would
/// let the text add commands of its own.
std::string BlankPjlChars(std::string_view text, PjlFit flags = {});

/// `text` in the ANSI code page, blanked and, where `flags` ask for it, cut to `length` bytes of whole characters.
std::string FitPjlString(std::wstring_view text, PjlFit flags, uint32_t length);

} // namespace kt::render
