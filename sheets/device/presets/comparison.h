// Whether two DEVMODEs agree in the settings that a preset carries.
#pragma once

#include "sheets/framework/sheet_context.h"

#include <vector>

namespace kt::sheets {

/// A setting as the user knows it, which may be several fields.
enum class Difference {
    Unnamed, ///< Fields that follow from other settings, or that no page shows.
    Paper,
    OutputPaper,
    Orientation,
    Media,
    Source,
    Covers,
    Layout,
    Mirror,
    Overlay,
    Watermark,
    ColorMode,
    ColorMatching,
    RasterMode,
    RenderMode,
    Resolution,
    QualitySlider1,
    QualitySlider2,
    TonerSaving,
    FinePatterns,
    BlackText,
    Smoothing,
    Duplex,
    DuplexKind,
    DuplexOption,
    BindingMargin,
    Copies,
    Collate,
    HostCollate,
    OutputOrder,
    Bin,
    ReverseOrder,
    Staple,
    Punch,
    JobType,
    JobInfo,
    UserName,
    JobName,
    DeptPrompt,
    DeptCode,
    WhitePages,
    TrueType,
    PreCheck,
};

/// `first` decides what is compared: the details of a setting that it has switched off do not count, and neither
/// does what this printer does not offer. The password never counts. A setting may be listed more than once.
std::vector<Difference> FindDifferences(const DRIVER_DEVMODE& first, const DRIVER_DEVMODE& second,
                                        const SHEET_CONTEXT& context);

/// True when they agree.
inline bool CompareDevmodes(const DRIVER_DEVMODE& first, const DRIVER_DEVMODE& second, const SHEET_CONTEXT& context)
{
    return FindDifferences(first, second, context).empty();
}

} // namespace kt::sheets
