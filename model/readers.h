// The reader of each model info, and what they have in common in filling records.
#pragma once

#include "common/base/strings.h"
#include "model/query.h"

namespace kt::model {

namespace format = model_format;

DWORD ReadStringInfo(Query& query);
DWORD ReadFileListInfo(Query& query);
DWORD ReadTextTableInfo(Query& query);

DWORD ReadPaperInfo(Query& query);
DWORD ReadCustomPaperInfo(Query& query);
DWORD ReadMediaTypeInfo(Query& query);
DWORD ReadPaperSourceInfo(Query& query);
DWORD ReadOptionalTrayInfo(Query& query);
DWORD ReadDuplexInfo(Query& query);

DWORD ReadFinisherInfo(Query& query);
DWORD ReadOutputBinInfo(Query& query);

DWORD ReadInfo32(Query& query); ///< Punch units.
DWORD ReadInfo33(Query& query); ///< Staplers.
DWORD ReadHardDiskInfo(Query& query);
DWORD ReadMemoryInfo(Query& query);
DWORD ReadInstallableOptionList(Query& query);

DWORD ReadDeviceFontInfo(Query& query);
DWORD ReadFallbackResolutionInfo(Query& query);
DWORD ReadResolutionInfo(Query& query);
DWORD ReadColorTableInfo(Query& query);
DWORD ReadInfo46(Query& query); ///< Thinning.
DWORD ReadColorModeInfo(Query& query);
DWORD ReadInfo69(Query& query); ///< Tone curves.

DWORD ReadModelNameListInfo(Query& query);
DWORD ReadInfo53(Query& query); ///< Job data.
DWORD ReadPjlTableInfo(Query& query);
DWORD ReadKeyedValueInfo(Query& query);
DWORD ReadInfo71(Query& query); ///< The pre-print check.
DWORD ReadPolicyFlagsInfo(Query& query);
DWORD ReadShortListInfo(Query& query);
DWORD ReadConstraintPairInfo(Query& query);

/// Every info that is one fixed record, and every number that is no info.
DWORD ReadGenericInfo(Query& query);

/// Lets this library put the typed queries of common/model/model_query.h to itself.
struct OwnModel {
    const MODEL_DATA* image;

    DWORD operator()(ModelInfo info, int16_t item, DWORD mode, void* buffer, DWORD* size, DWORD* count) const
    {
        return mdGetMyPrinterInfo(image, info, item, mode, buffer, size, count);
    }
};

/// Copies the ids of as many entries as `ids` holds, and answers how many that were.
template <class Entry, size_t Size>
int16_t CopyIds(int16_t (&ids)[Size], const StoredList<Entry>& entries)
{
    int16_t count = 0;
    for (const Entry& entry : entries.First(Size)) {
        if constexpr (format::Number<Entry>)
            ids[count++] = entry;
        else
            ids[count++] = static_cast<int16_t>(entry.id);
    }
    return count;
}

void CopyIdAndName(auto& record, const auto& row)
{
    record.id = static_cast<decltype(record.id)>(row.id);
    record.nameId = row.nameId;
}

/// Leaves the caller's bytes in the record's `unused` field.
template <class Record>
void CopyAllButPadding(Record& record, Record value)
{
    value.unused = record.unused;
    record = value;
}

/// Fills a DEVICE_NAME or DEVICE_NAMES.
void CopyDeviceName(auto& record, const format::DeviceName<Stored>& name)
{
    record.flags = name.flags;
    record.code = name.code;
    SetField(record.pjlName, name.pjlName);
    if constexpr (requires { record.secondName; }) SetField(record.secondName, name.secondName);
}

// Fillers for the modes that rows of several kinds offer.
inline constexpr auto kFillIdAndName = [](auto& record, const auto& row) { CopyIdAndName(record, row); };
inline constexpr auto kFillDeviceName = [](auto& record, const auto& row) { CopyDeviceName(record, row.device); };

inline constexpr auto kFillReportedName = [](REPORTED_NAME& record, const auto& row) {
    CopyIdAndName(record, row);
    record.fit = row.fit;
    SetField(record.name, row.reportedName);
};

} // namespace kt::model
