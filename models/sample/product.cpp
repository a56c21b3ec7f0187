// The sample model's names, files, layouts and constraints, and how its variants are put together.
#include "models/sample/topics.h"

namespace kt::models {
namespace {

void AddIdentity(Model& model)
{
    model.dataVersion = 0x01000200;
    model.texts = {
        {ModelInfo::ModelLibrary, "KTMODEL.DLL"},  {ModelInfo::InterfaceLibrary, "KTSHEETS"},
        {ModelInfo::ResourceLibrary, "KTRES.DLL"}, {ModelInfo::Vendor, "KT Sample"},
        {ModelInfo::ModelName, "KT-450"},          {ModelInfo::Product, "KT GDI"},
    };
    model.personality = "GDI";
    model.files = {{ModelFile::JbigCodec, FileNameKind::Library, "KTJBIG.DLL"}};
}

void AddProductDetails(Model& model)
{
    model.texts.insert({
        {ModelInfo::DataFileName, "KTSAMPLE.MDT"},
        {ModelInfo::WatermarkListName, "KTWMLIST.PWM"},
        {ModelInfo::DriverTitle, "KT Printer Driver"},
        {ModelInfo::DisplayName, "KT-450 Series"},
        {ModelInfo::Copyright, "An invented printer, for trying out the driver."},
    });
    // The tools that talk to a real printer are not listed: a listed one has to be installed.
    model.files.insert(model.files.end(), {{ModelFile::DevicePicture, FileNameKind::Library, "KTPICTUR.DLL"},
                                           {ModelFile::Presets, FileNameKind::Library, "KTPRESET.DAT"},
                                           {ModelFile::FontTable, FileNameKind::Library, "KTFNTSUB.DAT"},
                                           {ModelFile::VersionIni, FileNameKind::Library, "KTVER.INI"}});
    model.longTexts = {{LongText::WebAddress1, "http://www.example.com/kt-450/"},
                       {LongText::WebAddress2, "http://www.example.com/kt-450/support/"}};
    model.resources = {{Raw(ResourceKey::OptionLabel1), IDS_MODEL_HARD_DISK_LABEL},
                       {Raw(ResourceKey::OptionLabel2), IDS_MODEL_FINISHER_LABEL}};
    model.policies = {{PolicyKey::Job, JobPolicy::ShowNoJournal | JobPolicy::RegistryJobSettings}};
    model.modelNumber = {450};
    model.printRate = {45};
    model.modelFlags = {ModelFlags::JobInformation | ModelFlags::PrinterWebPage | ModelFlags::ChangePaperTray |
                        ModelFlags::ResolutionRow | ModelFlags::FinePatterns};
    model.deviceQuery = {.ports = PortTypes::Type3, .rows = {{1, "KT-350"}}};
    model.statusMonitor = {PortTypes::Type3};
}

void AddHardwareOptions(Model& model)
{
    model.hardDisk = {.rows = {{1, IDS_MODEL_HARD_DISK, 40, OptionFit::Optional | OptionFit::Standard}}};
    model.memory = {.sizes = {.base = 64, .countedBase = 64, .maximum = 448},
                    .rows = {{1, IDS_MODEL_MEMORY_128, 128, OptionFit::Optional},
                             {2, IDS_MODEL_MEMORY_256, 256, OptionFit::Optional}}};
    model.installableOptions = {{{ModelInfo::Duplex, ModelInfo::OptionalTrays, ModelInfo::Finishers,
                                  ModelInfo::OutputBins, ModelInfo::HardDisk, ModelInfo::Memory, ModelInfo::DeptCode}}};
}

void AddLayouts(Model& model)
{
    constexpr LENGTH_LIMITS kGutter = {
        .defaultInch = 50, .maximumInch = 200, .defaultMetric = 100, .maximumMetric = 500};
    constexpr CoverItems kCoverItems = CoverItems::Printing | CoverItems::Media | CoverItems::Source;

    model.nup = {.flags = LayoutFlags::Offered, .frameStyle = 1, .frameWidth = 1, .turning = PageTurning::Left};
    model.booklet = {.details = {.flags = BookletFlags::Offered | BookletFlags::RightBinding,
                                 .twoSidedModes = TwoSidedModes::All,
                                 .needs = BookletNeeds::ShortEdgeDuplex},
                     .gutter = kGutter,
                     .turning = PageTurning::Left};
    model.fitToPaper = {Support::Offered};
    model.zoom = {.range = {Support::Offered, 25, 400}, .anchor = 4};
    model.poster = {LayoutFlags::Offered, kGutter};
    model.mirror = {Support::Offered, 0};
    model.reverseOrder = {Support::Offered, 0};
    model.covers = {.covers = OfferedCovers::Front | OfferedCovers::Back, .front = kCoverItems, .back = kCoverItems};
    model.watermark = {WatermarkSupport::Offered | WatermarkSupport::PagesChoice | WatermarkSupport::LayerChoice |
                       WatermarkSupport::Outline};
    model.overlay = {OverlaySupport::Offered | OverlaySupport::AskBeforeReplace};
    model.firstPage = {FirstPageSupport::Offered | FirstPageSupport::Media | FirstPageSupport::Source};
    model.rotation = {RotationSupport::HalfTurn};
}

/// Paper goes before media type, and that before source: no pair leads back the other way. A pair is listed only where
/// the model gives a rule for every value of the setting, since a value without one forbids all of the feature.
void AddDependencies(Model& model)
{
    const auto limits = [&](Setting setting, std::initializer_list<Feature> features) {
        auto& row = model.dependencies.emplace_back(Raw(setting));
        for (const Feature feature : features)
            row.features.push_back(Raw(feature));
    };

    using enum Feature;
    limits(Setting::Paper, {MediaType, PaperSource, OutputOrder, Booklet, Nup, Duplex, Cover1Media, Cover1Source,
                            Cover2Media, Cover2Source, Resolution});
    limits(Setting::MediaType, {PaperSource, OutputOrder, Booklet, Nup, DuplexKind, Duplex, Resolution});
    limits(Setting::PaperSource, {Rotate180, OutputOrder, Booklet, Nup, Duplex, Resolution});
    limits(Setting::OutputOrder, {Cover1, Cover2});
    limits(Setting::Booklet,
           {Collate, OutputOrder, Mirror, Cover2, Duplex, SkipWhitePages, DuplexOption, BindingMargin});
    limits(Setting::BookletAndDuplexKind, {Cover1});
    limits(Setting::Poster,
           {Collate, Mirror, Cover1, Cover2, Duplex, SkipWhitePages, Watermark, Overlay, BindingMargin});
    limits(Setting::Nup, {Mirror, SkipWhitePages});
    limits(Setting::Duplex, {ReverseOrder, Cover1Media, Cover2Media, SkipWhitePages, DuplexOption, BindingMargin});
    limits(Setting::RasterMode, {Thinning, FontOptions});
    limits(Setting::ReverseOrder, {Cover1, Cover2});
    limits(Setting::Cover1PrintAndMedia, {Cover1Source});
    limits(Setting::Cover2PrintAndMedia, {Cover2Source});
    limits(Setting::CoversAndDuplexKind, {Duplex});
    limits(Setting::DuplexAndKind, {Cover1Media, Cover1Source, Cover2Media, Cover2Source});
    limits(Setting::RenderMode, {BlackText, QualitySlider2});
    limits(Setting::ColorMode, {BlackText});
    limits(Setting::JobType, {Collate, HostCollate});
}

} // namespace

Model MinimalModel()
{
    Model model;
    AddIdentity(model);
    AddPapersAndSources(model);
    return model;
}

Model SampleModel()
{
    Model model = MinimalModel();
    for (const auto add : {AddProductDetails, AddPaperOptions, AddFinishing, AddHardwareOptions, AddLayouts,
                           AddRendering, AddJobs, AddPjl, AddDependencies})
        add(model);
    return model;
}

Model DespoolingModel()
{
    Model model = SampleModel();
    model.policies.front().flags |= JobPolicy::DespoolProgram;
    return model;
}

} // namespace kt::models
