// The keyed tables and plain lists.
#include "model/readers.h"

namespace kt::model {
namespace {

using PreCheckGroups = StoredList<format::PreCheckGroup<Stored>>;

/// Offers the two modes of one list of the pre-print check: its members, and the groups they form.
template <class Member, class Group>
DWORD AnswerPreCheckList(Query& query, const PreCheckGroups& groups)
{
    if (groups.empty()) return ERROR_NOT_SUPPORTED;

    query.PerRow<Group>(kAlways, groups, [](Group& record, const auto& group) {
        record = {group.id, group.deviceCode, group.nameId};
        record.count = CopyIds(record.members, group.members);
    });
    if (!query.Asks<Member>()) return query.Result();

    uint64_t memberCount = 0;
    for (const auto& group : groups)
        memberCount += group.members.size();
    if (!query.StartRows(sizeof(Member), query.item == kAllItems ? memberCount : 1)) return query.Result();

    for (const auto& group : groups) {
        for (const format::PreCheckMember& member : group.members) {
            if (!query.Wants(member.id)) continue;
            query.reply.Put<PRECHECK_PAPER>(Unwritten::Cleared, [&](auto& record) {
                record = {member.id, 0, member.flags, group.id, group.deviceCode, group.nameId};
            });
        }
    }
    query.EndRows();
    return query.Result();
}

} // namespace

DWORD ReadModelNameListInfo(Query& query)
{
    format::DeviceQuerySection<Stored> section;
    if (const DWORD error = query.OpenRows(section)) return error;

    const auto fillSister = [](SISTER_MODEL& record, const auto& row) {
        record.value = row.value;
        SetField(record.name, row.name);
    };
    query.Whole(kAlways, DEVICE_QUERY_PORTS{section.ports});
    query.Whole(kAlways, PORT_RECORD{section.ports, section.reserved});
    query.PerRow<SISTER_MODEL>(kAlways, section.rows, fillSister, Selection::ByPosition);
    return query.Result();
}

DWORD ReadInfo53(Query& query)
{
    format::JobDataSection<Stored> section;
    if (const DWORD error = query.OpenRows(section)) return error;

    query.Single<FEATURE_DEFAULT>(kAlways, [&](auto& record) {
        CopyAllButPadding(record, {section.flags, section.defaultId});
    });
    query.PerRow<JOB_DATA_RECORD>(kAlways, section.rows, [](auto& record, const auto& row) {
        CopyIdAndName(record, row);
        CopyDeviceName(record.device, row.device);
    });
    return query.Result();
}

DWORD ReadPjlTableInfo(Query& query)
{
    format::PjlSection<Stored> pjl;
    if (const DWORD error = query.OpenRows(pjl)) return error;

    query.Whole(kAlways, PJL_OPTIONS{pjl.flags});
    query.Whole(kAlways, PJL_EXTRAS{pjl.flags, pjl.reserved});
    query.PerRow<PJL_ITEM_RECORD>(kAlways, pjl.rows, [](auto& record, const auto& row) {
        record = {row.id, row.fit, row.fitLength, row.reserved};
    });
    query.Flattened<PJL_FORMAT_RECORD>(kAlways, {Unwritten::Cleared, WhenEmpty::NotFoundWithBuffer}, [&](auto& answer) {
        for (const auto& row : pjl.rows) {
            if (!answer.Wants(row.Key())) continue;
            answer.AddEach(row.variants, [&](PJL_FORMAT_RECORD& record, const auto& variant) {
                record = {row.id, variant.variant};
                SetField(record.format, variant.format);
            });
        }
    });
    return query.Result();
}

DWORD ReadKeyedValueInfo(Query& query)
{
    format::Table<Stored, format::ResourceRow> resources;
    if (const DWORD error = query.OpenRows(resources)) return error;

    query.PerRow<RESOURCE_RECORD>(kAlways, resources.rows, [](auto& record, const auto& row) {
        record = {ResourceKey(row.id), row.resourceId};
    });
    return query.Result();
}

DWORD ReadInfo71(Query& query)
{
    format::PreCheckSection<Stored> section;
    if (const DWORD error = query.Open(section)) return error;

    if (query.Asks<PRECHECK_PAPER>() || query.Asks<PRECHECK_PAPER_GROUP>())
        return AnswerPreCheckList<PRECHECK_PAPER, PRECHECK_PAPER_GROUP>(query, section.papers);
    if (query.Asks<PRECHECK_SOURCE>() || query.Asks<PRECHECK_SOURCE_GROUP>())
        return AnswerPreCheckList<PRECHECK_SOURCE, PRECHECK_SOURCE_GROUP>(query, section.sources);
    query.Whole(kAlways, section.options);
    return query.Result();
}

DWORD ReadPolicyFlagsInfo(Query& query)
{
    format::Table<Stored, format::PolicyRow> policies;
    if (const DWORD error = query.OpenRows(policies)) return error;

    const auto fill = [](POLICY_RECORD& record, const auto& row) { record = {row.id, row.flags}; };
    query.PerRow<POLICY_RECORD>(kAlways, policies.rows, fill, Selection::ByIdSizedForAll);
    return query.Result();
}

DWORD ReadShortListInfo(Query& query)
{
    format::Table<Stored, int32_t> list;
    if (const DWORD error = query.OpenRows(list)) return error;

    const auto fill = [](SHORT_LIST_ITEM& record, int32_t value) { record.value = int16_t(value); };
    query.PerRow<SHORT_LIST_ITEM>(kAlways, list.rows, fill, Selection::ByIdSizedForAll);
    return query.Result();
}

DWORD ReadConstraintPairInfo(Query& query)
{
    format::Table<Stored, format::DependencyRow<Stored>> dependencies;
    if (const DWORD error = query.OpenRows(dependencies)) return error;

    const WhenEmpty whenEmpty = query.item == kAllItems ? WhenEmpty::Succeed : WhenEmpty::NotFound;
    query.Flattened<DEPENDENCY_PAIR>(kAlways, {Unwritten::Kept, whenEmpty}, [&](auto& answer) {
        for (const auto& row : dependencies.rows) {
            if (!answer.Wants(row.id)) continue;
            answer.AddEach(row.features, [&](DEPENDENCY_PAIR& record, int16_t feature) {
                record = {uint16_t(row.id), uint16_t(feature)};
            });
        }
    });
    return query.Result();
}

} // namespace kt::model
