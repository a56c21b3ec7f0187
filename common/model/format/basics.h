// The sections of the driver data file, in every format version, described once for the reader and the writer.
//
// `Layout(io, row)` names the fields of a row in the order of the file. What happens to them is up to `io`:
//
//     io(a, b, ...)         numbers, which all take 32 bits in the file; counted lists; anything with a Layout
//     io.Since(version)     whether the file has what that version added
//     io.Text(text, size)   a text in a field of fixed size; io.CountedText(text) one behind its length
//     io.Count(list)        the count of a list whose rows come later, with io.Rows(list)
//     io.Block(bytes, size) raw bytes, padded to whole words; io.Verbatim(record) a record just as it is in memory
//
// The storage `S` says what lists and texts are made of: the reader looks into the image, the writer owns them.
// A row is selected by as many bits of its id as the field here is wide.
#pragma once

#include "common/model/model_info.h"

namespace kt::model_format {

inline constexpr uint16_t kOldestVersion = 0x101;
inline constexpr uint16_t kNewestVersion = 0x12F;

inline constexpr size_t kShortNameSize = 16;
inline constexpr size_t kNameSize = 32;

template <class S, class Row>
using List = typename S::template List<Row>;

template <class S>
using IdList = List<S, int16_t>;

template <class S>
using Text = typename S::Text;

template <class S>
using Block = typename S::Block;

template <class T>
concept Number = std::is_integral_v<T> || std::is_enum_v<T>;

/// The module names and two file names are stored without a length.
constexpr bool IsBareText(ModelInfo info)
{
    return info <= ModelInfo::WatermarkListName;
}

template <class S>
struct DeviceName {
    DeviceNameFlags flags{};
    uint16_t code{};
    Text<S> pjlName;
    Text<S> secondName; ///< Only some rows, in some versions, have room for it.
};

template <class S>
void Layout(auto& io, DeviceName<S>& name)
{
    io(name.flags, name.code);
    io.Text(name.pjlName, kNameSize);
}

void Layout(auto& io, LENGTH_LIMITS& limits)
{
    io(limits.defaultInch, limits.maximumInch, limits.defaultMetric, limits.maximumMetric);
}

/// A section of nothing but rows, one of which is the default.
template <class S, class Row>
struct DefaultedSection {
    int16_t defaultId{};
    List<S, Row> rows;
};

template <class S, class Row>
void Layout(auto& io, DefaultedSection<S, Row>& section)
{
    io.Count(section.rows);
    io(section.defaultId);
    io.Rows(section.rows);
}

} // namespace kt::model_format
