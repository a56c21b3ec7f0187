// A device of the real graphics library with an open page, whose hooks a test calls as the engine would. The test
// states the model's options in the PDEV itself, so that none depends on the sample model.
#pragma once

#include "host/engine/brush.h"
#include "host/engine/clip.h"
#include "host/engine/device.h"
#include "host/engine/path.h"
#include "host/show/xl_reader.h"
#include "host/system/redirect.h"
#include "pclscript/render/pdev.h"

#include <functional>

namespace kt::test {

inline constexpr ROP4 kSourceCopy = 0xCCCC, kPatternCopy = 0xF0F0;
inline constexpr MIX kCopyPen = host::MixOf(R2_COPYPEN, false);
inline constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

/// Draws through `surface.draw`, so it can be done by the driver and by the engine alike.
using Drawing = std::function<void(host::Surface& surface)>;

/// At 600 dpi, with colour output and without device options. It checks at its end that no scratch bitmap was left.
class DrawingDevice : Pinned {
    host::Redirection spooler_;
    host::Device device_;
    size_t surfacesAtStart_;

public:
    explicit DrawingDevice(render::OutputMode mode);
    ~DrawingDevice();

    /// A white band of this device that lies `top` lines down the page.
    std::unique_ptr<host::Surface> Band(SIZEL size, ULONG format, LONG top = 0);

    /// The surface of a vector device.
    host::Surface& Page() { return device_.Target(); }

    /// Has the driver realise the brush with a mask, which our engine does only for hatches.
    BOOL RealizeWithMask(host::Brush& brush, host::Surface& target, host::Surface& pattern, host::Surface& mask) const
    {
        return device_.Call<decltype(DrvRealizeBrush)>(INDEX_DrvRealizeBrush, &brush, &target, &pattern, &mask, nullptr,
                                                       HS_DDI_MAX);
    }

    void DestroyFont(FONTOBJ& font) const { device_.Call<decltype(DrvDestroyFont)>(INDEX_DrvDestroyFont, &font); }

    /// Makes the output grey, with a 4 x 4 matrix that has a threshold of 255.
    void UseGray(render::DitherFlags flags);

    /// What has been written so far.
    std::vector<host::XlCommand> Commands() const;

    /// The `Describe` lines of these operators among them.
    std::vector<std::string> Lines(std::initializer_list<xl::Operator> operators) const;

    render::PDEV& pdev;
};

/// A bitmap with the pixels `pixelAt(x, y)`. An indexed one has colours of its own, all different.
std::shared_ptr<host::Surface> MakeBitmap(SIZEL size, ULONG format, const std::function<ULONG(LONG, LONG)>& pixelAt);

/// Pixels without any order, the same on every run.
ULONG Noise(LONG x, LONG y);

host::Outline Polyline(std::initializer_list<POINTL> points);

struct BlitOperands {
    host::Surface* source = nullptr;
    POINTL sourcePoint{};
    std::optional<host::Paint> paint;
    CLIPOBJ* clip = nullptr;
    host::Surface* mask = nullptr;
};

BOOL BitBlt(host::Surface& target, RECTL area, ROP4 rop, BlitOperands operands);
BOOL Fill(host::Surface& target, const host::Outline& outline, const host::Paint& paint, CLIPOBJ* clip = nullptr,
          MIX mix = kCopyPen);
BOOL Stroke(host::Surface& target, const host::Outline& outline, COLORREF color, const host::Nib& nib = {},
            CLIPOBJ* clip = nullptr, MIX mix = kCopyPen);

COLORREF ColorAt(const host::Surface& bitmap, LONG x, LONG y);

/// Empty when every pixel has the colour `expected(x, y)`; otherwise words for the first that has not.
std::string FirstDifference(const host::Surface& bitmap, const std::function<COLORREF(LONG, LONG)>& expected);

int CountInk(const host::Surface& bitmap, const RECTL& area);

} // namespace kt::test
