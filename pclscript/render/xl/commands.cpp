/*
 * Encodes PCL XL commands into a byte buffer, which goes to the spool only when WriteTo is called.
 * An attribute is written as a type tag, its value, then the attribute's own tag and number, so
 * the value methods open with Begin or BeginArray and close with End. The attributes of an
 * operator have to be added before Do, and its embedded data after it. The methods that add
 * something return the object, so a chain of calls reads in the order of the stream.
 */
#include "pclscript/render/xl/commands.h"

#include "common/base/flags.h"
#include "pclscript/render/spool_channel.h"

namespace kt::render {

using xl::Tag;

XlCommands& XlCommands::UInt16(Attribute attribute, uint32_t value)
{
    return Words(Tag::UInt16, attribute, {LONG(value)});
}

XlCommands& XlCommands::UInt32(Attribute attribute, uint32_t value)
{
    Begin(xl::Tag::UInt32).U32(value);
    return End(attribute);
}

XlCommands& XlCommands::SInt16(Attribute attribute, int32_t value)
{
    return Words(Tag::SInt16, attribute, {value});
}

XlCommands& XlCommands::Real32(Attribute attribute, float value)
{
    Begin(Tag::Real32).Write(value);
    return End(attribute);
}

XlCommands& XlCommands::UBytePair(Attribute attribute, POINTL value)
{
    Begin(Tag::UBytePair).U8(uint8_t(value.x)).U8(uint8_t(value.y));
    return End(attribute);
}

XlCommands& XlCommands::UInt16Pair(Attribute attribute, POINTL value)
{
    return Words(Tag::UInt16Pair, attribute, {value.x, value.y});
}

XlCommands& XlCommands::SInt16Pair(Attribute attribute, POINTL value)
{
    return Words(Tag::SInt16Pair, attribute, {value.x, value.y});
}

XlCommands& XlCommands::Real32Pair(Attribute attribute, float x, float y)
{
    Begin(Tag::Real32Pair).Write(x).Write(y);
    return End(attribute);
}

XlCommands& XlCommands::Point(Attribute attribute, POINTL point)
{
    const auto within = [&](LONG low, LONG high) {
        return POINTL{std::clamp(point.x, low, high), std::clamp(point.y, low, high)};
    };
    // One negative coordinate makes both signed, since a pair has a single type: (-5, 40000) is
    // sent as (-5, 32767).
    if (point.x < 0 || point.y < 0) return SInt16Pair(attribute, within(INT16_MIN, INT16_MAX));
    // Bytes will do only if both coordinates fit, so (300, 20) takes 16 bits and (200, 255) goes
    // on to the bytes below.
    if (point.x > UINT8_MAX || point.y > UINT8_MAX) return UInt16Pair(attribute, within(0, UINT16_MAX));
    return UBytePair(attribute, point);
}

XlCommands& XlCommands::UInt16Box(Attribute attribute, const RECTL& box)
{
    return Words(Tag::UInt16Box, attribute, {box.left, box.top, box.right, box.bottom});
}

XlCommands& XlCommands::SInt16Box(Attribute attribute, const RECTL& box)
{
    return Words(Tag::SInt16Box, attribute, {box.left, box.top, box.right, box.bottom});
}

XlCommands& XlCommands::ShortUByteArray(Attribute attribute, ByteSpan values)
{
    // The length is itself a tagged value, here of one byte. It is cut to that byte while the
    // values are appended in full, so there may be at most 255.
    Begin(Tag::UByteArray).U8(Raw(Tag::UByte)).U8(uint8_t(values.size())).Append(values);
    return End(attribute);
}

XlCommands& XlCommands::UByteArray(Attribute attribute, ByteSpan values)
{
    BeginArray(Tag::UByteArray, values.size()).Append(values);
    return End(attribute);
}

XlCommands& XlCommands::UInt16Array(Attribute attribute, std::span<const uint16_t> values)
{
    BeginArray(Tag::UInt16Array, values.size()).WriteArray(values);
    return End(attribute);
}

XlCommands& XlCommands::SInt16Array(Attribute attribute, std::span<const int16_t> values)
{
    BeginArray(Tag::SInt16Array, values.size()).WriteArray(values);
    return End(attribute);
}

XlCommands& XlCommands::Do(Operator op)
{
    bytes_.U8(Raw(op));
    return *this;
}

XlCommands& XlCommands::Data(ByteSpan data)
{
    Begin(Tag::Data).U32(data.size()).Append(data);
    return *this;
}

XlCommands& XlCommands::ShortData(ByteSpan data)
{
    Begin(Tag::ShortData).U8(uint8_t(data.size())).Append(data);
    return *this;
}

XlCommands& XlCommands::Then(const XlCommands& others)
{
    bytes_.Append(others.Span());
    return *this;
}

bool XlCommands::WriteTo(PDEV& pdev) const
{
    // The buffer stays as it is, so the same commands can be written again, for instance once for
    // each part of a clip.
    return WriteSpool(pdev, Span());
}

ByteWriter& XlCommands::BeginArray(Tag tag, size_t count)
{
    // The count is in elements, not bytes, and has 16 bits, so an array may have at most 65535 of
    // them.
    return Begin(tag).U8(Raw(Tag::UInt16)).U16(uint16_t(count));
}

XlCommands& XlCommands::End(Attribute attribute)
{
    Begin(Tag::Attribute).U8(Raw(attribute));
    return *this;
}

XlCommands& XlCommands::Words(Tag tag, Attribute attribute, std::initializer_list<LONG> values)
{
    Begin(tag);
    // Keeping the low 16 bits serves signed and unsigned types alike: -2 becomes 0xFFFE, and the
    // tag tells how to read it.
    for (LONG value : values)
        bytes_.U16(uint16_t(value));
    return End(attribute);
}

} // namespace kt::render
