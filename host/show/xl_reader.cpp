/*
 * Decodes binary PCL XL into commands, and turns a command into a line of text. `ReadXlCommands`
 * calls `ReadCommand` until an ESC or the end. A command has its operator last: `ReadAttribute`
 * first gathers each value with the attribute that follows it, then comes the operator, and then
 * `ReadData` takes any data. They share one `ByteReader`, whose position moves on with each read,
 * so the order of the reads has to be that of the bytes.
 */
#include "host/show/xl_reader.h"

#include "host/show/xl_names.h"
#include "host/system/error.h"

#include <cstdio>

namespace kt::host {
namespace {

using xl::Attribute, xl::Operator, xl::Tag;

constexpr uint8_t kEscape = 0x1B;
// Zero is free for this, since the fixed types below have counts of 1, 2 or 4.
constexpr size_t kArray = 0;

struct ValueType {
    Tag tag;
    Tag element;
    size_t count; ///< or `kArray`, when a value of its own tells
};

// Also tells values from operators: `ReadCommand` takes a byte with a row here as the start of an
// attribute, and tries one without as an operator.
constexpr ValueType kValueTypes[] = {
    {Tag::UByte, Tag::UByte, 1},
    {Tag::UInt16, Tag::UInt16, 1},
    {Tag::UInt32, Tag::UInt32, 1},
    {Tag::SInt16, Tag::SInt16, 1},
    {Tag::Real32, Tag::Real32, 1},
    {Tag::UByteArray, Tag::UByte, kArray},
    {Tag::UInt16Array, Tag::UInt16, kArray},
    {Tag::SInt16Array, Tag::SInt16, kArray},
    {Tag::UBytePair, Tag::UByte, 2},
    {Tag::UInt16Pair, Tag::UInt16, 2},
    {Tag::SInt16Pair, Tag::SInt16, 2},
    {Tag::Real32Pair, Tag::Real32, 2},
    {Tag::UInt16Box, Tag::UInt16, 4},
    {Tag::SInt16Box, Tag::SInt16, 4},
};

const ValueType* FindValueType(Tag tag)
{
    const auto* type = std::ranges::find(kValueTypes, tag, &ValueType::tag);
    return type != std::end(kValueTypes) ? type : nullptr;
}

Error Malformed(size_t offset, std::string_view what)
{
    return Error(std::string(what) + " at offset " + std::to_string(offset));
}

// A double holds each of these types exactly, so one vector type serves them all. The default case
// is for Real32, the one element type of the table without a case of its own.
double ReadNumber(ByteReader& job, Tag element)
{
    switch (element) {
    case Tag::UByte: return job.U8();
    case Tag::UInt16: return job.U16();
    case Tag::UInt32: return job.U32();
    case Tag::SInt16: return job.I16();
    default: return job.Read<float>();
    }
}

/// The tag of the value, at `offset`, has been read.
XlAttribute ReadAttribute(ByteReader& job, const ValueType& type, size_t offset)
{
    size_t count = type.count;
    if (count == kArray) {
        // The length is a tagged value itself. After a UInt16Array tag, a UByte tag and the byte
        // 3, three 16-bit numbers follow.
        const auto countType = job.Read<Tag>();
        if (countType != Tag::UByte && countType != Tag::UInt16) throw Malformed(offset, "an array without a length");
        count = size_t(ReadNumber(job, countType));
    }

    XlAttribute attribute = {.type = type.tag};
    while (attribute.numbers.size() < count)
        attribute.numbers.push_back(ReadNumber(job, type.element));
    if (job.Read<Tag>() != Tag::Attribute) throw Malformed(offset, "a value without an attribute");
    attribute.id = job.Read<Attribute>();
    if (NameOf(attribute.id).empty()) throw Malformed(offset, "an unknown attribute");
    return attribute;
}

// Points are data only when the command counts them, so that test is for an attribute and not for
// an operator.
bool TakesData(const XlCommand& command)
{
    return command.op == Operator::ReadImage || command.op == Operator::ReadRastPattern ||
           command.op == Operator::ReadFontHeader || command.op == Operator::ReadChar ||
           command.Has(Attribute::NumberOfPoints);
}

/// The length of the data, where the attributes tell it too.
std::optional<size_t> AnnouncedLength(const XlCommand& command)
{
    for (Attribute length : {Attribute::FontHeaderLength, Attribute::CharDataSize})
        if (command.Has(length)) return command.Integer(length);
    if (!command.Has(Attribute::NumberOfPoints)) return std::nullopt;
    // A point is two coordinates, of two bytes each from UInt16 upwards and of one below it: 10
    // points of UInt16 announce 40 bytes. The comparison relies on the order of the enumerators.
    const bool words = xl::PointType(command.Integer(Attribute::PointType)) >= xl::PointType::UInt16;
    return command.Integer(Attribute::NumberOfPoints) * (words ? 4 : 2);
}

Bytes ReadData(ByteReader& job, const XlCommand& command)
{
    const size_t offset = job.Position();
    const std::string name(NameOf(command.op));
    const auto tag = job.Read<Tag>();
    if (tag != Tag::Data && tag != Tag::ShortData) throw Malformed(offset, name + " without its data");

    const ByteSpan data = job.Span(tag == Tag::Data ? job.U32() : job.U8());
    // With no length announced, `value_or` compares the size with itself, and only the state of
    // the reader counts.
    if (!job.Ok() || AnnouncedLength(command).value_or(data.size()) != data.size())
        throw Malformed(offset, name + " with data of another length than announced");
    return {data.begin(), data.end()};
}

XlCommand ReadCommand(ByteReader& job)
{
    XlCommand command = {.offset = job.Position()};
    for (;;) {
        // `ReadXlCommands` calls this only when a byte is left, so the end can be met here only
        // after an attribute.
        if (job.AtEnd()) throw Malformed(command.offset, "attributes without an operator");
        const size_t offset = job.Position();
        const uint8_t byte = job.U8();
        if (const ValueType* type = FindValueType(Tag(byte))) {
            command.attributes.push_back(ReadAttribute(job, *type, offset));
            continue;
        }
        command.op = Operator(byte);
        if (NameOf(command.op).empty()) throw Malformed(offset, "a stray byte");
        if (TakesData(command)) command.data = ReadData(job, command);
        return command;
    }
}

std::string DescribeValue(const XlAttribute& attribute)
{
    const std::vector<double>& numbers = attribute.numbers;
    if (attribute.id == Attribute::FontName) {
        std::string name;
        // Codes outside printable ASCII become question marks, which keeps the description on one
        // line.
        for (double code : numbers)
            name += code >= ' ' && code <= '~' ? char(code) : '?';
        return '"' + name + '"';
    }

    constexpr size_t kMostShown = 16;
    std::string text;
    for (double number : std::span(numbers).first(std::min(numbers.size(), kMostShown))) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.7g", number);
        text.append(text.empty() ? "" : ", ").append(digits);
    }
    // An array of 20 numbers shows its first 16, then ", ... 20 in all".
    if (numbers.size() > kMostShown) text += ", ... " + std::to_string(numbers.size()) + " in all";

    // `ReadAttribute` stores only tags from the table, so a row is found. The brackets go by type
    // and not by length: an array with the single number 5 is {5}, a plain value 5.
    const size_t count = FindValueType(attribute.type)->count;
    return count == kArray ? '{' + text + '}' : count > 1 ? '(' + text + ')' : text;
}

} // namespace

bool XlCommand::Has(Attribute id) const
{
    return std::ranges::count(attributes, id, &XlAttribute::id) > 0;
}

// The reference points into this command, and lasts only while its attributes are left alone. If
// an attribute occurs twice, the first counts.
const std::vector<double>& XlCommand::Numbers(Attribute id) const
{
    const auto attribute = std::ranges::find(attributes, id, &XlAttribute::id);
    if (attribute == attributes.end())
        throw Malformed(offset, std::string(NameOf(op)).append(" without ").append(NameOf(id)));
    return attribute->numbers;
}

std::vector<XlCommand> ReadXlCommands(ByteReader& job)
{
    std::vector<XlCommand> commands;
    // Looks at the ESC without taking it, so the caller finds it next. The test falls between
    // commands, so the same byte within a value or data ends nothing.
    while (!job.AtEnd() && job.Rest().front() != kEscape)
        commands.push_back(ReadCommand(job));
    return commands;
}

std::string Describe(const XlCommand& command)
{
    std::string line(NameOf(command.op));
    for (const XlAttribute& attribute : command.attributes)
        line.append(" ").append(NameOf(attribute.id)).append("=").append(DescribeValue(attribute));
    if (command.data) line += " [" + std::to_string(command.data->size()) + " bytes]";
    return line;
}

} // namespace kt::host
