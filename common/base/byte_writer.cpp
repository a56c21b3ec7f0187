/*
 * Appends to one growing vector; each call returns the writer itself.
 */
#include "common/base/byte_writer.h"

namespace kt {

ByteWriter& ByteWriter::Append(ByteSpan bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::Zeros(size_t count)
{
    bytes_.resize(bytes_.size() + count);
    return *this;
}

ByteWriter& ByteWriter::Text(std::string_view text, size_t size)
{
    // With a size of 8, `printers` is cut to `printer` and one zero follows. A size of 0 writes
    // nothing.
    text = text.substr(0, size == 0 ? 0 : size - 1);
    return Append(TextBytes(text)).Zeros(size - text.size());
}

} // namespace kt
