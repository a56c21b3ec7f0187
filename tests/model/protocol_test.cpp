/*
 * Puts questions to the model library's query export and checks the protocol around the data:
 * error codes, sizes, counts and which bytes of the buffer are touched. AskSize asks without a
 * buffer, AskInto with one of a given length, and Answer::Is compares error, size and count in
 * that order. Most cases write a changed sample model into a DataFile; the others hand it a single
 * section and a format version.
 */
#include "tests/model/asking.h"

namespace kt::test {

using models::Model;
using models::SampleModel;

TEST_CASE("both exports are found by name and by ordinal")
{
    const auto byOrdinal = [](int ordinal) { return GetProcAddress(ModelLibrary(), MAKEINTRESOURCEA(ordinal)); };
    // Two failed lookups would also be equal, so the ordinal's result is first checked for null.
    // The extra parentheses are needed because doctest cannot take apart an expression with && in
    // it.
    CHECK((byOrdinal(1) && byOrdinal(1) == GetProcAddress(ModelLibrary(), "mdGetMyPrinterInfo")));
    CHECK((byOrdinal(2) && byOrdinal(2) == GetProcAddress(ModelLibrary(), "mdReviseDevmode")));
}

TEST_CASE("a query is checked in a fixed order")
{
    DataFile file(SampleModel());
    // Missing output pointers are noticed before the missing data, which by itself would give 13.
    CHECK(MODEL_BINDING{ModelLibrary(), nullptr}(ModelInfo::Papers, 0, 1, nullptr, nullptr, nullptr) == 87);
    for (const int info : {0, 8, 9, 97, -1})
        CHECK(AskSize(file, info, 0, 1).Is(50, 0, 0));
    // Info 20 has modes 1 to 10. 0x10001 would pass as 1 if the mode were cut to 16 bits, so it
    // must be compared whole.
    for (const DWORD mode : {0u, 11u, 0x10001u})
        CHECK(AskSize(file, 20, 0, mode).Is(50, 0, 0));

    // A table is looked up before its mode is judged, and a fixed record afterwards.
    CHECK(AskSize(nullptr, 20, 0, 99).Is(13, 0, kUntouchedCount));
    CHECK(AskSize(file, 32, 0, 1).Is(50, 0, kUntouchedCount));
    CHECK(AskSize(nullptr, 12, 0, 1).Is(13, 0, 0));
    CHECK(AskSize(nullptr, 19, 0, 2).Is(50, 0, 0));
    CHECK(AskSize(nullptr, 46, 0, 3).error == 50);

    file.Header().formatRevision = 0xFFFF;
    CHECK(AskSize(file, 20, 0, 1).error == 0);
    // The table has four-byte entries. Cut off after nineteen of them it no longer reaches info
    // 20, which then counts as absent rather than damaged.
    file.Header().tableEnd = file.Header().tableOffset + 19 * 4;
    CHECK(AskSize(file, 20, 0, 1).error == 50);
    // These lie just outside the formats that are read, 0x101 to 0x12F.
    for (const uint16_t version : {0x100, 0x130})
        CHECK(AskSize(DataFile(SampleModel(), version), 20, 0, 1).error == 13);
    file.Header().magic ^= 1;
    CHECK(AskSize(file, 1, 0, 1).error == 13);
}

TEST_CASE("a table reports its size, refuses a short buffer and clears only what it fills")
{
    Model model = SampleModel();
    model.papers->rows.resize(3);
    const DataFile file(model);
    // Three records of 160 bytes make 480.
    CHECK(AskSize(file, 20, 0, 4).Is(0, 480, 0));
    CHECK(AskInto(file, 20, 0, 4, 479).Is(122, 480, 0));

    const Answer roomy = AskInto(file, 20, 0, 4, 500);
    // The size stays the caller's 500 when there is room enough. Only the 480 bytes in use are
    // cleared, so byte 480 still holds the filler.
    CHECK(roomy.Is(0, 500, 3));
    CHECK((roomy.bytes[479] == 0 && roomy.bytes[480] == kUntouched));

    // Asking for the size of one item does not look for it. That A4 is not among the three rows is
    // found only once there is a buffer, as 1168.
    CHECK(AskSize(file, 20, DMPAPER_A4, 4).Is(0, 160, 0));
    CHECK(AskInto(file, 20, DMPAPER_A4, 4, 160).Is(1168, 160, 0));
    CHECK(AskInto(file, 39, 4, 2, 104).Is(1168, 104, 0));
    CHECK(AskInto(file, 23, 0, 1, 3).Is(122, 4, 0));
}

TEST_CASE("a section without rows is absent, unless its header is of use by itself")
{
    Model model = SampleModel();
    model.duplex->rows.clear();
    model.thinning->rows.clear();
    model.hardDisk->rows.clear();
    model.memory->rows.clear();
    model.deviceFonts->rows.clear();
    model.preCheck->papers.clear();
    const DataFile file(model);
    for (const int info : {25, 35, 36, 46, 71})
        CHECK(Ask(file, info, 0, 1).count == 1);
    // An emptied table whose header remains answers a row query in one of two ways: these two give
    // an empty list, the next three call the mode unsupported.
    for (const int info : {25, 46})
        CHECK(Ask(file, info, 0, 2).Is(0, 0, 0));
    for (const int info : {35, 36, 71})
        CHECK(Ask(file, info, 0, 2).error == 50);
    CHECK(Ask(file, 39, 0, 1).error == 50);
    CHECK(Ask(file, 25, 3, 2).Is(1168, 72, 0));
    // A negative row count is treated like no rows at all.
    CHECK(Ask(DataFile(24, Hand().Words(-1, 7)), 24, 0, 2).error == 50);
}

TEST_CASE("a text reports its length, and the product has a second one")
{
    // Each text is stored as a length and that many bytes, and the second follows directly on the
    // first.
    const Bytes product = Hand().Words(8).Text("one", 8).Words(4).Text("two", 4);
    const DataFile file(14, product, 0x12D);
    // The size is that of "one" with its terminating zero, 4, and not the 8 bytes stored for it.
    CHECK(AskInto(file, 14, 0, 0, 50).Is(0, 4, 1));
    CHECK(AskInto(file, 14, 0, 1, 3).Is(122, 4, 0));
    CHECK(QueryText(file.Binding(), ModelInfo::Product) == "one");
    CHECK(QueryText(file.Binding(), ModelInfo::Product, TextMode::Personality) == "two");
    CHECK(Ask(file, 14, 0, 3).Is(0, 1, 1));
    // The second text is read only from format 0x12D on; the same bytes marked 0x12C do not offer
    // it.
    CHECK(Ask(DataFile(14, product, 0x12C), 14, 0, 2).error == 50);
    CHECK(Ask(DataFile(15, Hand().Words(0)), 15, 0, 1).error == 50);
    CHECK(Ask(DataFile(6, Bytes(4, 'x')), 6, 0, 0).error == 13);
}

TEST_CASE("each flattened mode has its own way with a short buffer and with nothing found")
{
    Model model = SampleModel();
    model.feedingUnits.resize(2);
    model.feedingUnits[0].trays.resize(2);
    model.feedingUnits[1].trays.resize(3);
    model.outputBins->rows.resize(3);
    model.outputBins->rows[0].papers.resize(2);
    model.outputBins->rows[1].papers.resize(0);
    model.outputBins->rows[2].papers.resize(5);
    model.finishers.resize(2);
    model.finishers[1].bins.clear();
    model.installableOptions = {{{ModelInfo::Finishers, ModelInfo::OutputBins}}};
    model.pjl->rows = {{PjlItem::Product}};
    model.dependencies = {{7, {}}};
    const DataFile file(model);

    const Answer trays = AskInto(file, 26, 0, 3, 600);
    // Two and three trays of 200 bytes make 1000. The count stays 0 on a short buffer, yet what
    // fits is filled in: byte 400 starts the third record, the first tray of the second unit.
    CHECK(trays.Is(122, 1000, 0));
    CHECK(ByteSpan(trays.bytes)[400] == LOBYTE(models::kTray4));
    CHECK(AskSize(file, 26, 77, 3).Is(1168, 0, 0));

    // Seven papers of 24 bytes make 168. The first bin's two papers are counted; the last bin's
    // five would need 120 bytes and only 52 are left.
    CHECK(AskInto(file, 34, 0, 4, 100).Is(122, 168, 2));
    // A bin without papers has size 0 and no error, and turns into 1168 only when a buffer is
    // given. A finisher without bins fails already at the size.
    CHECK(AskSize(file, 34, models::kSeparatorBin, 4).Is(0, 0, 0));
    CHECK(AskInto(file, 34, models::kSeparatorBin, 4, 24).Is(1168, 24, 0));
    CHECK(AskSize(file, 27, models::kCompactFinisher, 6).Is(1168, 0, 0));

    const Answer options = AskInto(file, 37, 0, 2, 48);
    CHECK(options.Is(122, 80, 0));
    // Options take 16 bytes each, two finishers and then three bins. Byte 32 starts the third,
    // which names its class, 34 for output bins.
    CHECK(options.bytes[32] == 34);
    // The model does not list class 25 as installable. That is an empty answer without an error,
    // and the buffer is cleared all the same.
    CHECK(AskInto(file, 37, 25, 2, 4).bytes == Bytes(4));
    CHECK(Ask(file, 37, 25, 2).Is(0, 0, 0));

    CHECK(AskSize(file, 65, 0, 4).Is(0, 0, 0));
    CHECK(AskInto(file, 65, 0, 4, 64).error == 1168);
    CHECK(AskSize(file, 95, 0, 1).error == 0);
    CHECK(AskSize(file, 95, 7, 1).error == 1168);
}

TEST_CASE("the list of installable options draws on every class")
{
    Model model = SampleModel();
    model.feedingUnits.front().trays.front().fit = OptionFit::Standard;
    const auto first = [&](OptionClass optionClass, uint16_t version = 0x12F) {
        const INSTALLABLE_OPTION option = QueryOptionsOfClass(DataFile(model, version).Binding(), optionClass).at(0);
        return std::tuple(option.key, option.nameId, Raw(option.fit));
    };
    const uint16_t trayName = model.feedingUnits.front().trays.front().nameId;
    CHECK(first(ModelInfo::Duplex) == std::tuple(25, model.duplex->unit.nameId, 3u));
    // The fit changed above arrives as 2 in the newest format. Format 0x124 answers 1 for the same
    // tray, whatever the model says.
    CHECK(first(ModelInfo::OptionalTrays) == std::tuple(models::kTray3, trayName, 2u));
    CHECK(first(ModelInfo::OptionalTrays, 0x124) == std::tuple(models::kTray3, trayName, 1u));
    CHECK(first(ModelInfo::Finishers) == std::tuple(99, model.finishers.front().nameId, 3u));
    CHECK(first(ModelInfo::Memory) == std::tuple(1, model.memory->rows.front().nameId, 1u));
    CHECK(first(ModelInfo::DeptCode) == std::tuple(0, 0, 0u));
}

TEST_CASE("long lists are cut to their records, and a resolution without both axes takes the fallback's")
{
    // Each value goes past what a record can hold or compute: 70 pairs are cut to 64 and six trays
    // to four, and without a base resolution the printable width is 0. As y is missing, even the
    // valid x of 1200 is dropped for the fallback's 300.
    Model model = SampleModel();
    model.papers->rows.front().pairs.resize(70);
    model.papers->baseResolution = 0;
    model.feedingUnits.front().trays.resize(6);
    model.resolutions->rows.front().x = 1200;
    model.resolutions->rows.front().y = 0;
    const DataFile file(model);
    CHECK(QueryOne<PAPER_PAIRS>(file.Binding())->count == 64);
    CHECK(QueryOne<PAPER_RECORD>(file.Binding())->portrait.printable.width == 0);
    CHECK(QueryOne<TRAY_UNIT_RECORD>(file.Binding())->trayCount == 4);
    CHECK(QueryOne<RESOLUTION_RECORD>(file.Binding())->x == 300);
}

} // namespace kt::test
