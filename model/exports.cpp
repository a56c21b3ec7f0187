// The two exports of the model library. It keeps no state: every answer comes from the image that the caller brings.
#include "common/base/guard.h"
#include "model/devmode/revision.h"
#include "model/readers.h"

namespace kt::model {
namespace {

// Maps a run of info values, both ends included, to the function that answers them.
struct InfoReader {
    ModelInfo first;
    ModelInfo last;
    DWORD (*read)(Query&);
    uint16_t since = kAlways; ///< Older files have a fixed record there, or nothing.
};

using enum ModelInfo;

// An entry for a single value, whose run starts and ends with it.
constexpr InfoReader Reader(ModelInfo info, DWORD (*read)(Query&), uint16_t since = kAlways)
{
    return {info, info, read, since};
}

// The three string entries and the short lists cover runs of enumerators and so depend on the
// order in ModelInfo: a value inserted within such a run goes to that run's reader. Where entries
// overlap, the earlier one wins.
constexpr InfoReader kReaders[] = {
    {ModelLibrary, WatermarkListName, ReadStringInfo},
    {DriverTitle, ModelName, ReadStringInfo},
    {Product, Copyright, ReadStringInfo},
    Reader(Files, ReadFileListInfo),
    Reader(LongTexts, ReadTextTableInfo),
    Reader(Papers, ReadPaperInfo),
    Reader(CustomPaper, ReadCustomPaperInfo),
    Reader(ExtendedCustomPaper, ReadCustomPaperInfo),
    Reader(MediaTypes, ReadMediaTypeInfo),
    Reader(Sources, ReadPaperSourceInfo),
    Reader(Duplex, ReadDuplexInfo),
    Reader(OptionalTrays, ReadOptionalTrayInfo),
    Reader(Finishers, ReadFinisherInfo),
    Reader(OutputBins, ReadOutputBinInfo),
    Reader(PunchUnits, ReadInfo32),
    Reader(Staplers, ReadInfo33),
    Reader(HardDisk, ReadHardDiskInfo),
    Reader(Memory, ReadMemoryInfo),
    Reader(InstallableOptions, ReadInstallableOptionList),
    Reader(DeviceFonts, ReadDeviceFontInfo),
    Reader(FallbackResolutions, ReadFallbackResolutionInfo),
    Reader(Resolutions, ReadResolutionInfo),
    Reader(DitherMatrices, ReadColorTableInfo),
    Reader(Thinning, ReadInfo46),
    Reader(RenderModes, ReadColorModeInfo),
    Reader(ToneCurves, ReadInfo69),
    Reader(DeviceQuery, ReadModelNameListInfo, format::kSisterModelsVersion),
    Reader(JobData, ReadInfo53, format::kJobDataTableVersion),
    Reader(Pjl, ReadPjlTableInfo, format::kPjlTableVersion),
    Reader(PreCheck, ReadInfo71, format::kPreCheckVersion),
    Reader(Resources, ReadKeyedValueInfo),
    Reader(Policies, ReadPolicyFlagsInfo),
    {FirstShortList, LastShortList, ReadShortListInfo},
    Reader(Dependencies, ReadConstraintPairInfo),
};

// Takes the query by value, as the readers receive it by a reference that they may change.
DWORD Answer(Query query)
{
    // An entry whose version condition fails is passed over, not treated as an error. In an older
    // file the job data, for example, is therefore answered by ReadGenericInfo.
    for (const InfoReader& reader : kReaders)
        if (query.info >= reader.first && query.info <= reader.last && query.Since(reader.since))
            return reader.read(query);
    return ReadGenericInfo(query);
}

} // namespace
} // namespace kt::model

namespace kt {

DWORD WINAPI mdGetMyPrinterInfo(const MODEL_DATA* data, ModelInfo info, int16_t item, DWORD mode, void* buffer,
                                DWORD* size, DWORD* count)
{
    // The size is read below to describe the buffer, so it must be present even if the caller
    // passes no buffer.
    if (!size) return ERROR_INVALID_PARAMETER;
    return Guarded(DWORD{ERROR_OUTOFMEMORY}, [&] {
        return model::Answer({data, info, item, mode, {buffer, *size, count}});
    });
}

// `in` is not used for the defaults. `out` is also an input in both cases: its size fields must be
// filled in beforehand, as they decide which layout is written.
DWORD WINAPI mdReviseDevmode(const MODEL_DATA* data, const DEVMODEA* in, DEVMODEA* out, ReviseType type)
{
    // The return type is spelled out because the branches yield different types, DWORD and the
    // plain number behind ERROR_NOT_SUPPORTED, from which none could be deduced.
    return Guarded(DWORD{ERROR_OUTOFMEMORY}, [&]() -> DWORD {
        switch (type) {
        case ReviseType::Defaults: return model::FillDevmodeDefaults(data, out);
        case ReviseType::Revise: return model::ReviseDevmodeToModel(data, in, out);
        default: return ERROR_NOT_SUPPORTED;
        }
    });
}

} // namespace kt
