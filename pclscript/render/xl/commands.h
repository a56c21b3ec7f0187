// The writer of PCL XL commands: `XlCommands().UByte(Attribute::ROP3, rop).Do(Operator::SetROP).WriteTo(pdev)`.
#pragma once

#include "common/base/byte_writer.h"
#include "common/jobs/pcl_xl.h"
#include "common/system/ddi.h"

namespace kt::render {

struct PDEV;

using xl::Attribute;
using xl::Operator;

/// Gathers attributes, operators and embedded data in memory. Numbers are cut to the size of their type.
class XlCommands {
public:
    /// Takes a number or one of the enumerations of the language.
    template <class Value>
    XlCommands& UByte(Attribute attribute, Value value)
    {
        Begin(xl::Tag::UByte).U8(uint8_t(value));
        return End(attribute);
    }

    XlCommands& UInt16(Attribute attribute, uint32_t value);
    XlCommands& UInt32(Attribute attribute, uint32_t value);
    XlCommands& SInt16(Attribute attribute, int32_t value);
    XlCommands& Real32(Attribute attribute, float value);

    XlCommands& UBytePair(Attribute attribute, POINTL value);
    XlCommands& UInt16Pair(Attribute attribute, POINTL value);
    XlCommands& SInt16Pair(Attribute attribute, POINTL value);
    XlCommands& Real32Pair(Attribute attribute, float x, float y);

    /// The smallest kind of pair that holds the point, or the nearest point that one holds.
    XlCommands& Point(Attribute attribute, POINTL point);

    XlCommands& UInt16Box(Attribute attribute, const RECTL& box);
    XlCommands& SInt16Box(Attribute attribute, const RECTL& box);

    /// An array whose length is written as a byte.
    XlCommands& ShortUByteArray(Attribute attribute, ByteSpan values);
    XlCommands& UByteArray(Attribute attribute, ByteSpan values);
    XlCommands& UInt16Array(Attribute attribute, std::span<const uint16_t> values);
    XlCommands& SInt16Array(Attribute attribute, std::span<const int16_t> values);

    XlCommands& Do(Operator op);

    /// The data of the operator before it, with a 32-bit length.
    XlCommands& Data(ByteSpan data);

    /// The same with an 8-bit length.
    XlCommands& ShortData(ByteSpan data);

    /// Appends commands that were gathered apart.
    XlCommands& Then(const XlCommands& others);

    ByteSpan Span() const { return bytes_.Span(); }

    /// False when the job is aborted. As it then stays so, the last of several writes speaks for all.
    bool WriteTo(PDEV& pdev) const;

private:
    ByteWriter& Begin(xl::Tag tag) { return bytes_.U8(uint8_t(tag)); }
    ByteWriter& BeginArray(xl::Tag tag, size_t count);
    XlCommands& End(Attribute attribute);
    XlCommands& Words(xl::Tag tag, Attribute attribute, std::initializer_list<LONG> values);

    ByteWriter bytes_;
};

} // namespace kt::render
