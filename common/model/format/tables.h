// The stored form of the file list, the hardware options and the keyed tables.
#pragma once

#include "common/model/format/basics.h"

namespace kt::model_format {

// The versions in which these infos became tables. The first three were a single record before.
inline constexpr uint16_t kJobDataTableVersion = 0x113;
// Before this version a DeviceQuerySection ends after its ports and reserved word.
inline constexpr uint16_t kSisterModelsVersion = 0x119;
// Before this version a PjlSection ends after its flags and reserved word.
inline constexpr uint16_t kPjlTableVersion = 0x12D;
inline constexpr uint16_t kPreCheckVersion = 0x116;

inline constexpr uint16_t kPersonalityVersion = 0x12D;

/// A section that is nothing but its rows.
template <class S, class Row>
struct Table {
    List<S, Row> rows;
};

// Count has to come before Rows, which needs to know how many there are. The other sections of
// this kind keep the same order around their extra fields.
template <class S, class Row>
void Layout(auto& io, Table<S, Row>& table)
{
    io.Count(table.rows);
    io.Rows(table.rows);
}

template <class S>
struct FileRow {
    ModelFile id{};
    FileNameKind kind{};
    Text<S> name;
};

template <class S>
void Layout(auto& io, FileRow<S>& file)
{
    io(file.id, file.kind);
    io.Text(file.name, kShortNameSize);
}

template <class S>
struct LongTextRow {
    LongText id{};
    Text<S> text;
};

template <class S>
void Layout(auto& io, LongTextRow<S>& row)
{
    io(row.id);
    // Takes no size, unlike the names, which are laid out with a fixed one such as kShortNameSize.
    // These texts are therefore not held to the length of a name.
    io.CountedText(row.text);
}

struct PunchUnitRow {
    int32_t id;
    uint16_t nameId;
    OptionFit fit;
    int16_t reserved[2];
};

void Layout(auto& io, PunchUnitRow& unit)
{
    // The stored order is not that of the struct: fit stands between the two reserved values.
    // StaplerRow has only the one after fit.
    io(unit.id, unit.nameId, unit.reserved[0], unit.fit, unit.reserved[1]);
}

struct StaplerRow {
    int32_t id;
    uint16_t nameId;
    OptionFit fit;
    int16_t reserved;
};

void Layout(auto& io, StaplerRow& unit)
{
    io(unit.id, unit.nameId, unit.fit, unit.reserved);
}

struct DiskRow {
    int16_t id;
    uint16_t nameId;
    uint32_t size;
    OptionFit fit;
};

void Layout(auto& io, DiskRow& disk)
{
    // Here fit comes before size, the reverse of the struct and also of MemoryModuleRow. Both are
    // 32-bit values, so swapping them would keep the row's length and go unnoticed there.
    io(disk.id, disk.nameId, disk.fit, disk.size);
}

template <class S>
struct HardDiskSection {
    int16_t builtInSize{};
    List<S, DiskRow> rows;
};

template <class S>
void Layout(auto& io, HardDiskSection<S>& section)
{
    // Belongs to the section and not to a row, so a printer with a built-in disk needs no row to
    // state its size.
    io(section.builtInSize);
    io.Count(section.rows);
    io.Rows(section.rows);
}

struct MemoryModuleRow {
    int32_t id;
    uint16_t nameId;
    uint32_t size;
    OptionFit fit;
};

void Layout(auto& io, MemoryModuleRow& module)
{
    io(module.id, module.nameId, module.size, module.fit);
}

template <class S>
struct MemorySection {
    MEMORY_RECORD sizes{};
    List<S, MemoryModuleRow> rows;
};

template <class S>
void Layout(auto& io, MemorySection<S>& section)
{
    MEMORY_RECORD& sizes = section.sizes;
    // The sizes are named one by one, so the stored order does not depend on how MEMORY_RECORD
    // arranges them.
    io(sizes.base, sizes.countedBase, sizes.reserved1, sizes.maximum, sizes.reserved2);
    io.Count(section.rows);
    io.Rows(section.rows);
}

template <class S>
struct OptionGroupRow {
    List<S, OptionClass> classes;
};

template <class S>
void Layout(auto& io, OptionGroupRow<S>& group)
{
    // A list inside a row is passed to io as one value, whereas a section's own list is split into
    // Count and Rows. The split allows other things to stand between the two, which a nested list
    // does not need.
    io(group.classes);
}

template <class S>
struct SisterModelRow {
    uint32_t value{};
    Text<S> name;
};

template <class S>
void Layout(auto& io, SisterModelRow<S>& row)
{
    io(row.value);
    io.Text(row.name, kShortNameSize);
}

template <class S>
struct DeviceQuerySection {
    PortTypes ports{};
    uint32_t reserved{};
    List<S, SisterModelRow<S>> rows;
};

template <class S>
void Layout(auto& io, DeviceQuerySection<S>& section)
{
    io(section.ports, section.reserved);
    // An older section ends here. Going on would take whatever follows it for a count, so the
    // return comes before Count and the list stays as it was.
    if (!io.Since(kSisterModelsVersion)) return;
    io.Count(section.rows);
    io.Rows(section.rows);
}

template <class S>
struct JobDataRow {
    int16_t id{};
    uint16_t nameId{};
    DeviceName<S> device;
};

template <class S>
void Layout(auto& io, JobDataRow<S>& row)
{
    // The device name needs no version test, since it belongs to the row in any version that has
    // the table. In the finishing rows it came only with 0x125.
    io(row.id, row.nameId, row.device);
}

template <class S>
struct JobDataSection {
    Support flags{};
    int16_t defaultId{};
    List<S, JobDataRow<S>> rows;
};

template <class S>
void Layout(auto& io, JobDataSection<S>& section)
{
    // These two fields are the whole section up to 0x112, the same pair of flags and value as in
    // FEATURE_DEFAULT. From 0x113 on the table follows them, so they are valid in either case.
    io(section.flags, section.defaultId);
    if (!io.Since(kJobDataTableVersion)) return;
    io.Count(section.rows);
    io.Rows(section.rows);
}

template <class S>
struct PjlVariant {
    uint32_t variant{};
    Text<S> format;
};

template <class S>
void Layout(auto& io, PjlVariant<S>& variant)
{
    io(variant.variant);
    // The format is a counted text too, so its length is not limited by a name size.
    io.CountedText(variant.format);
}

template <class S>
struct PjlRow {
    PjlItem id{};
    List<S, PjlVariant<S>> variants;
    PjlFit fit{};
    uint32_t fitLength{};
    uint32_t reserved{};

    // Gives the id as a plain int16_t, the type that other rows such as JobDataRow use for theirs.
    // An item therefore has to fit into 16 bits to stay distinct.
    int16_t Key() const { return static_cast<int16_t>(id); }
};

template <class S>
void Layout(auto& io, PjlRow<S>& row)
{
    // The variants come last in storage, though the struct declares them second. The fields of
    // fixed size thus stand together ahead of the part that varies in length.
    io(row.id, row.fit, row.fitLength, row.reserved, row.variants);
}

template <class S>
struct PjlSection {
    PjlFlags flags{};
    uint32_t reserved{};
    List<S, PjlRow<S>> rows;
};

template <class S>
void Layout(auto& io, PjlSection<S>& section)
{
    io(section.flags, section.reserved);
    // Tested after the flags, which older versions have as well; only the rows depend on the table
    // version.
    if (!io.Since(kPjlTableVersion)) return;
    io.Count(section.rows);
    io.Rows(section.rows);
}

struct ResourceRow {
    int32_t id;
    uint16_t resourceId;
};

void Layout(auto& io, ResourceRow& row)
{
    io(row.id, row.resourceId);
}

struct PreCheckMember {
    int16_t id;
    PreCheckFlags flags;
};

void Layout(auto& io, PreCheckMember& member)
{
    io(member.id, member.flags);
}

template <class S>
struct PreCheckGroup {
    int16_t id{};
    uint16_t deviceCode{};
    uint16_t nameId{};
    List<S, PreCheckMember> members;
};

template <class S>
void Layout(auto& io, PreCheckGroup<S>& group)
{
    // The members are a nested list and go in one piece behind the group's own fields.
    io(group.id, group.deviceCode, group.nameId, group.members);
}

template <class S>
struct PreCheckSection {
    PRECHECK_RECORD options{};
    List<S, PreCheckGroup<S>> papers;
    List<S, PreCheckGroup<S>> sources;
};

template <class S>
void Layout(auto& io, PreCheckSection<S>& section)
{
    io(section.options.ports, section.options.messages);
    // Both counts come before any rows. With 2 paper groups and 3 source groups the order is 2, 3,
    // the two paper groups, then the three source groups. Pairing each count with its rows would
    // take the first paper group for the number of sources.
    io.Count(section.papers);
    io.Count(section.sources);
    io.Rows(section.papers);
    io.Rows(section.sources);
}

struct PolicyRow {
    PolicyKey id;
    JobPolicy flags;

    // Serves the same purpose as PjlRow::Key, with the same limit of 16 bits.
    int16_t Key() const { return static_cast<int16_t>(id); }
};

void Layout(auto& io, PolicyRow& row)
{
    io(row.id, row.flags);
}

// Names a setting once with the list of features it limits, where DEPENDENCY_PAIR holds one
// feature per record. Id 222 with the features 6 and 10 corresponds to the pairs (222, 6) and
// (222, 10).
template <class S>
struct DependencyRow {
    int32_t id{}; ///< The setting.
    IdList<S> features;
};

template <class S>
void Layout(auto& io, DependencyRow<S>& row)
{
    io(row.id, row.features);
}

} // namespace kt::model_format
