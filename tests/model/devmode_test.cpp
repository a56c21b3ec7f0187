/*
 * Drives the exported mdReviseDevmode through Call, where type 1 fills a DEVMODE with the model's
 * defaults and type 2 revises an input into an output. Defaults and Revised wrap these two for the
 * current layout, and most cases change a few fields of the defaults and look at what comes back.
 * OddDevmode stands in for callers with other public and private sizes and watches the bytes
 * behind them. Paper and units depend on the system's country, so a case that looks at them has to
 * create a Country before it asks for defaults.
 */
#include "common/base/byte_reader.h"
#include "common/settings/devmode.h"
#include "tests/model/asking.h"

#include <functional>

namespace kt::test {
namespace {

using models::MinimalModel;
using models::Model;
using models::SampleModel;

/// Makes the system's country the one with the given dialling code.
class Country {
public:
    // The text is not copied, so it must outlive the object; the tests pass string literals.
    explicit Country(const char* code) { code_ = code; }

private:
    // Ignores which locale and which item is asked for. Like GetLocaleInfoA it returns the length
    // with the terminating zero, so "44" gives 3.
    static int WINAPI Answer(LCID, LCTYPE, char* text, int size) { return lstrlenA(lstrcpynA(text, code_, size)) + 1; }

    // Static because the replaced function has no parameter that could lead back to an object. Two
    // countries alive at once would share it, and the later one would win.
    static inline const char* code_;
    host::Redirection redirection_{"GetLocaleInfoA", Answer};
};

// Plain pointers let a test pass null, the current layout or a bare DEVMODEA alike. The result is
// a Win32 error code, 0 for success.
DWORD Call(const void* image, const void* in, void* out, int type)
{
    const auto revise = FindExport<decltype(mdReviseDevmode)>(ModelLibrary(), "mdReviseDevmode");
    return revise(static_cast<const MODEL_DATA*>(image), static_cast<const DEVMODEA*>(in), static_cast<DEVMODEA*>(out),
                  ReviseType(type));
}

ANSI_DEVMODE Defaults(const DataFile& file)
{
    auto dm = BlankDevmode<ANSI_DEVMODE>();
    // Leaves rubbish in two fields whose default is zero, so a default that is merely not written
    // shows up as 77.
    dm.pdOption840 = dm.dmPelsWidth = 77;
    REQUIRE(Call(file, nullptr, &dm, 1) == 0);
    return dm;
}

/// The defaults, changed and then revised.
ANSI_DEVMODE Revised(const DataFile& file, const std::function<void(ANSI_DEVMODE&)>& change)
{
    ANSI_DEVMODE in = Defaults(file);
    // Copied before the change, so the output starts with unchanged defaults. A changed value can
    // reach the result only if the driver carries it over from the input.
    ANSI_DEVMODE out = in;
    change(in);
    REQUIRE(Call(file, &in, &out, 2) == 0);
    return out;
}

/// A DEVMODE of any sizes, followed by bytes that must stay as they are.
struct OddDevmode {
    // The bytes are sized from the end offset, so that member must stay declared before them.
    // Everything but the two sizes starts as the filler.
    OddDevmode(WORD size, WORD extra) : end(size + extra), bytes(end + 256, kUntouched)
    {
        Public().dmSize = size;
        Public().dmDriverExtra = extra;
    }

    // Runs when the test's scope ends, so each case that uses this type also proves that nothing
    // was written into the 256 bytes behind the private part.
    ~OddDevmode() { CHECK(std::count(bytes.begin() + end, bytes.end(), kUntouched) == 256); }

    DEVMODEA& Public() { return *reinterpret_cast<DEVMODEA*>(bytes.data()); }

    template <class Field = uint16_t>
    Field& Private(size_t offset)
    {
        // The private part begins where dmSize says, so the same offset works behind a public part
        // of any length.
        return *reinterpret_cast<Field*>(bytes.data() + Public().dmSize + offset);
    }

    size_t end;
    Bytes bytes;
};

} // namespace

TEST_CASE("a model with only papers and sources gets the built-in defaults")
{
    const ANSI_DEVMODE dm = Defaults(DataFile(MinimalModel()));
    // Here the bits for the Y resolution and for collating are missing, yet dmYResolution and
    // dmCollate are filled in, as the next checks show.
    CHECK(dm.dmFields == 0x01805F03);
    CHECK(std::tuple(dm.dmPrintQuality, dm.dmYResolution, dm.dmLogPixels) == std::tuple(600, 600, 600));
    CHECK(std::tuple(dm.dmScale, dm.dmCopies, dm.dmDefaultSource, dm.dmColor, dm.dmCollate) ==
          std::tuple(100, 1, 7, 1, 1));
    CHECK(std::tuple(dm.dmICMMethod, dm.dmICMIntent, dm.dmDitherType, dm.dmPelsWidth) == std::tuple(1u, 2u, 1u, 0u));

    // The private words that are not zero, by their offsets.
    const std::map<size_t, uint16_t> kExpected = {
        {0, 0x5444}, {2, 0x515A}, {4, 0x400}, {12, 0xAC00}, {16, 0x0800},  {18, 0x0410}, {20, 3},   {50, 7},
        {72, 600},   {76, 1},     {80, 1},    {258, 600},   {260, 2},      {264, 1},     {266, 1},  {268, 1},
        {274, 100},  {276, 4},    {280, 2},   {282, 2},     {364, 0xFFFF}, {360, 2},     {362, 10}, {842, 1}};
    const Country america("1");
    // The conversion keeps only the private part, so the offsets below count from its start. The
    // country is fixed first, or the result would depend on the machine.
    const PRIVATE_DEVMODE privatePart = Defaults(DataFile(MinimalModel()));
    for (ByteReader words(BytesOf(privatePart)); !words.AtEnd();) {
        // Taken before U16, which moves the reader on to the next word. A word without an entry in
        // the map must be zero, so a new default that is not zero needs an entry.
        const size_t offset = words.Position();
        CHECK_MESSAGE(words.U16() == (kExpected.contains(offset) ? kExpected.at(offset) : 0), offset);
    }
}

TEST_CASE("the sample model offers every page")
{
    const ANSI_DEVMODE dm = Defaults(DataFile(SampleModel()));
    // Compared with 0x01805F03 of the minimal model, this adds 0x0200A000, which is DM_MEDIATYPE,
    // DM_COLLATE and DM_YRESOLUTION.
    CHECK(dm.dmFields == 0x0380FF03);
    CHECK(Raw(dm.pdCapsA) == 0x3FFFFE3B);
    CHECK(Raw(dm.pdCapsB) == 0x3EDFDFFF);
    CHECK(Raw(dm.pdCapsC) == 0x1F);
    CHECK(Raw(dm.pdCapsD) == 0xF);
    CHECK(std::tuple(dm.pdRasterMode, dm.pdRenderMode, Raw(dm.pdTrueTypeFlags)) == std::tuple(1, 1, 1));
    CHECK(std::tuple(dm.pdQualitySlider1, dm.pdQualitySlider2, Raw(dm.pdColorMode)) == std::tuple(3, 32, 1));
    CHECK(std::tuple(dm.pdFeature21, dm.pdDuplexUnitCount, dm.pdMemorySize) == std::tuple(0, 1, 64u));
    CHECK(Raw(dm.pdJobInfoFlags) == 3);
}

TEST_CASE("a job type is offered only where the model can have a unit that it needs")
{
    Model model = SampleModel();
    // Losing the hard disk alone does not take the secure box jobs away. Once the installable
    // options are gone too, proof jobs are the only one left of the five bits in 0x37000000.
    model.hardDisk.reset();
    CHECK(Has(Defaults(DataFile(model)).pdCapsA, CapsA::SecureBoxJobs));
    model.installableOptions.clear();
    CHECK((Raw(Defaults(DataFile(model)).pdCapsA) & 0x37000000) == Raw(CapsA::ProofJobs));
}

TEST_CASE("the country chooses the paper and the unit of gutter and overlap")
{
    const DataFile file(SampleModel());
    // These codes give A4, paper size 9 and 2100 tenths of a millimetre wide; the list below gives
    // Letter. 600 here and 599 there are neighbours on the two sides of a limit, and 49, 52 and 60
    // show that the number of digits does not decide.
    for (const char* code : {"44", "7", "49", "60", "600"}) {
        const Country country(code);
        const ANSI_DEVMODE dm = Defaults(file);
        CHECK(std::tuple(dm.dmPaperSize, dm.dmPaperWidth, dm.pdBookletGutter, dm.pdPosterOverlap,
                         Raw(dm.pdUnitFlags)) == std::tuple(9, 2100, 236, 236, 3));
    }
    for (const char* code : {"1", "2", "52", "599"}) {
        const Country country(code);
        const ANSI_DEVMODE dm = Defaults(file);
        CHECK(std::tuple(dm.dmPaperSize, dm.pdBookletGutter, Raw(dm.pdUnitFlags)) == std::tuple(1, 300, 0));
    }
}

TEST_CASE("public values that the model does not support become its defaults")
{
    const DataFile file(SampleModel());
    const ANSI_DEVMODE kept = Revised(file, [](auto& dm) {
        // The sample model's defaults have neither bit in dmFields, and without its bit a field is
        // not taken from the input.
        dm.dmFields |= DM_DITHERTYPE | DM_SCALE;
        dm.dmCopies = 999;
        dm.dmDitherType = 300;
        dm.dmScale = 1000;
        dm.dmDuplex = 3;
        dm.dmDefaultSource = models::kTray4;
        dm.dmMediaType = models::kThickMedia;
        // The resolution kind outranks this number: with kind 1 the result is 300 by 300, not
        // 1200.
        dm.dmPrintQuality = 1200;
        dm.pdResolutionKind = 1;
    });
    CHECK(std::tuple(kept.dmCopies, kept.dmDitherType, kept.dmScale, kept.dmDuplex) == std::tuple(999, 300u, 1000, 3));
    CHECK(std::tuple(kept.dmDefaultSource, kept.dmMediaType) == std::tuple(models::kTray4, 257u));
    CHECK(std::tuple(kept.dmPrintQuality, kept.dmYResolution, kept.pdResolutionKind) == std::tuple(300, 300, 1));

    ANSI_DEVMODE reset = Revised(file, [](auto& dm) {
        dm.dmFields |= DM_DITHERTYPE;
        dm.dmCopies = 0;
        dm.dmDitherType = 7;
        dm.dmDuplex = 4;
        dm.dmOrientation = 3;
        dm.dmColor = 0;
        dm.dmCollate = 2;
        dm.dmDefaultSource = 99;
        dm.dmMediaType = 99;
        dm.dmICMIntent = 5;
        dm.pdResolutionKind = 3;
        dm.dmScale = 50; // Not carried.
    });
    // The bit survives although the value behind it was reset, so it is taken out before the whole
    // structures are compared. Equality then shows that each bad value, and the scale without its
    // bit, fell back to the default.
    reset.dmFields &= ~DM_DITHERTYPE;
    CHECK(std::ranges::equal(BytesOf(reset), BytesOf(Defaults(file))));
    // Two copies are too many for the minimal model, while the sample model above keeps 999.
    CHECK(Revised(DataFile(MinimalModel()), [](auto& dm) { dm.dmCopies = 2; }).dmCopies == 1);
}

TEST_CASE("a paper is kept as standard, kept as custom, or replaced")
{
    constexpr DWORD kSizes = DM_PAPERWIDTH | DM_PAPERLENGTH;
    using Paper = std::tuple<short, short, short, DWORD>;
    const Paper kDefault{9, 2100, 2970, 0};
    // Each pair is the size id, width, length and field bits going in, then the same coming out. A
    // width of 2971 is kept and 2972 is not, and 899 is too narrow. A custom id without the size
    // bits gains them. A standard id such as 11 takes its own 1480 by 2100 and loses the bits, and
    // the unknown 77 falls back to A4.
    const std::pair<Paper, Paper> kCases[] = {
        {{456, 1000, 2000, kSizes}, {456, 1000, 2000, kSizes}},
        {{256, 2971, 12000, kSizes}, {256, 2971, 12000, kSizes}},
        {{256, 1000, 2000, 0}, {256, 1000, 2000, kSizes}},
        {{456, 2972, 2000, kSizes}, kDefault},
        {{456, 899, 2000, kSizes}, kDefault},
        {{11, 1000, 2000, kSizes | DM_FORMNAME}, {11, 1480, 2100, 0}},
        {{77, 1000, 2000, kSizes}, kDefault},
    };
    const Country britain("44");
    const DataFile file(SampleModel());
    for (const auto& paper : kCases) {
        const ANSI_DEVMODE dm = Revised(file, [&](auto& in) {
            // The bits go through a local because they are added to the defaults' dmFields rather
            // than replacing them.
            DWORD fields = 0;
            std::tie(in.dmPaperSize, in.dmPaperWidth, in.dmPaperLength, fields) = paper.first;
            in.dmFields |= fields;
        });
        CHECK(Paper(dm.dmPaperSize, dm.dmPaperWidth, dm.dmPaperLength, dm.dmFields & (kSizes | DM_FORMNAME)) ==
              paper.second);
    }
}

TEST_CASE("the output paper follows the layout")
{
    const DataFile file(SampleModel());
    const auto output = [&](LayoutMode layout, int16_t id, int16_t width) {
        const ANSI_DEVMODE dm = Revised(file, [&](auto& in) {
            in.dmPaperSize = DMPAPER_A5;
            in.pdLayoutMode = layout;
            in.pdOutputPaperSize = id;
            in.pdOutputPaperWidth = width;
            in.pdOutputPaperLength = 2000;
        });
        return std::tuple(dm.pdOutputPaperSize, dm.pdOutputPaperWidth, Has(dm.pdCapsA, CapsA::CustomOutputPaper));
    };
    // Without a layout the output paper is the page's own A5, whatever was asked for. With a
    // layout a standard size is kept and its width cleared, a custom one is kept with its width
    // and turns on the capability, and a width of 10 leaves no output paper at all.
    CHECK(output(LayoutMode::None, DMPAPER_A3, 1000) == std::tuple(DMPAPER_A5, 0, false));
    CHECK(output(LayoutMode::Nup, DMPAPER_A3, 1000) == std::tuple(DMPAPER_A3, 0, false));
    CHECK(output(LayoutMode::Nup, 456, 1000) == std::tuple(456, 1000, true));
    CHECK(output(LayoutMode::Nup, 456, 10) == std::tuple(0, 0, false));
    CHECK(output(LayoutMode::Nup, 0, 1000) == std::tuple(0, 0, false));
}

TEST_CASE("each private value is kept at its limit and reset beyond it")
{
    // Byte offset in the private part and the largest value kept there. For offset 94, 771 stays
    // and 772 falls back to the default.
    const std::pair<size_t, uint16_t> kLimits[] = {{76, 1},     {82, 1},   {84, 2},  {92, 6},  {94, 771}, {96, 3},
                                                   {100, 5},    {256, 16}, {262, 3}, {264, 2}, {268, 2},  {274, 400},
                                                   {276, 0x18}, {300, 3},  {352, 5}, {354, 1}, {356, 63}, {368, 2},
                                                   {372, 1},    {376, 1},  {840, 3}, {842, 3}, {50, 260}, {52, 257}};
    const DataFile file(SampleModel());
    const auto word = [](PRIVATE_DEVMODE& dm, size_t offset) -> uint16_t& {
        // Offsets are in bytes and the array is in 16-bit words, hence the halving.
        return reinterpret_cast<uint16_t*>(&dm)[offset / 2];
    };
    ANSI_DEVMODE defaults = Defaults(file);
    for (const auto& limit : kLimits) {
        ANSI_DEVMODE at = Revised(file, [&](auto& dm) { word(dm, limit.first) = limit.second; });
        ANSI_DEVMODE beyond = Revised(file, [&](auto& dm) { word(dm, limit.first) = limit.second + 1; });
        CHECK_MESSAGE(word(at, limit.first) == limit.second, limit.first);
        CHECK_MESSAGE(word(beyond, limit.first) == word(defaults, limit.first), limit.first);
    }
}

TEST_CASE("capabilities are renewed, what they did not offer goes untested, and a foreign private part is ignored")
{
    const DataFile file(SampleModel());
    // Values are tested against the capabilities that came in. These are empty, so 9 and 5 pass
    // unexamined, while the capabilities themselves are written anew.
    const ANSI_DEVMODE stale = Revised(file, [](auto& dm) {
        dm.pdCapsA = {};
        dm.pdFinishingCode = 9;
        dm.pdNupPages = 5;
    });
    CHECK(stale.pdCapsA == Defaults(file).pdCapsA);
    CHECK(std::tuple(stale.pdFinishingCode, stale.pdNupPages) == std::tuple(9, 5));

    const ANSI_DEVMODE foreign = Revised(file, [](auto& dm) {
        // Without the signature the private part is not taken as the driver's own, so the zoom of
        // 50 gives way to 100.
        dm.pdSignature = 0;
        dm.pdZoomPercent = 50;
        dm.pdResolutionKind = 1;
    });
    CHECK(std::tuple(foreign.pdZoomPercent, foreign.pdResolutionKind) == std::tuple(100, 1));
}

TEST_CASE("the older layout has its later fields twelve bytes lower")
{
    Model model = SampleModel();
    model.jobTypes.erase(ModelInfo::MailboxJobs);
    // Distinct numbers, so that each can be recognised at its own offset, from 328 to 350, in the
    // check further down.
    model.colorDefaults->secondAdjust = {.kind = 2, .firstValue = 11, .values = {12}};
    model.colorDefaults->secondAdjustExtra = 13;
    const DataFile file(model);

    OddDevmode in(156, 908), out(156, 908);
    REQUIRE(Call(file, nullptr, &in.Public(), 1) == 0);
    CHECK((in.Public().dmFields & DM_YRESOLUTION) == 0);
    CHECK((in.Private<uint32_t>(12) & 0x37000000) == 0x07000000);
    // A default that the current layout keeps at 842 is found at 830 here, twelve bytes lower; 842
    // itself reads 0.
    CHECK(std::tuple(in.Private(744), in.Private(830), in.Private(842), in.Private(356)) == std::tuple(64, 1, 0, 0));
    CHECK(std::tuple(in.Private(328), in.Private(330), in.Private(334), in.Private(350)) == std::tuple(2, 11, 12, 13));

    // The word at 828 matches the current layout's 840, whose limit is 3, so 3 stays. The word at
    // 830 matches 842, so 4 is too much and becomes 1. The words at 730 and 906, the last of the
    // 908 bytes, pass through as they are.
    in.Private(828) = 3;
    in.Private(830) = 4;
    in.Private(730) = 5;
    in.Private(906) = 6;
    REQUIRE(Call(file, &in.Public(), &out.Public(), 2) == 0);
    CHECK(std::tuple(out.Private(828), out.Private(830), out.Private(730), out.Private(906)) == std::tuple(3, 1, 5, 6));
}

TEST_CASE("public fields are written only as far as dmSize goes")
{
    const DataFile file(SampleModel());
    // In a DEVMODEA these sizes end before dmOrientation, dmCollate, dmICMMethod and
    // dmPanningWidth, and 200 is longer than the whole structure. A public field written past
    // dmSize would land in the private part and spoil the comparison.
    for (const WORD size : {44, 68, 124, 148, 200}) {
        OddDevmode in(size, 1100), out(size, 1100);
        REQUIRE(Call(file, nullptr, &in.Public(), 1) == 0);
        REQUIRE(Call(file, &in.Public(), &out.Public(), 2) == 0);
        CHECK(std::ranges::equal(BytesOf(out.Private<PRIVATE_DEVMODE>(0)), BytesOf<PRIVATE_DEVMODE>(Defaults(file))));
    }
}

TEST_CASE("a call that cannot be served says why")
{
    const DataFile file(SampleModel());
    ANSI_DEVMODE dm = Defaults(file);
    // A dmSize of 39 ends in the middle of dmDriverExtra, so the private size is not within the
    // public part.
    OddDevmode older(156, 908), foreign(156, 0), stump(39, 1100);
    CHECK(Call(file, &dm, &dm, 3) == 50);
    // The model data is judged before the DEVMODE pointers: everything is null here, yet the
    // answer is 13 for invalid data and not 87 for a bad parameter.
    CHECK(Call(nullptr, nullptr, nullptr, 1) == 13);
    CHECK(Call(nullptr, &dm, &dm, 2) == 13);
    CHECK(Call(file, nullptr, &dm, 2) == 87);
    // Input and output must have the same layout; an older one is not converted into the current
    // one.
    CHECK(Call(file, &older.Public(), &dm, 2) == 87);
    CHECK(Call(file, nullptr, &foreign.Public(), 1) == 87);
    CHECK(Call(file, nullptr, &stump.Public(), 1) == 87);

    Model model = SampleModel();
    model.sources.reset();
    CHECK(Call(DataFile(model), &dm, &dm, 2) == 50);
    // A failed revision leaves the output alone, whereas a failed request for defaults, two lines
    // on, has already cleared it.
    CHECK(dm.dmCopies == 1);
    CHECK(Call(DataFile(model), nullptr, &dm, 1) == 50);
    CHECK(dm.dmFields == 0);
}

} // namespace kt::test
