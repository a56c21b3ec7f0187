/*
 * Checks the preset store against whole files, byte by byte where the layout matters and through
 * its own listing elsewhere. Cases write a file through the store or build an old one by hand,
 * patch single words at fixed offsets, put it back with Overwrite, and see what listing, adding
 * and deleting make of it. The offsets belong to this one layout, so a change to the layout must
 * be followed here by hand. The last two cases need no file and test the copying and adapting of
 * settings directly.
 */
#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/model/model_query.h"
#include "common/settings/devmode_copy.h"
#include "sheets/device/presets/preset_fields.h"
#include "tests/sheets/device/presets/preset_files.h"
#include "tests/support/loaded_model.h"

#include <doctest.h>

namespace kt::test {
namespace {

using namespace sheets;

// Built on first use and then shared by the cases, so the model is loaded once and not before the
// test runner has started.
const LoadedModel& Model()
{
    static const LoadedModel model;
    return model;
}

// Works on a copy, so that one good file can feed many damaged variants. The offset counts from
// the start of the file.
Bytes Patched(ByteSpan file, size_t offset, uint32_t value)
{
    ByteWriter patched;
    patched.Append(file).Patch(offset, value);
    return patched.Release();
}

/// A file of version 3 with the presets "One" and "Two", whose pages are turned right and matched by the system.
Bytes OldFile(size_t recordSize, OsClass writer, std::string_view model = "KT-350")
{
    ByteWriter file;
    // The header adds up to the 52 bytes that it states: four words, two texts of 16 bytes and the
    // writer's word.
    file.U32(FourCc("QZTP")).U32(52).U32(3).U32(2);
    file.Text(model, 16).Text(QueryText(MODEL_BINDING(Model()), ModelInfo::Product), 16).Write(writer);
    DRIVER_DEVMODE settings = WithCopies(7);
    settings.pdLayoutMode = LayoutMode::Nup;
    settings.pdNupOption286 = PageTurn::Right;
    settings.pdColorMatching = ColorMatching::System;
    // Planted so that the conversion case can prove that it does not reach the new file.
    SetField(settings.pdPassword, "secret");
    for (const char* name : {"One", "Two"}) {
        file.Text(name, 64).Text("Old", 128).U32(1);
        // Both layouts begin with 64 + 128 + 4 bytes. The short one adds only the size of the
        // DEVMODE, which makes 200; the long one puts it between two zeros, which makes 208. The
        // second short record therefore starts at 52 + 200 + 1256 = 1508 and has its size at 1704.
        recordSize == 200 ? file.U32(1256) : file.U32(0).U32(1256).U32(0);
        file.Write(ConvertDevmodeWToA(settings));
    }
    return file.Release();
}

} // namespace

TEST_CASE("presets are written in chunks, without their password")
{
    ScratchStore store(Model());
    DRIVER_DEVMODE settings = WithCopies(2);
    SetField(settings.pdPassword, "secret");
    REQUIRE(store.Put("A", settings, true));
    REQUIRE(store.Put("B", settings));

    const Bytes bytes = store.Contents();
    // 88 bytes before the first preset, two chunks of 1472 and a closing chunk of 8.
    REQUIRE(bytes.size() == 3040);
    const ByteReader file(bytes);
    using Words = std::vector<uint32_t>;
    // The head chunk starts at 16, and its length of 72 leads to 88. Later cases patch words seen
    // here: the file version at 8, the head version at 28 and the preset count at 32.
    CHECK(file.At(0).ReadArray<uint32_t>(10) == Words{FourCc("QZTP"), 0, 9, 0, FourCc("hea-"), 72, 16, 9, 2, 0});
    // The length of a chunk includes its own tag and length, so the second preset starts at 88 +
    // 1472 = 1560.
    CHECK(file.At(72).ReadArray<uint32_t>(10) == Words{0x100000, 0, 0, 0, FourCc("inf-"), 1472, 208, 1, 0, 0});
    CHECK(file.At(112).Text(64) == "A");
    CHECK(file.At(176).Text(128) == "About A");
    // The DEVMODE fills the end of the chunk, from 304 to 1560. These 32 bytes are the place of
    // its password, which must be zeros although "secret" was set.
    CHECK(file.At(684).ReadArray<uint32_t>(8) == Words(8));
    CHECK(file.At(3032).ReadArray<uint32_t>(2) == Words{FourCc("eof-"), 8});
}

TEST_CASE("a name is one preset in any letter case, even in a read-only file")
{
    ScratchStore store(Model());
    store.Put("A", WithCopies(1));
    store.Put("B", WithCopies(2));
    SetFileAttributesW(store.Path().c_str(), FILE_ATTRIBUTE_READONLY);
    // The new entry takes the place of "A" in the list and brings its own spelling.
    CHECK(store.Put("a", WithCopies(3)));
    CHECK(store.List() == Names{"a", "B"});
    CHECK(store.Settings("A").dmCopies == 3);

    // Placing a name that exists moves its preset, so "b" leaves the end of the list and no second
    // "B" remains.
    store.AddPreset(WithCopies(4), {"b"}, PresetPlace::First);
    // Deleting a name that is not there counts as success and leaves the list as it was.
    CHECK(store.DeletePreset("absent"));
    CHECK(store.List() == Names{"b", "a"});
    store.DeletePreset("A");
    store.DeletePreset("B");
    // The file outlives its last preset, with the 88 bytes of the head and the 8 of the closing
    // chunk.
    CHECK(store.Contents().size() == 96);
}

TEST_CASE("a sister model's old file is converted in place, whichever records it has")
{
    for (const size_t recordSize : {200, 208}) {
        CAPTURE(recordSize);
        ScratchStore store(Model());
        store.Overwrite(OldFile(recordSize, OsClass::WindowsNt4));
        // This listing is what converts the file, so it must come before the contents are read.
        CHECK(store.List() == Names{"One", "Two"});

        const Bytes converted = store.Contents();
        CHECK(ByteReader(converted).At(8).U32() == 9);
        // Conversion changes the layout but keeps the class of the writer. It becomes this
        // driver's only when the presets are adapted, as the next case shows.
        CHECK(ByteReader(converted).At(72).Read<OsClass>() == OsClass::WindowsNt4);
        CHECK(AsText(converted).find("secret") == std::string::npos);
        CHECK(store.FindPreset("two").value().keepPaper);
        CHECK(store.Settings("Two").dmCopies == 7);
        CHECK(store.Settings("Two").dmICMMethod == DMICMMETHOD_SYSTEM);
    }
}

TEST_CASE("the presets of an older driver are adapted before the file becomes this driver's")
{
    ScratchStore store(Model());
    store.Overwrite(OldFile(200, OsClass::Windows9x));
    // doctest runs the case once for each subcase, so both ways start from a fresh old file and
    // meet the same checks below.
    SUBCASE("by migration")
    {
        store.MigratePresetFile();
    }
    SUBCASE("by any change")
    {
        store.Put("New", WithCopies(1));
    }
    CHECK(ByteReader(store.Contents()).At(72).Read<OsClass>() == kOwnWriterClass);
    // The old file says Right, and for a Windows9x writer that becomes Left. Saving "New" must
    // adapt the other presets too, because the file carries one writer class for them all.
    CHECK(store.Settings("One").pdNupOption286 == PageTurn::Left);
    CHECK(store.Settings("Two").pdNupOption286 == PageTurn::Left);
}

TEST_CASE("a file that is not understood to its end is listed as far as it goes and never written")
{
    ScratchStore store(Model());
    store.Put("A", WithCopies(1));
    store.Put("B", WithCopies(2));
    const Bytes good = store.Contents();
    const Bytes old = OldFile(200, OsClass::WindowsNt4);
    // Rows without a list expect an empty one. In the good file, a bad length at 92 hits the first
    // preset and nothing is listed, while one at 1564 or a cut at 2000 hits the second and leaves
    // "A". In the old file, 1600 lies inside the second record, which starts at 1508, so "One"
    // remains.
    const struct {
        const char* fault;
        Bytes file;
        PresetError error;
        Names listed{};
    } cases[] = {
        {"magic", Patched(good, 0, 0), PresetError::NotPresets},
        {"version 8", Patched(good, 8, 8), PresetError::BadHeaderSize},
        {"head version", Patched(good, 28, 10), PresetError::UnknownVersion},
        {"product", Patched(good, 56, FourCc("Else")), PresetError::OtherModel},
        {"model", OldFile(200, OsClass::WindowsNt4, "KT-999"), PresetError::OtherModel},
        {"tiny chunk", Patched(good, 92, 4), PresetError::Damaged},
        {"huge chunk", Patched(good, 1564, UINT32_MAX), PresetError::Damaged, {"A"}},
        {"cut", {good.begin(), good.begin() + 2000}, PresetError::Damaged, {"A"}},
        {"old and cut", {old.begin(), old.begin() + 1600}, PresetError::BadOldRecord, {"One"}},
        {"old and huge", Patched(old, 1704, UINT32_MAX), PresetError::Damaged, {"One"}},
    };
    for (const auto& [fault, file, error, listed] : cases) {
        INFO(std::string(fault));
        store.Overwrite(file);
        CHECK(store.List() == listed);
        CHECK(store.Failure().kind == error);
        CHECK_FALSE(store.Put("C", WithCopies(3)));
        CHECK_FALSE(store.DeletePreset("A"));
        // Comparing the whole file shows that the refused changes did not even repair a part of
        // it.
        CHECK(store.Contents() == file);
    }

    store.Overwrite(good);
    // A share mode of 0 keeps others from opening the file while the handle lives, so it must be
    // closed before the contents can be compared.
    KernelHandle lock(CreateFileW(store.Path().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    CHECK_FALSE(store.Put("C", WithCopies(3)));
    CHECK(store.Failure().systemCode == ERROR_SHARING_VIOLATION);
    lock.reset();
    CHECK(store.Contents() == good);
}

TEST_CASE("a wrong count, a foreign DEVMODE and an endless name are put right by the next change")
{
    ScratchStore store(Model());
    // An empty file is no error for the store: the two presets saved next must give the usual
    // layout, or the offsets below would miss.
    store.Overwrite({});
    store.Put("A", WithCopies(1));
    store.Put("B", WithCopies(2));
    // The word at 96 held 208 in the chunk of "A". With it spoilt, that preset is dropped by the
    // next change.
    Bytes file = Patched(Patched(store.Contents(), 32, UINT32_MAX), 96, UINT32_MAX);
    // Fills the name (64 bytes) and the description (128) of "B" without a closing zero. The name
    // is read as 63 characters, which leaves room for one.
    std::fill_n(file.begin() + 1584, 192, 'x');
    store.Overwrite(file);

    CHECK(store.Put("C", WithCopies(3)));
    CHECK(store.List() == Names{std::string(63, 'x'), "C"});
    CHECK(store.Failure().kind == PresetError::None);
}

TEST_CASE("presets behind too low a count are listed, and kept by the next change")
{
    for (const uint32_t count : {0, 1}) {
        CAPTURE(count);
        ScratchStore store(Model());
        store.Put("A", WithCopies(1));
        store.Put("B", WithCopies(2));
        store.Overwrite(Patched(store.Contents(), 32, count));
        CHECK(store.List() == Names{"A", "B"});
        CHECK(store.Failure().kind == PresetError::None);

        CHECK(store.Put("C", WithCopies(3)));
        CHECK(store.List() == Names{"A", "B", "C"});
        // The count is taken from the presets found, not raised by one from the patched value,
        // which would give 1 or 2.
        CHECK(ByteReader(store.Contents()).At(32).U32() == 3);

        // The first listing converts the old file, and the second reads what that wrote.
        store.Overwrite(Patched(OldFile(208, OsClass::WindowsNt4), 12, count));
        CHECK(store.List() == Names{"One", "Two"});
        CHECK(store.List() == Names{"One", "Two"});
        CHECK(ByteReader(store.Contents()).At(32).U32() == 2);
    }
}

TEST_CASE("a preset leaves the password, unused details and, if asked, the paper alone")
{
    DRIVER_DEVMODE preset = WithCopies(3);
    preset.dmPaperSize = DMPAPER_A4;
    preset.pdOutputPaperSize = DMPAPER_A3;
    preset.pdZoomPercent = 50;
    preset.pdDeptFlags = DeptFlags::InUse | DeptFlags::Counter;
    SetField(preset.pdDeptCode, "42");
    DRIVER_DEVMODE target = BlankDevmode();
    target.dmFields = DM_PAPERWIDTH;
    target.dmPaperSize = kFirstUserPaper;
    target.dmPaperWidth = 1000;
    target.pdZoomPercent = 100;
    SetField(target.pdPassword, "mine");

    // With the last argument true the target keeps its own paper, and the output paper follows
    // that: size 0 and width 1000, not the preset's A3.
    CopyPresetFields(preset, target, true);
    CHECK(target.dmCopies == 3);
    CHECK(target.dmPaperSize == kFirstUserPaper);
    CHECK(target.pdOutputPaperSize == 0);
    CHECK(target.pdOutputPaperWidth == 1000);
    CHECK(Has(target.pdCapsA, CapsA::CustomOutputPaper));
    // The preset's 50 percent is a detail of the zoom layout, which is not chosen yet. Once it is,
    // the second copy brings the value over.
    CHECK(target.pdZoomPercent == 100);
    CHECK(target.pdDeptFlags == DeptFlags::Counter);
    CHECK(FieldText(target.pdDeptCode).empty());
    CHECK(FieldText(target.pdPassword) == "mine");

    preset.pdLayoutMode = LayoutMode::Zoom;
    CopyPresetFields(preset, target, false);
    CHECK(target.dmPaperSize == DMPAPER_A4);
    CHECK(target.pdOutputPaperSize == DMPAPER_A3);
    CHECK(target.pdZoomPercent == 50);
}

TEST_CASE("the way of 2-sided printing follows a duplex unit that has come or gone")
{
    CInstalledOptions options(nullptr, Model());
    const CFeatureAvailability printer(Model(), options);
    // The class passed is this driver's own, so that only the number of duplex units can change
    // the result.
    const auto adaptedKind = [&](int16_t kind, uint16_t unitsWhenSaved) {
        DRIVER_DEVMODE dm = BlankDevmode();
        dm.pdCapsA = CapsA::DuplexKind;
        dm.pdFeature21 = kind;
        dm.pdDuplexUnitCount = unitsWhenSaved;
        AdaptPresetDevmode(dm, kOwnWriterClass, &printer);
        return dm.pdFeature21;
    };
    // Kind 1 saved without a unit becomes 0 now that there is one. Saved with a unit present, the
    // same 1 was a choice and stays.
    CHECK(adaptedKind(1, 0) == 0);
    CHECK(adaptedKind(1, 1) == 1);
    // The availability object was made earlier but must notice this removal, after which a 0 saved
    // with a unit becomes 1.
    options.ClearClass(OptionClass::Duplex);
    CHECK(adaptedKind(0, 1) == 1);
}

} // namespace kt::test
