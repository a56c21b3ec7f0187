// A printer model as plain values, from which a driver data file of any format version can be written.
#pragma once

#include "common/base/bytes.h"
#include "common/model/format/sections.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kt::models {

namespace format = model_format;

/// The storage of rows that own their lists and texts.
struct Values {
    template <class Row>
    using List = std::vector<Row>;
    using Text = std::string;
    using Block = Bytes;
};

using DeviceName = format::DeviceName<Values>;
using Paper = format::PaperRow<Values>;
using CustomPaper = format::CustomPaperSection<Values>;
using Media = format::FeedRow<Values, format::FeedKind::Media>;
using Source = format::FeedRow<Values, format::FeedKind::Source>;
using Tray = format::FeedRow<Values, format::FeedKind::Tray>;
using FeedingUnit = format::TrayUnitRow<Values>;
using Finisher = format::FinisherRow<Values>;
using Punch = format::PunchRow<Values>;
using Staple = format::StapleRow<Values>;
using FinisherBin = format::BinRow<Values, format::BinPlace::Finisher>;
using OutputBin = format::BinRow<Values, format::BinPlace::Printer>;
using Resolution = format::ResolutionRow<Values>;
using PjlLine = format::PjlRow<Values>;

/// One member for each section. An empty list or optional leaves its section out of the file.
struct Model {
    uint32_t dataVersion = 0;
    std::map<ModelInfo, std::string> texts;
    std::string personality;
    std::vector<format::FileRow<Values>> files;
    std::vector<format::LongTextRow<Values>> longTexts;
    std::vector<format::ResourceRow> resources;
    std::vector<format::PolicyRow> policies;
    std::optional<MODEL_VALUE> modelNumber;
    std::optional<MODEL_VALUE> printRate;
    std::optional<MODEL_FLAGS_RECORD> modelFlags;
    std::optional<format::DeviceQuerySection<Values>> deviceQuery;
    std::optional<PORT_RECORD> statusMonitor;

    std::optional<format::PaperSection<Values>> papers;
    std::optional<CustomPaper> customPaper;
    std::optional<CustomPaper> extendedCustomPaper;
    std::optional<format::FeedSection<Values, format::FeedKind::Media>> media;
    std::optional<format::FeedSection<Values, format::FeedKind::Source>> sources;
    std::vector<FeedingUnit> feedingUnits;
    std::optional<format::DuplexSection<Values>> duplex;
    std::vector<Finisher> finishers;
    std::vector<format::PunchUnitRow> punchUnits;
    std::vector<format::StaplerRow> staplers;
    std::optional<format::OutputBinSection<Values>> outputBins;
    std::optional<format::HardDiskSection<Values>> hardDisk;
    std::optional<format::MemorySection<Values>> memory;
    std::vector<format::OptionGroupRow<Values>> installableOptions;

    std::optional<NUP_RECORD> nup;
    std::optional<format::BookletSection> booklet;
    std::optional<FEATURE_SUPPORT> fitToPaper;
    std::optional<format::ZoomSection> zoom;
    std::optional<POSTER_LIMITS> poster;
    std::optional<WIDE_FEATURE_DEFAULT> mirror;
    std::optional<WIDE_FEATURE_DEFAULT> reverseOrder;
    std::optional<COVER_RECORD> covers;
    std::optional<WATERMARK_SUPPORT> watermark;
    std::optional<OVERLAY_SUPPORT> overlay;
    std::optional<FIRST_PAGE_SUPPORT> firstPage;
    std::optional<ROTATION_SUPPORT> rotation;

    std::optional<STREAM_RECORD> stream;
    std::optional<format::DeviceFontSection<Values>> deviceFonts;
    std::optional<FEATURE_SUPPORT> colorDevice;
    std::optional<format::FallbackResolutionSection<Values>> fallbackResolutions;
    std::optional<format::ResolutionSection<Values>> resolutions;
    std::optional<format::RenderModeSection<Values>> renderModes;
    std::vector<format::DitherMatrixRow<Values>> ditherMatrices;
    std::vector<format::ToneCurveRow<Values>> toneCurves;
    std::optional<GRAY_WEIGHTS_RECORD> grayWeights;
    std::optional<COLOR_DEFAULTS> colorDefaults;
    std::optional<format::QualitySlider1Section> qualitySlider1;
    std::optional<QUALITY_SLIDER2> qualitySlider2;
    std::optional<format::ThinningSection<Values>> thinning;
    std::optional<FEATURE_DEFAULT> option370;
    std::optional<OPTION368_SUPPORT> option368;
    std::optional<BLACK_TEXT_SUPPORT> blackText;
    std::optional<OUTPUT_MODES_RECORD> outputModes;

    std::optional<MODEL_VALUE> maxCopies;
    std::optional<COLLATE_RECORD> collate;
    std::optional<TWO_SIDED_RECORD> twoSidedModes;
    std::optional<FEATURE_DEFAULT> skipWhitePages;
    std::map<ModelInfo, JOB_TYPE_RECORD> jobTypes;
    std::optional<DEPT_CODE_RECORD> deptCode;
    std::optional<format::JobDataSection<Values>> jobData;
    std::optional<FEATURE_DEFAULT> pjlSwitch;
    std::optional<format::PjlSection<Values>> pjl;
    std::optional<format::PreCheckSection<Values>> preCheck;

    std::map<ModelInfo, std::vector<int32_t>> shortLists;
    std::vector<format::DependencyRow<Values>> dependencies;

    /// Sections given byte for byte, in place of whatever the members above say of them.
    std::map<ModelInfo, Bytes> rawSections;
};

/// The data file. What a format version has no room for is left out.
Bytes WriteModel(Model model, uint16_t version = format::kNewestVersion);

} // namespace kt::models
