// The engine cannot use a magnified tile as its pattern, but it can use it as a source. So every operation that
// involves the pattern is taken apart into blits of two operands.
#pragma once

#include "pclscript/render/draw/rop.h"

#include <array>

namespace kt::render {

/// The scratch bitmap starts as a copy of the destination.
enum class RopOperand : uint8_t { None, Pattern, Source, Dest, Scratch };

/// Blits `from` onto `to` with an operation of source and destination. A default step does nothing.
struct RopStep {
    RopOperand from = RopOperand::None;
    RopOperand to = RopOperand::None;
    Rop3 rop = kRopDest;
};

using RopProgram = std::array<RopStep, 5>;

/// The steps that give `rop`, which must use the pattern. They touch the source only if `rop` does.
const RopProgram& RopProgramFor(Rop3 rop);

} // namespace kt::render
