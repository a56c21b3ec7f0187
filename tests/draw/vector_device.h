// A vector device whose commands are printed by the small interpreter and held against the engine's own drawing.
#pragma once

#include "tests/draw/drawing_device.h"
#include "tests/support/printed_values.h"
#include "tests/support/xl_interpreter.h"

namespace kt::test {

using Texts = std::vector<std::string>;

struct VectorDevice : DrawingDevice {
    /// The corner of the page that is looked at.
    static constexpr SIZEL kCorner = {96, 64};

    VectorDevice() : DrawingDevice(render::OutputMode::Vector) {}

    /// What a printer makes of all that has been written.
    std::unique_ptr<XlInterpreter> Print(SIZEL size = kCorner) const
    {
        auto printer = std::make_unique<XlInterpreter>(size);
        for (const host::XlCommand& command : Commands())
            printer->Run(command);
        return printer;
    }

    /// Has both the driver and the engine do the drawing; words for the first pixel on which they disagree.
    std::string Disagreement(const Drawing& draw, SIZEL size = kCorner)
    {
        draw(Page());
        XlInterpreter blank(size);
        draw(blank.page);
        return FirstDifference(Print(size)->page, [&](LONG x, LONG y) { return ColorAt(blank.page, x, y); });
    }
};

} // namespace kt::test
