#include "models/model.h"

#include "common/base/byte_writer.h"
#include "common/model/model_data.h"

namespace kt::models {
namespace {

constexpr size_t kSectionCount = Raw(ModelInfo::StatusMonitor);
constexpr size_t kWord = sizeof(uint32_t);

/// Some fixed records have longer modes that the driver never asks for. Zeros behind each give those their words.
constexpr size_t kSpareBytes = 2 * kWord;

/// The `io` that turns rows into bytes.
class SectionWriter {
public:
    explicit SectionWriter(uint16_t version) : version_(version) {}

    bool Since(uint16_t version) const { return version_ >= version; }
    Bytes Release() { return bytes_.Release(); }

    void operator()(auto&... fields) { (Write(fields), ...); }

    /// A text may fill its field to the last byte.
    void Text(std::string_view text, size_t size) { Fill(TextBytes(text), size); }

    void BareText(std::string_view text) { Text(text, RoundUp(text.size() + 1, kWord)); }

    void CountedText(std::string_view text)
    {
        const size_t size = text.empty() ? 0 : RoundUp(text.size() + 1, kWord);
        bytes_.U32(size);
        Text(text, size);
    }

    void Block(ByteSpan block, uint64_t size) { Fill(block, RoundUp(size_t(size), kWord)); }
    void Verbatim(const auto& record) { bytes_.Write(record); }
    void Count(const auto& list) { bytes_.U32(list.size()); }

    void Rows(auto& list)
    {
        for (auto& row : list)
            Write(row);
    }

private:
    void Fill(ByteSpan contents, size_t size)
    {
        contents = contents.first(std::min(contents.size(), size));
        bytes_.Append(contents).Zeros(size - contents.size());
    }

    template <class Field>
    void Write(Field& field)
    {
        if constexpr (format::Number<Field>)
            bytes_.U32(static_cast<uint32_t>(field));
        else if constexpr (std::is_array_v<Field>)
            Rows(field);
        else
            format::Layout(*this, field);
    }

    template <class Row>
    void Write(std::vector<Row>& list)
    {
        Count(list);
        Rows(list);
    }

    ByteWriter bytes_;
    uint16_t version_;
};

/// Collects the bytes of each section.
class Sections {
public:
    Sections(std::map<ModelInfo, Bytes> given, uint16_t version) : sections_(std::move(given)), version_(version) {}

    template <class Section>
    void Add(ModelInfo info, Section& section)
    {
        SectionWriter writer(version_);
        writer(section);
        Bytes bytes = writer.Release();
        if (std::is_trivially_copyable_v<Section>) bytes.resize(bytes.size() + kSpareBytes);
        sections_.emplace(info, std::move(bytes));
    }

    template <class Section>
    void Add(ModelInfo info, std::optional<Section>& section)
    {
        if (section) Add(info, *section);
    }

    template <class Row>
    void Add(ModelInfo info, std::vector<Row>& rows)
    {
        format::Table<Values, Row> table{rows};
        if (!rows.empty()) Add(info, table);
    }

    void AddText(ModelInfo info, std::string_view text, std::string_view personality)
    {
        SectionWriter writer(version_);
        if (format::IsBareText(info))
            writer.BareText(text);
        else
            writer.CountedText(text);
        if (info == ModelInfo::Product && writer.Since(format::kPersonalityVersion)) writer.CountedText(personality);
        sections_.emplace(info, writer.Release());
    }

    Bytes File(uint32_t dataVersion) const
    {
        MODEL_DATA header{.magic = kModelDataMagic,
                          .tableEnd = sizeof header + kSectionCount * kWord,
                          .tableOffset = sizeof header,
                          .dataVersion = dataVersion,
                          .formatVersion = version_};
        ByteWriter file;
        file.Zeros(header.tableEnd);
        for (const auto& [info, bytes] : sections_) {
            file.Patch(header.tableOffset + (Raw(info) - 1) * kWord, uint32_t(file.Size()));
            file.Append(bytes).Align(kWord);
        }
        header.size = file.Size();
        file.Patch(0, header);
        return file.Release();
    }

private:
    std::map<ModelInfo, Bytes> sections_;
    uint16_t version_;
};

void AddProduct(Sections& sections, Model& model)
{
    for (const auto& [info, text] : model.texts)
        sections.AddText(info, text, model.personality);
    for (auto& [info, list] : model.shortLists)
        sections.Add(info, list);
    sections.Add(ModelInfo::Files, model.files);
    sections.Add(ModelInfo::LongTexts, model.longTexts);
    sections.Add(ModelInfo::Resources, model.resources);
    sections.Add(ModelInfo::Policies, model.policies);
    sections.Add(ModelInfo::ModelNumber, model.modelNumber);
    sections.Add(ModelInfo::PrintRate, model.printRate);
    sections.Add(ModelInfo::ModelFlags, model.modelFlags);
    sections.Add(ModelInfo::DeviceQuery, model.deviceQuery);
    sections.Add(ModelInfo::StatusMonitor, model.statusMonitor);
    sections.Add(ModelInfo::Dependencies, model.dependencies);
}

void AddHardware(Sections& sections, Model& model)
{
    sections.Add(ModelInfo::Papers, model.papers);
    sections.Add(ModelInfo::CustomPaper, model.customPaper);
    sections.Add(ModelInfo::ExtendedCustomPaper, model.extendedCustomPaper);
    sections.Add(ModelInfo::MediaTypes, model.media);
    sections.Add(ModelInfo::Sources, model.sources);
    sections.Add(ModelInfo::OptionalTrays, model.feedingUnits);
    sections.Add(ModelInfo::Duplex, model.duplex);
    sections.Add(ModelInfo::Finishers, model.finishers);
    sections.Add(ModelInfo::PunchUnits, model.punchUnits);
    sections.Add(ModelInfo::Staplers, model.staplers);
    sections.Add(ModelInfo::OutputBins, model.outputBins);
    sections.Add(ModelInfo::HardDisk, model.hardDisk);
    sections.Add(ModelInfo::Memory, model.memory);
    sections.Add(ModelInfo::InstallableOptions, model.installableOptions);
}

void AddLayouts(Sections& sections, Model& model)
{
    sections.Add(ModelInfo::Nup, model.nup);
    sections.Add(ModelInfo::Booklet, model.booklet);
    sections.Add(ModelInfo::FitToPaper, model.fitToPaper);
    sections.Add(ModelInfo::Zoom, model.zoom);
    sections.Add(ModelInfo::Poster, model.poster);
    sections.Add(ModelInfo::Mirror, model.mirror);
    sections.Add(ModelInfo::ReverseOrder, model.reverseOrder);
    sections.Add(ModelInfo::Covers, model.covers);
    sections.Add(ModelInfo::Watermark, model.watermark);
    sections.Add(ModelInfo::Overlay, model.overlay);
    sections.Add(ModelInfo::FirstPage, model.firstPage);
    sections.Add(ModelInfo::Rotation, model.rotation);
}

void AddRendering(Sections& sections, Model& model)
{
    sections.Add(ModelInfo::Stream, model.stream);
    sections.Add(ModelInfo::DeviceFonts, model.deviceFonts);
    sections.Add(ModelInfo::ColorDevice, model.colorDevice);
    sections.Add(ModelInfo::FallbackResolutions, model.fallbackResolutions);
    sections.Add(ModelInfo::Resolutions, model.resolutions);
    sections.Add(ModelInfo::RenderModes, model.renderModes);
    sections.Add(ModelInfo::DitherMatrices, model.ditherMatrices);
    sections.Add(ModelInfo::ToneCurves, model.toneCurves);
    sections.Add(ModelInfo::GrayWeights, model.grayWeights);
    sections.Add(ModelInfo::ColorDefaults, model.colorDefaults);
    sections.Add(ModelInfo::QualitySlider1, model.qualitySlider1);
    sections.Add(ModelInfo::QualitySlider2, model.qualitySlider2);
    sections.Add(ModelInfo::Thinning, model.thinning);
    sections.Add(ModelInfo::Option370, model.option370);
    sections.Add(ModelInfo::Option368, model.option368);
    sections.Add(ModelInfo::BlackText, model.blackText);
    sections.Add(ModelInfo::OutputModes, model.outputModes);
}

void AddJobs(Sections& sections, Model& model)
{
    for (auto& [info, type] : model.jobTypes)
        sections.Add(info, type);
    sections.Add(ModelInfo::MaxCopies, model.maxCopies);
    sections.Add(ModelInfo::Collate, model.collate);
    sections.Add(ModelInfo::TwoSidedModes, model.twoSidedModes);
    sections.Add(ModelInfo::SkipWhitePages, model.skipWhitePages);
    sections.Add(ModelInfo::DeptCode, model.deptCode);
    sections.Add(ModelInfo::JobData, model.jobData);
    sections.Add(ModelInfo::PjlSwitch, model.pjlSwitch);
    sections.Add(ModelInfo::Pjl, model.pjl);
    sections.Add(ModelInfo::PreCheck, model.preCheck);
}

} // namespace

Bytes WriteModel(Model model, uint16_t version)
{
    Sections sections(model.rawSections, version);
    for (const auto add : {AddProduct, AddHardware, AddLayouts, AddRendering, AddJobs})
        add(sections, model);
    return sections.File(model.dataVersion);
}

} // namespace kt::models
