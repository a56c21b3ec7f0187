// Where tests find what was built, and where they may write.
#pragma once

#include <string>

namespace kt::test {

/// A file of build/driver/.
std::wstring DriverFile(std::wstring_view name);

/// A file of build/tests/, such as a scripted library.
std::wstring TestFile(std::wstring_view name);

/// A new, empty folder. It goes when the test's Wine prefix does.
std::wstring NewScratchFolder();

} // namespace kt::test
