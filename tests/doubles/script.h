// How a test tells the scripted libraries what to answer. The driver loads and frees such a library for every use, so
// the script lives in the process environment, which child processes inherit too.
#pragma once

#include "platform/win32.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kt::test {

inline std::string ScriptVariable(const std::string& question)
{
    return "KTSCRIPT " + question;
}

/// The answers that hold while the object lives. A question is the name of an export or a schema path.
class Script {
public:
    Script(std::initializer_list<std::pair<std::string, std::string>> answers = {})
    {
        for (const auto& [question, answer] : answers)
            Set(question, answer);
    }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    ~Script()
    {
        for (const std::string& variable : variables_)
            SetEnvironmentVariableA(variable.c_str(), nullptr);
    }

    void Set(const std::string& question, const std::string& answer)
    {
        variables_.push_back(ScriptVariable(question));
        SetEnvironmentVariableA(variables_.back().c_str(), answer.c_str());
    }

private:
    std::vector<std::string> variables_;
};

/// For the libraries: the scripted answer, if there is one.
inline std::optional<std::string> ScriptedText(const std::string& question)
{
    char answer[1024];
    const DWORD length = GetEnvironmentVariableA(ScriptVariable(question).c_str(), answer, sizeof answer);
    if (length == 0 || length >= sizeof answer) return std::nullopt;
    return answer;
}

/// 0 when nothing is scripted.
inline long ScriptedNumber(const std::string& question)
{
    return std::strtol(ScriptedText(question).value_or("").c_str(), nullptr, 0);
}

/// The answer split at its commas; empty when nothing is scripted.
inline std::vector<std::string> ScriptedList(const std::string& question)
{
    std::vector<std::string> items;
    const auto answer = ScriptedText(question);
    if (!answer) return items;
    items.emplace_back();
    for (const char c : *answer) {
        if (c == ',')
            items.emplace_back();
        else
            items.back() += c;
    }
    return items;
}

} // namespace kt::test
