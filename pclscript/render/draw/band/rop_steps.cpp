/*
 * Builds, while compiling, a table that gives for each operation with a pattern a short program of
 * two-operand blits. Programs are first derived by rule, then handwritten ones replace some of
 * them, and finally each is run on truth tables to prove that it computes the operation it is
 * filed under. At run time only a lookup is left.
 */
#include "pclscript/render/draw/band/rop_steps.h"

namespace kt::render {
namespace {

using enum RopOperand;

constexpr Rop3 kCopy = kRopSource;
constexpr Rop3 kAnd = kRopSourceAnd;
constexpr Rop3 kXor = kRopSourceXor;
constexpr Rop3 kXnor = Rop3(~kRopSourceXor);
constexpr Rop3 kNor = Rop3(~kRopSourceOr);

/// Programs written by hand. Each stands in the table for the operation that it computes.
constexpr RopProgram kChosenPrograms[] = {
    {{{Pattern, Dest, kCopy}, {Source, Dest, kAnd}}},
    {{{Source, Dest, kXor}, {Pattern, Dest, kXnor}}},
    {{{Pattern, Dest, kXor}, {Source, Dest, kAnd}, {Pattern, Dest, kXor}}},
    {{{Pattern, Scratch, kCopy}, {Source, Scratch, kXor}, {Scratch, Dest, kXor}}},
    {{{Source, Scratch, kCopy}, {Pattern, Scratch, kXnor}, {Scratch, Dest, kNor}}},
    {{{Dest, Scratch, kCopy}, {Source, Scratch, kXor}, {Pattern, Scratch, kAnd}, {Scratch, Dest, kXor}}},
    {{{Source, Scratch, kCopy},
      {Dest, Scratch, kXor},
      {Pattern, Dest, kXor},
      {Scratch, Dest, kAnd},
      {Source, Dest, kXnor}}},
};

/// Runs a program on truth tables.
constexpr Rop3 RopComputedBy(const RopProgram& program)
{
    // Indexed by RopOperand, so the order must follow that enum. Dest appears twice because the
    // scratch bitmap starts as its copy.
    Rop3 operands[] = {0, kRopPattern, kRopSource, kRopDest, kRopDest};
    for (const RopStep& step : program) {
        Rop3& to = operands[size_t(step.to)];
        to = ApplyRop(step.rop, 0, operands[size_t(step.from)], to);
    }
    return operands[size_t(Dest)];
}

constexpr RopProgram DeriveProgram(Rop3 rop)
{
    if (!RopUsesSource(rop)) return {{{Pattern, Dest, PatternRopToSourceRop(rop)}}};
    // For 0xFC, pattern or source, the source is copied first and the pattern is then combined
    // with that copy in the destination's place.
    if (!RopUsesDest(rop))
        return {{{Source, Dest, kCopy}, {Pattern, Dest, PatternRopToSourceRop(SourceRopToDestRop(rop))}}};

    // Draw the result for a black pattern, then flip the bits that a white pattern changes, where it is white.
    const Rop3 whereBlack = ApplyRop(rop, kRopBlack, kRopSource, kRopDest);
    const Rop3 whereWhite = ApplyRop(rop, kRopWhite, kRopSource, kRopDest);
    // For 0xE2 the black result is 0x22 and the white one 0xEE. They differ by 0xCC, the source,
    // so scratch becomes source and pattern, and the last step flips those bits into the
    // destination.
    return {{{Source, Scratch, Rop3(whereBlack ^ whereWhite)},
             {Pattern, Scratch, kAnd},
             {Source, Dest, whereBlack},
             {Scratch, Dest, kXor}}};
}

constexpr auto kRopStepTable = [] {
    std::array<RopProgram, 256> table{};
    for (size_t rop = 0; rop < table.size(); ++rop)
        if (RopUsesPattern(Rop3(rop))) table[rop] = DeriveProgram(Rop3(rop));
    // This must follow the derivation, or the derived programs would overwrite these. The index is
    // computed, so a handwritten program cannot be filed under the wrong operation.
    for (const RopProgram& program : kChosenPrograms)
        table[RopComputedBy(program)] = program;
    return table;
}();

constexpr bool EveryProgramIsRight()
{
    for (size_t rop = 0; rop < kRopStepTable.size(); ++rop)
        if (RopUsesPattern(Rop3(rop)) && RopComputedBy(kRopStepTable[rop]) != rop) return false;
    return true;
}

static_assert(EveryProgramIsRight());

} // namespace

const RopProgram& RopProgramFor(Rop3 rop)
{
    // An operation without the pattern finds five default steps here, which draw nothing.
    return kRopStepTable[rop];
}

} // namespace kt::render
