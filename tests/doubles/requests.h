// How a scripted library lets a test see what it was called with. Like the script, this lives in the environment.
#pragma once

#include "common/base/bytes.h"
#include "tests/doubles/script.h"

namespace kt::test {

inline std::string RequestVariable(const std::string& function)
{
    return ScriptVariable("request to " + function);
}

/// For the libraries. Each byte becomes two letters, for the environment holds only texts.
void KeepRequest(const std::string& function, const PlainRecord auto& request)
{
    std::string letters;
    for (const uint8_t byte : BytesOf(request))
        letters += {char('a' + byte / 16), char('a' + byte % 16)};
    SetEnvironmentVariableA(RequestVariable(function).c_str(), letters.c_str());
}

/// The last request to the export, once. Nothing when there was none, or when it had another size.
template <PlainRecord Request>
std::optional<Request> TakeRequest(const std::string& function)
{
    char letters[2 * sizeof(Request) + 1];
    const DWORD length = GetEnvironmentVariableA(RequestVariable(function).c_str(), letters, sizeof letters);
    SetEnvironmentVariableA(RequestVariable(function).c_str(), nullptr);
    if (length != 2 * sizeof(Request)) return std::nullopt;

    Request request;
    auto* bytes = reinterpret_cast<uint8_t*>(&request);
    for (size_t index = 0; index < sizeof request; ++index)
        bytes[index] = (letters[2 * index] - 'a') * 16 + (letters[2 * index + 1] - 'a');
    return request;
}

} // namespace kt::test
