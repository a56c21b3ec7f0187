// Answer records about the hardware that can be added to a printer.
#pragma once

#include "common/model/info/basics.h"

namespace kt {

/// A kind of installable option is known by the info that describes it: Duplex, OptionalTrays, Finishers, PunchUnits,
/// Staplers, OutputBins, HardDisk, Memory or DeptCode.
using OptionClass = ModelInfo;

struct OPTION_CLASS_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::InstallableOptions, 1}};
    OptionClass optionClass;
    uint16_t unused;
};
static_assert(sizeof(OPTION_CLASS_RECORD) == 4);

/// Selected by class.
struct INSTALLABLE_OPTION {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::InstallableOptions, 2}};
    OptionClass optionClass;
    int16_t key;
    uint16_t nameId;
    uint16_t unused1;
    OptionFit fit;
    uint32_t unused2;
};
static_assert(sizeof(INSTALLABLE_OPTION) == 16);

/// A punch unit or a stapler that is not part of a finisher.
struct FINISHING_UNIT_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::PunchUnits, 1}, {ModelInfo::Staplers, 1}};
    int16_t id;
    uint16_t nameId;
    int16_t reserved[2];
    OptionFit fit;
    uint32_t unused;
};
static_assert(sizeof(FINISHING_UNIT_RECORD) == 16);

/// A hard disk or a memory module.
struct STORAGE_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::HardDisk, 2}, {ModelInfo::Memory, 2}};
    int16_t id;
    uint16_t nameId;
    uint32_t size; ///< MB for memory.
    OptionFit fit;
    uint32_t unused{};
};
static_assert(sizeof(STORAGE_RECORD) == 16);

/// In MB.
struct MEMORY_RECORD {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Memory, 1}};
    uint32_t base;
    uint32_t countedBase; ///< What the built-in memory counts against the maximum.
    uint32_t reserved1{};
    uint32_t maximum;
    uint32_t reserved2{};
    uint32_t unused{};
};
static_assert(sizeof(MEMORY_RECORD) == 24);

} // namespace kt
