// The arguments of a command.
#pragma once

#include "host/system/error.h"

#include <span>

namespace kt::host {

class Arguments {
public:
    explicit Arguments(std::span<const wchar_t* const> arguments) : rest_(arguments) {}

    bool AtEnd() const { return rest_.empty(); }

    /// Takes the next argument if it is `option`.
    bool Accept(std::wstring_view option)
    {
        const bool found = !AtEnd() && rest_.front() == option;
        if (found) Value();
        return found;
    }

    /// Takes the next argument, whatever it is. Throws `Error` when there is none.
    std::wstring Value()
    {
        if (AtEnd()) throw Error(ToUtf8(last_) + " needs a value");
        last_ = rest_.front();
        rest_ = rest_.subspan(1);
        return last_;
    }

    /// The same for one that must not look like an option.
    std::wstring Operand()
    {
        if (Value().starts_with(L'-')) throw Error("unknown option " + ToUtf8(last_));
        return last_;
    }

private:
    std::span<const wchar_t* const> rest_;
    std::wstring last_;
};

} // namespace kt::host
