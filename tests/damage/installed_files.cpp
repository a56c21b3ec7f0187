// The data file, the cache of translated resources, and fonts.
#include "common/base/byte_reader.h"
#include "common/base/strings.h"
#include "common/ui/rcb_file.h"
#include "host/engine/typeface.h"
#include "pclscript/render/text/font_data.h"
#include "tests/damage/specimen.h"
#include "tests/model/asking.h"
#include "tests/support/settings_printer.h"

namespace kt::test {
namespace {

// Makes the specimens for the model data file, the resource cache and a TrueType font. Each
// constructor produces a good file, and all but the cache add landmarks from the file's own
// tables. Read then takes a damaged copy through the driver's code as far as that code will go.
// The two data file classes share one good image and the check in ImageIn, and differ in what they
// do with an accepted image. The cache has to go through the disk, while the others are read
// straight from memory.
class DataFileSpecimen : public Specimen {
protected:
    DataFileSpecimen()
    {
        good = WriteModel(models::SampleModel());
        const auto header = ByteReader(good).Read<MODEL_DATA>();
        landmarks.push_back(header.tableOffset);
        // The table holds offsets of sections, and each becomes a landmark. Zero entries are
        // passed over, since offset 0 is a landmark already.
        for (ByteReader table = ByteReader(good).At(header.tableOffset); table.Position() < header.tableEnd;)
            if (const uint32_t section = table.U32()) landmarks.push_back(section);
    }

    /// The image, if the driver would load it. The header first gets the true size, or no cut file would be read.
    static const MODEL_DATA* ImageIn(ByteSpan file)
    {
        // This has to come first, because the size is written into the header below and a shorter
        // file has no room for it.
        if (file.size() < sizeof(MODEL_DATA)) return nullptr;
        // The cast relies on the caller's memory being writable, as FencedMemory is. Read
        // therefore alters the bytes it is given.
        auto* image = reinterpret_cast<MODEL_DATA*>(const_cast<uint8_t*>(file.data()));
        image->size = file.size();
        return ModelImageFrom(file) ? image : nullptr;
    }
};

/// Puts every question that the good file answers.
class AnsweringDataFile : public DataFileSpecimen {
public:
    AnsweringDataFile()
    {
        constexpr DWORD kModeLimit = 32;
        for (int info = 1; info <= Raw(ModelInfo::StatusMonitor); ++info)
            for (DWORD mode = 0; mode <= kModeLimit; ++mode)
                if (!AskSize(good.data(), info, kAllItems, mode).error) questions_.push_back({ModelInfo(info), mode});
    }

    bool Read(ByteSpan file) override
    {
        const MODEL_DATA* image = ImageIn(file);
        if (!image) return false;
        // The results here and below are dropped. A damaged model may answer anything, as long as
        // working out the answer does no harm.
        GetModuleFileNameOf(*image, DriverModule::Interface);
        for (const auto [info, mode] : questions_)
            for (const int item : {0, 1})
                Ask(image, Raw(info), item, mode);
        return true;
    }

private:
    std::vector<ModelQuestion> questions_;
};

/// Has the interface library build its rules and its settings on whatever the model answers.
class ConfiguringDataFile : public DataFileSpecimen {
public:
    bool Read(ByteSpan file) override
    {
        const MODEL_DATA* image = ImageIn(file);
        if (!image) return false;
        const auto revise = printer_.Export<decltype(uiReviseDevmodeEx)>("uiReviseDevmodeEx");
        DRIVER_DEVMODE settings = BlankDevmode();
        // Defaults fills the blank settings from the damaged model, and the second call then
        // revises them towards wanted_. Only the second result decides whether the file was taken.
        revise(printer_.Handle(), image, nullptr, &settings, ReviseType::Defaults);
        return revise(printer_.Handle(), image, &wanted_, &settings, ReviseType::Revise) == ERROR_SUCCESS;
    }

private:
    // Must stay ahead of wanted_, whose initializer uses it.
    SettingsPrinter printer_;
    DRIVER_DEVMODE wanted_ = printer_.Defaults();
};

/// A cache without its sources, which is believed if it is sound.
class CacheSpecimen : public Specimen {
public:
    CacheSpecimen()
    {
        PutFile(JoinPath(folder_, kModule), ReadWholeFile(TestFile(kModule)).value());
        module_ = LoadLibraryIn(folder_, kModule);
        const std::wstring texts = JoinPath(folder_, L"LANGUA.RCT");
        PutFile(texts, TextBytes("[String]\n1=eins\n[Dlg1]\nDialogInfo=Eins\n[Dlg2]\nDialogInfo=Zwei\n"));
        PutFile(JoinPath(folder_, L"LANGUA.RCP"),
                TextBytes("[Dlg1]\nDialogInfo=5,5,9,9\n[Dlg2]\nDialogInfo=5,5,9,9\n"));
        // Rebuild writes the cache from the module and the two text files, so these must be in the
        // folder before it.
        REQUIRE(CRcbFile(module_.get()).Rebuild());
        DeleteFileW(texts.c_str());
        good = ReadWholeFile(cache_).value();
    }

    bool Read(ByteSpan file) override
    {
        PutFile(cache_, file);
        // A new reader for each variant, so that nothing loaded from the previous cache can answer
        // for this one.
        const CRcbFile reader(module_.get());
        CHECK(reader.LoadDialog(1));
        CHECK(reader.LoadDialog(2));
        // Asks for some text and not for "eins", since damage may have changed the letters
        // themselves.
        CHECK_FALSE(reader.LoadString(1).empty());
        return reader.HasCachedDialog(1);
    }

private:
    static constexpr wchar_t kModule[] = L"LANGUAGE.DLL";

    std::wstring folder_ = NewScratchFolder();
    std::wstring cache_ = JoinPath(folder_, L"LANGUAGE.RCB");
    Library module_;
};

class FontSpecimen : public Specimen {
public:
    FontSpecimen()
    {
        good = typeface_.File();
        for (const auto& tag : {"head", "maxp", "hhea", "hmtx", "loca", "glyf", "cmap", "name", "OS/2"}) {
            const auto table = render::TrueTypeFace(good).FindTrueTypeTable(ByteReader(TextBytes(tag)).U32()).value();
            // Two landmarks for each table: its checksum field in the directory, and its data. The
            // subtraction works because the data is a view into good.
            landmarks.insert(landmarks.end(), {table.checksumOffset, size_t(table.data.data() - good.data())});
        }
    }

    bool Read(ByteSpan file) override
    {
        const render::TrueTypeFace face = render::FindFaceInCollection(file, typeface_.Metrics());
        for (const render::NameRecord& name : render::ReadWindowsNames(face.Table(FourCc("name"))))
            name.WideText();
        const ByteSpan cmap = face.Table(FourCc("cmap"));
        render::MaxGlyphInSymbolCmap(cmap);

        // The parity of the length picks the second argument, so a variant makes the same choice
        // when it is run again. Uncut variants all share the parity of the good file.
        const auto outlines = render::OutlineFace::Open(face, file.size() % 2 == 0);
        if (!outlines) return false;
        // The count comes from the installed font, not from the damaged file, so it may be more
        // than the file's tables cover.
        outlines->BuildFontHeader(typeface_.GlyphCount());
        // The glyph comes from the damaged cmap and can be any number. WCHAR lets the loop pass
        // 255 and end, where an unsigned char would wrap to 0.
        for (WCHAR character = 0; character <= UCHAR_MAX; ++character)
            outlines->PrepareTrueTypeChar(render::MapCharToGlyph(cmap, 0, 0, character));
        return true;
    }

private:
    host::Typeface typeface_{LOGFONTW{.lfFaceName = L"Liberation Serif"}};
};

} // namespace

std::unique_ptr<Specimen> DataFileForAnswers()
{
    return std::make_unique<AnsweringDataFile>();
}

std::unique_ptr<Specimen> DataFileForSettings()
{
    return std::make_unique<ConfiguringDataFile>();
}

std::unique_ptr<Specimen> ResourceCache()
{
    return std::make_unique<CacheSpecimen>();
}

std::unique_ptr<Specimen> TrueTypeFont()
{
    return std::make_unique<FontSpecimen>();
}

} // namespace kt::test
