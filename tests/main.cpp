#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>

#include "common/base/strings.h"

#include <vector>

int wmain(int count, wchar_t** wideArguments)
{
    std::vector<std::string> arguments;
    for (const wchar_t* argument : std::span(wideArguments, count))
        arguments.push_back(kt::ToAnsi(argument));
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments)
        pointers.push_back(argument.c_str());
    return doctest::Context(count, pointers.data()).run();
}
