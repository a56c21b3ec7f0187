// The lists, pages and settings that a user has saved.
#include "common/base/byte_writer.h"
#include "common/jobs/font_substitutions.h"
#include "common/jobs/overlay_file.h"
#include "common/model/model_query.h"
#include "common/system/metafile.h"
#include "common/system/user_folder.h"
#include "player/layout/imposition.h"
#include "player/readers/stored_devmode.h"
#include "sheets/core/events/incoming_devmode.h"
#include "sheets/device/marks/watermark_list.h"
#include "tests/damage/specimen.h"
#include "tests/player/recorded_job.h"
#include "tests/sheets/core/fixtures.h"
#include "tests/sheets/device/presets/preset_files.h"
#include "tests/support/loaded_model.h"

namespace kt::test {
namespace {

using namespace sheets;

/// For the readers that take a path.
class SavedFile : public Specimen {
protected:
    explicit SavedFile(const wchar_t* name) : path_(JoinPath(NewScratchFolder(), name)) {}

    const std::wstring path_;
};

class PaperSpecimen : public SavedFile {
public:
    // The name has to be the one that the list itself uses, since the list is told only the
    // folder.
    PaperSpecimen() : SavedFile(L"UDPAPER.DAT")
    {
        list_.SetFolder(FolderOf(path_));
        for (const char* name : {"Label", "Banner", "Card"})
            list_.Add(MetricPaper(name, 1000, 1500));
        REQUIRE(list_.Save());
        good = ReadWholeFile(path_).value();
    }

    bool Read(ByteSpan file) override
    {
        PutFile(path_, file);
        // One list serves all variants, so Load meets whatever the previous variant left in it.
        const bool loaded = list_.Load();
        list_.FindByName(L"Card");
        // Adding has to work even after a failed load. REQUIRE stops the test here, because back()
        // below needs a list that is not empty.
        REQUIRE(list_.Add(MetricPaper("New", 1000, 1500)));
        // If the new paper had been given an id that a damaged entry already bears, the search
        // could end at that other entry.
        CHECK(list_.FindById(list_.Papers().back().id) == &list_.Papers().back());
        return loaded;
    }

private:
    CUserPaperList list_;
};

/// The damaged file is both added to and imported from.
class PresetSpecimen : public Specimen {
public:
    PresetSpecimen()
    {
        REQUIRE(own_.Put("Mine", WithCopies(2)));
        // Kept so that each variant can start again from a store that holds just "Mine".
        ownFile_ = own_.Contents();
        for (const char* name : {"Draft", "Final"}) {
            // The length before each Put marks where the next preset begins: 0 for "Draft", and
            // the length of the file with one preset for "Final".
            landmarks.push_back(good.size());
            REQUIRE(damaged_.Put(name, WithCopies(3)));
            good = damaged_.Contents();
        }
    }

    bool Read(ByteSpan file) override
    {
        const PresetFile parsed = ParsePresetFile(model_, file);
        PutFile(damaged_.Path(), file);
        // A file that was understood only in part must refuse additions and keep every byte, or
        // saving would lose the part that was not understood. An empty file has nothing to lose
        // and is left out.
        if (!parsed.complete && !file.empty()) {
            CHECK_FALSE(damaged_.Put("New", WithCopies(4)));
            CHECK(std::ranges::equal(damaged_.Contents(), file));
        }
        // An incomplete file can still yield presets, and those go on to be imported.
        if (parsed.presets.empty()) return false;

        // The import of an earlier variant may have changed this file.
        PutFile(own_.Path(), ownFile_);
        own_.CopyPresetFrom(damaged_, parsed.presets.back().entry.name, std::nullopt);
        // Whatever was imported, the user's own preset keeps its 2 copies and the file can still
        // be read to its end.
        CHECK(own_.Settings("Mine").dmCopies == 2);
        CHECK(ParsePresetFile(model_, own_.Contents()).complete);
        return true;
    }

private:
    LoadedModel model_;
    ScratchStore own_{model_, L"C:\\own.dat"};
    ScratchStore damaged_{model_, L"C:\\damaged.dat"};
    Bytes ownFile_;
};

class WatermarkSpecimen : public Specimen {
public:
    WatermarkSpecimen()
    {
        CWatermarkList list(model_);
        REQUIRE(list.AppendRecord({.name = "Draft", .text = "DRAFT", .points = 72}));
        REQUIRE(list.AppendRecord({.name = "Copy", .text = "COPY", .points = 48}));
        good = ReadWholeFile(path_).value();
    }

    bool Read(ByteSpan file) override
    {
        // A list that parses is not written to disk at all. The rest is for files that do not.
        if (ParseWatermarkList(file)) return true;
        // What is no list gives way to a new one, and is kept beside it.
        PutFile(path_, file);
        const std::wstring kept = path_ + L".OLD";
        // A copy kept from an earlier variant must not be mistaken for this one's.
        DeleteFileW(kept.c_str());
        CHECK(CWatermarkList(model_).AppendRecord({.name = "New"}));
        // Exactly one entry: the new record, with nothing carried over from the damaged file.
        CHECK(ParseWatermarkList(ReadWholeFile(path_).value()).value().size() == 1);
        CHECK(std::ranges::equal(ReadWholeFile(kept).value(), file));
        return false;
    }

private:
    // Must stay ahead of path_, which is worked out from the model.
    LoadedModel model_;
    std::wstring path_ =
        JoinPath(ResolveUserDataFolder(model_), ToWide(QueryText(MODEL_BINDING(model_), ModelInfo::WatermarkListName)));
};

class OverlaySpecimen : public SavedFile {
public:
    OverlaySpecimen() : SavedFile(L"FORM.POL")
    {
        REQUIRE(WriteOverlayFile(path_, {}, MetafileFromBytes(RecordPage(FloodedPage(1))).get()));
        good = ReadWholeFile(path_).value();
        // Adds the header field metafileSize, so that damage also gathers around it.
        landmarks.push_back(offsetof(OVERLAY_FILE_HEADER, metafileSize));
    }

    bool Read(ByteSpan file) override
    {
        PutFile(path_, file);
        const auto overlay = ReadOverlayFile(path_);
        // Returning 1 keeps the enumeration going, so it visits the records without playing them.
        // No device context is needed for that.
        const auto next = [](HDC, HANDLETABLE*, const ENHMETARECORD*, int, LPARAM) WINAPI { return 1; };
        return overlay && EnumEnhMetaFile(nullptr, overlay->page.get(), next, nullptr, nullptr);
    }
};

class SubstitutionSpecimen : public SavedFile {
public:
    SubstitutionSpecimen() : SavedFile(L"KTFNTSUB.DAT")
    {
        const FontSubstitution table[] = {{"Serif", "Times"}, {"Mono", "Courier"}};
        REQUIRE(WriteDeviceFontTable(path_, table));
        good = ReadWholeFile(path_).value();
    }

    bool Read(ByteSpan file) override
    {
        PutFile(path_, file);
        // A table without entries counts as refused, since the function has no other sign of
        // failure here.
        return !ReadDeviceFontTable(path_).empty();
    }
};

/// As a job file holds it, and as an application that has kept it hands it back.
class DevmodeSpecimen : public Specimen {
public:
    DevmodeSpecimen()
    {
        good = ByteWriter().Write(printer_.Defaults()).Release();
        // Replaces the usual landmark at 0. The first place is the pair of size fields, the second
        // the end of the public part, where the driver's own data begins.
        landmarks = {offsetof(DEVMODEW, dmSize), sizeof(DEVMODEW)};
    }

    bool Read(ByteSpan file) override
    {
        ByteReader stored(file);
        // This half reads through a bounded reader and needs no check beforehand. Its outcome does
        // not affect the answer of Read.
        if (const player::PageDevmode page = player::ReadWideDevmode(stored)) LayOutInEveryMode(*page);

        // A DEVMODE comes without a length, so whoever hands it over vouches for the sizes in its header.
        ByteReader header = ByteReader(file).At(offsetof(DEVMODEW, dmSize));
        // dmSize and dmDriverExtra are neighbouring 16-bit fields. With 220 and 1000 in them the
        // file needs 1220 bytes, and one of 1219 is not handed on.
        const size_t size = header.U16() + header.U16();
        if (!header.Ok() || size > file.size()) return false;
        const auto* incoming = reinterpret_cast<const DEVMODEW*>(file.data());
        const DRIVER_DEVMODE revised = ReviseIncomingDevmode(printer_.Handle(), printer_.Binding().data, incoming);
        // However odd the incoming settings were, the revised ones must be recognised as the
        // driver's own.
        CHECK(AsOwnDevmode(&revised));
        return true;
    }

private:
    // Takes a copy, because the loop changes the mode. The first mode tried is the page's own,
    // which may itself be damaged.
    static void LayOutInEveryMode(ANSI_DEVMODE page)
    {
        for (const LayoutMode mode : {page.pdLayoutMode, LayoutMode::Nup, LayoutMode::Booklet, LayoutMode::Poster}) {
            page.pdLayoutMode = mode;
            const player::SheetLayout layout = player::LoadLayout(page, 600);
            layout.SheetFor(page);
            // Five pages have to give at least one side, whatever the damaged settings say about
            // the layout.
            CHECK(player::ComputeImposition(layout, 5, true).SideCount() > 0);
        }
    }

    SettingsPrinter printer_;
};

} // namespace

std::unique_ptr<Specimen> UserPapers()
{
    return std::make_unique<PaperSpecimen>();
}

std::unique_ptr<Specimen> Presets()
{
    return std::make_unique<PresetSpecimen>();
}

std::unique_ptr<Specimen> Watermarks()
{
    return std::make_unique<WatermarkSpecimen>();
}

std::unique_ptr<Specimen> OverlayPage()
{
    return std::make_unique<OverlaySpecimen>();
}

std::unique_ptr<Specimen> FontSubstitutions()
{
    return std::make_unique<SubstitutionSpecimen>();
}

std::unique_ptr<Specimen> StoredDevmode()
{
    return std::make_unique<DevmodeSpecimen>();
}

} // namespace kt::test
