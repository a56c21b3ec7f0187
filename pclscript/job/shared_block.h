// Named shared memory for the prompt program. It holds passwords, so it is closed to everybody else.
#pragma once

#include "common/base/bytes.h"
#include "common/system/handles.h"

#include <optional>
#include <string>

namespace kt::render {

class SharedBlock {
public:
    /// Admits our own account and the user at the console. The names are easy to guess, so a block that exists already
    /// is somebody else's and is refused. A failure leaves its reason in the last error.
    static std::optional<SharedBlock> Create(const std::wstring& name, ByteSpan contents);

    /// As the program has left them.
    ByteSpan Contents() const { return {static_cast<const uint8_t*>(view_.get()), size_}; }

private:
    KernelHandle section_;
    MappedView view_;
    size_t size_ = 0;
};

} // namespace kt::render
