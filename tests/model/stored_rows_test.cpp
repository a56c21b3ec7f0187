// The reader and the writer share one description of the file. These tests judge it by bytes written out by hand.
#include "tests/model/asking.h"

namespace kt::test {
namespace {

// One mode to ask for and the whole answer it must give. Bytes added with Kept are ones the driver
// must leave as the caller had them, so padding is tested as well.
struct Expected {
    DWORD mode;
    Bytes bytes;
};

// Turns an answer into text that can be compared by eye when a check fails; the byte 0x4A becomes
// "4A ".
std::string Hex(const Bytes& bytes)
{
    std::string text;
    // The upper four bits pick the first digit and the lower four the second.
    for (const uint8_t byte : bytes)
        text += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15], ' '};
    return text;
}

// Builds a file with just this one section and asks it for each mode in turn. Item 0 asks for the
// whole table; any other picks a single row, by its id or, in a few tables, by its position.
void CheckSection(int info, uint16_t version, const Bytes& section, const std::vector<Expected>& modes, int item = 0)
{
    const DataFile file(info, section, version);
    for (const Expected& expected : modes) {
        // Shown only when a check below fails. The version's low byte is printed in decimal, so
        // 0x12B appears as 43.
        INFO("info ", info, ", mode ", expected.mode, ", version 0x100 + ", version & 0xFF);
        const Answer answer = Ask(file, info, item, expected.mode);
        CHECK(answer.error == 0);
        CHECK(Hex(answer.bytes) == Hex(expected.bytes));
    }
}

/// A second row is found only when the first was stepped over rightly. `row` is given without its id.
Bytes TwoRows(const Bytes& row)
{
    // The rows get the ids 8 and 9 and are otherwise alike. Tests ask for 9, so a reader that
    // takes a wrong length for row 8 looks for the next id in the wrong place.
    return Hand().Words(8).Add(row).Words(9).Add(row);
}

/// What follows the name id of a media type, source or tray, up to the name block.
const Bytes kFeedMiddle = Hand().Counting(11, 17).Words(2, 21, 22, 23, 1, 24);

// The record that kFeedMiddle must turn into. The 15 and 16 change places, and both counts and the
// 23 come before the lists. The first list has room for 64 ids, 4 bytes used and 124 zero. All
// this takes 170 bytes, and the rest of the record is zero: media types ask for 208 bytes, sources
// and trays for 200.
Bytes FeedRecord(size_t size)
{
    return Hand()
        .Shorts(9, 10)
        .Words(11, 12, 13, 14, 16, 15, 0)
        .Shorts(17, 2, 23, 1, 21, 22)
        .Zeros(124)
        .Shorts(24)
        .Zeros(size - 170);
}

} // namespace

TEST_CASE("papers are read field by field")
{
    // Two rows, then four values that other modes return: 77 in mode 5, 9 and 1 in mode 1 in
    // reverse order, and the base resolution of 600 in mode 2.
    const Bytes header = Hand().Words(2, 77, 9, 1, 600);
    const Bytes row = Hand()
                          .Words(500, 2, 2100, 2970, 4960, 7016, 100, 100, 5, 6, 120, 140, 7, 8)
                          .Counting(60, 66)
                          .Words(1, 31, 32, 2, 33, 34);
    // Printable sizes are computed, not stored. Portrait loses a margin of 100 on each side, 4960
    // - 200 = 4760 dots, and 4760 * 254 / 600 gives 2015 tenths of a millimetre, rounded down.
    // Landscape swaps the sides and uses its own margins, so 7016 - 240 = 6776 dots become 2868.
    // Further down, 63 and 64 trade places and the two lists are padded to 16 and 20 ids.
    const Bytes record = Hand()
                             .Shorts(9, 500, 2, 0)
                             .Shorts(2100, 2970, 4960, 7016, 2015, 2885, 4760, 6816, 100, 100, 5, 6)
                             .Shorts(2970, 2100, 7016, 4960, 2868, 1981, 6776, 4680, 120, 140, 7, 8)
                             .Words(60, 61, 62, 64, 63, 65)
                             .Shorts(66, 1, 32, 2, 31)
                             .Zeros(30)
                             .Shorts(33, 34)
                             .Zeros(36);
    const Bytes name = Hand().Words(5, 26).Text("A4");

    // The same record has to come out of three row lengths. What later formats add stands at the
    // end of the row, so it matters for stepping to the next row and not for mode 4.
    CheckSection(20, 0x108, Hand().Add(header).Add(TwoRows(row)), {{4, record}}, 9);
    CheckSection(20, 0x10B, Hand().Add(header).Add(TwoRows(Hand().Add(row).Add(name).Words(0))), {{4, record}}, 9);
    CheckSection(
        20, 0x122,
        Hand().Add(header).Add(TwoRows(Hand().Add(row).Add(name).Text("ISO").Words(1, 41, 42, 1, 43, 44, 45, 46))),
        {{1, Hand().Shorts(1, 9)},
         {2, Hand().Shorts(600)},
         {3, Hand().Shorts(9, 500)},
         {4, record},
         {5, Hand().Words(77)},
         {6, Hand().Shorts(5, 26).Text("A4")},
         {7, Hand().Shorts(9, 1, 0, 0, 41).Zeros(126).Shorts(42).Zeros(126)},
         {8, Hand().Shorts(5, 26).Text("A4").Text("ISO")},
         {9, Hand().Shorts(9, 1, 0, 0, 43, 0, 0, 0)},
         {10, Hand().Shorts(9, 66, 32, 0).Words(44, 45, 46)}},
        9);
}

TEST_CASE("custom papers leave the caller's bytes where the file has nothing")
{
    // Info 21 fills the same record as info 75 below from a shorter row. Where 75 has 9 and 10, 13
    // and 14, and later 23 and 32, this one has nothing to give, and those bytes must stay the
    // caller's and not become zero.
    CheckSection(21, 0x107, Hand().Counting(0, 18).Words(1, 31, 1, 33),
                 {{1, Hand()
                          .Words(0)
                          .Shorts(1, 2, 3, 4, 5, 6, 7, 8)
                          .Kept(4)
                          .Shorts(9, 10)
                          .Kept(4)
                          .Shorts(11, 12)
                          .Words(13, 14, 15, 17, 16, 18)
                          .Kept(2)
                          .Shorts(1)
                          .Kept(2)
                          .Shorts(1, 31)
                          .Kept(30)
                          .Shorts(33)
                          .Kept(38)}});
    // Here the row has a value for each of those gaps. As in info 21, two neighbouring words are
    // swapped on the way, 20 and 21 here.
    CheckSection(75, 0x122,
                 Hand().Counting(0, 23).Words(1, 31, 32, 1, 33, 5, 6).Text("a").Text("b").Words(1, 40).Counting(41, 44),
                 {{1, Hand()
                          .Words(0)
                          .Shorts(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16)
                          .Words(17, 18, 19, 21, 20, 22)
                          .Shorts(23, 1, 32, 1, 31)
                          .Kept(30)
                          .Shorts(33)
                          .Kept(38)},
                  {2, Hand().Shorts(5, 6).Text("a")},
                  {3, Hand().Shorts(5, 6).Text("a").Text("b")},
                  {4, Hand().Shorts(1).Kept(6).Shorts(40).Kept(6)},
                  {5, Hand().Words(0, 41)},
                  {6, Hand().Shorts(23, 32).Words(42, 43, 44)}});
}

TEST_CASE("media types, sources and trays share a row but differ in its details")
{
    const Bytes named = Hand().Add(kFeedMiddle).Words(5, 6).Text("a");
    // One id, 30, in a list with its count in front, and then three single words.
    const Bytes tail = Hand().Words(1, 30, 31, 32, 33);
    const Bytes source = Hand().Add(named).Add(tail).Text("front").Text("back");
    // The header holds the number of rows and a 7 that mode 2 returns. Each row starts with its id
    // and 10, its name id.
    const auto section = [](const Bytes& row) -> Bytes {
        return Hand().Words(2, 7).Add(TwoRows(Hand().Words(10).Add(row)));
    };

    // This format stores one name text, so the second half of mode 5 is zero.
    CheckSection(22, 0x10B, section(named), {{3, FeedRecord(208)}, {5, Hand().Shorts(5, 6).Text("a").Zeros(32)}}, 9);
    // The second text stands before the tail, not after it. The 99 lies behind the last row, so
    // mode 8 can find it only if both rows were stepped over with the right length.
    CheckSection(22, 0x12A, Hand().Add(section(Hand().Add(named).Text("b").Add(tail))).Words(99),
                 {{2, Hand().Shorts(7)},
                  {5, Hand().Shorts(5, 6).Text("a").Text("b")},
                  {6, Hand().Shorts(9, 1, 0, 0, 30, 0, 0, 0)},
                  {7, Hand().Shorts(9, 17, 23, 0).Words(31, 32, 33)},
                  {8, Hand().Words(99)}},
                 9);
    // A source has no second name text. It ends in two other texts instead, which mode 7 returns
    // together.
    CheckSection(24, 0x123, section(source),
                 {{3, FeedRecord(200)},
                  {4, Hand().Shorts(5, 6).Text("a")},
                  {7, Hand().Shorts(9, 0, 0, 0).Text("front").Text("back")}},
                 9);

    // Trays are nested in feeding units: one unit with its fields 1 to 4, an empty list, and then
    // two trays.
    CheckSection(26, 0x124, Hand().Words(1, 1, 2, 3, 4, 0, 2).Add(TwoRows(Hand().Words(10).Add(source))),
                 {{3, FeedRecord(200)}}, 9);
    // In this format the unit gains a 16-byte text and each tray one more word after its name id,
    // the 70 that mode 8 returns.
    const Bytes units =
        Hand().Words(1, 1, 2, 3, 4).Text("unit", 16).Words(1, 50, 2).Add(TwoRows(Hand().Words(10, 70).Add(source)));
    // With item 0 a unit comes back with the ids of its trays, 8 and 9. Both of its lists have
    // room for four entries, and unused ones are zero.
    CheckSection(26, 0x12B, units,
                 {{2, Hand().Shorts(1, 2).Words(3).Shorts(0, 4, 1, 2, 50, 0, 0, 0, 8, 9, 0, 0)},
                  {9, Hand().Shorts(1, 2).Words(3).Text("unit")}});
    // With item 9 the same section yields a single tray. Unlike the media types above, these modes
    // leave padding and unused list entries as the caller had them instead of clearing them.
    CheckSection(26, 0x12B, units,
                 {{3, FeedRecord(200)},
                  {5, Hand().Shorts(9, 1).Kept(4).Shorts(30).Kept(6)},
                  {6, Hand().Shorts(9, 17, 23).Kept(2).Words(31, 32, 33)},
                  {7, Hand().Shorts(9).Kept(6).Text("front").Text("back")},
                  {8, Hand().Shorts(9, 1).Words(70)}},
                 9);
}

TEST_CASE("duplex rows grow in the middle")
{
    const Bytes header = Hand().Counting(1, 6).Words(2);
    const Expected choice{2, Hand().Shorts(9, 10, 12, 13).Text("a").Text("b")};
    // This format has no 11 between 10 and 12, yet mode 2 gives the same record as the longer row
    // below, which therefore must not report the 11 there.
    CheckSection(25, 0x10B, Hand().Add(header).Add(TwoRows(Hand().Words(10, 12, 13).Text("a").Text("b"))), {choice}, 9);
    // The 11 stands in the middle of the row and the 14 at its end; only mode 5 returns both. The
    // words 21 to 24 lie behind the last row and are found by stepping over both rows.
    CheckSection(
        25, 0x12A,
        Hand().Add(header).Add(TwoRows(Hand().Counting(10, 13).Text("a").Text("b").Words(14))).Counting(21, 24),
        {{1, Hand().Counting(1, 5).Shorts(6).Kept(2)},
         choice,
         {3, Hand().Shorts(9, 10, 14)},
         {4, Hand().Shorts(21, 22, 23, 24)},
         {5, Hand().Shorts(9, 10, 11, 14)}},
        9);
}

TEST_CASE("output bins are read in each of their forms")
{
    // Two lists of one id each, 30 and 40, both with three words after the id, and then three
    // single words of the bin.
    const Bytes lists = Hand().Words(1).Counting(30, 33).Words(1).Counting(40, 43).Counting(50, 52);
    // The two arguments are the only part that differs between formats: 0 where the row has no
    // block of 20 to 27, otherwise its words 20 and 24. The other six words of that block come
    // back in mode 6.
    const auto record = [](int x, int y) -> Bytes {
        return Hand().Shorts(0, 0, 9, 10).Words(11, 50, 51, 52).Shorts(x, y, 1, 1, 30).Zeros(126).Shorts(40).Zeros(30);
    };
    const auto section = [](const Bytes& row) -> Bytes { return Hand().Words(2, 7).Add(TwoRows(row)); };
    const Expected summary{2, Hand().Shorts(9, 10).Words(11, 51, 52)};

    // The shortest form has no lists and no 50. It stores just the 51 and 52 that the summary
    // needs, so the summary is the same as for the next format.
    CheckSection(34, 0x11A, section(Hand().Words(10, 11, 51, 52)), {summary}, 9);
    CheckSection(34, 0x11C, section(Hand().Words(10, 11).Add(lists)), {summary, {3, record(0, 0)}}, 9);
    CheckSection(34, 0x11D, section(Hand().Words(10, 11).Counting(20, 27).Add(lists)), {{3, record(20, 24)}}, 9);
    // Two texts join the row, the second of them only 16 bytes long in the file but 32 in the
    // answer.
    CheckSection(34, 0x12B, section(Hand().Counting(10, 13).Text("a").Counting(20, 27).Text("b", 16).Add(lists)),
                 {{1, Hand().Shorts(7)},
                  {3, record(20, 24)},
                  {4, Hand().Kept(4).Shorts(9, 30).Words(31, 32, 33).Kept(4)},
                  {5, Hand().Kept(4).Shorts(9, 40).Words(41, 42, 43).Kept(4)},
                  {6, Hand().Shorts(0, 9, 20, 24).Words(21, 22, 23, 25, 26, 27)},
                  {7, Hand().Shorts(0, 0, 9, 10).Words(11).Shorts(12, 13).Text("a")},
                  {8, Hand().Shorts(9, 10).Words(11).Text("b")}},
                 9);
}

TEST_CASE("finishers are read in each of their forms")
{
    const auto check = [](uint16_t version, const Bytes& row, const std::vector<Expected>& modes) {
        CheckSection(27, version, Hand().Words(2).Add(TwoRows(row)), modes, 9);
    };
    // A bin record carries the finisher's id first and the bin's own id third. The arguments are
    // the fields that depend on the format and are 0 where a row lacks them.
    const auto bin = [](int fit, int x, int y) -> Bytes {
        return Hand().Shorts(9, 0, 60, 61).Words(fit, 90, 91, 92).Shorts(x, y, 1, 0, 80).Zeros(158);
    };
    // The start shared by the records of the groups numbered in the 20s and the 40s: finisher id,
    // own id, name id, two untouched bytes of padding, and one word that depends on the format.
    const auto type = [](int id, int word) -> Bytes { return Hand().Shorts(9, id, id + 1).Kept(2).Words(word); };
    // The list of the 80s has one entry and the second list is empty, so a reader that expects an
    // entry there goes astray at the 90s.
    const Bytes lists = Hand().Words(1).Counting(80, 83).Words(0).Counting(90, 92);
    const Expected summary{1, Hand().Shorts(9, 10).Words(11, 12).Shorts(1, 60, 0, 0, 0, 0)};
    const Expected binSummary{2, Hand().Shorts(60, 61).Words(91, 92, 0)};
    const Bytes head = Hand().Words(10).Text("fin", 16).Words(11, 12);

    // The shortest row: after 10, 11 and 12 come the number of bins and four words for each bin.
    check(0x11A, Hand().Words(10, 11, 12, 1, 60, 61, 91, 92), {summary, binSummary});
    // Three groups now follow the row's own words, each with a word of its own, 2, 3 or 4, and
    // then a count. The 22 is in the file but is not returned in this format: mode 4 must answer 0
    // in its place.
    check(0x11B,
          Hand().Words(10, 11, 12, 2, 1).Counting(20, 25).Words(3, 1).Counting(40, 43).Words(4, 1, 60, 61).Add(lists),
          {summary,
           {4, Hand().Add(type(20, 0)).Words(23, 24, 25)},
           {5, Hand().Add(type(40, 0)).Words(42, 43).Kept(4)},
           {6, bin(0, 0, 0)}});
    // Two more blocks stand between the group of the 40s and the bins. No mode listed here returns
    // them, but they must be skipped at their exact length or 60 would not be found. The entry 80
    // also comes without its three words, hence the zeros in mode 7.
    check(0x11C,
          Hand()
              .Add(head)
              .Words(2, 1)
              .Counting(20, 25)
              .Words(3, 1)
              .Counting(40, 44)
              .Words(1)
              .Zeros(16)
              .Words(2)
              .Zeros(32 + 24)
              .Words(4, 1, 60, 61, 70, 74, 1, 80, 0, 90, 91, 92),
          {{4, Hand().Add(type(20, 22)).Words(23, 24, 25)},
           {5, Hand().Add(type(40, 42)).Words(43, 44).Kept(4)},
           {6, bin(0, 70, 74)},
           {7, Hand().Shorts(9, 0, 60, 80).Zeros(16)}});
    // The two blocks are gone again, the group of the 20s gains the 26, and each bin gains the 62
    // and a full block of 70 to 77.
    check(0x11F,
          Hand()
              .Add(head)
              .Words(2, 1)
              .Counting(20, 26)
              .Words(3, 1)
              .Counting(40, 44)
              .Words(4, 1, 60, 61, 62)
              .Counting(70, 77)
              .Add(lists),
          {{6, bin(62, 70, 74)}, {10, Hand().Add(type(20, 22)).Words(23, 24, 25, 26, 0)}});
    // The longest row puts texts between the numbers of each group. Modes 1 and 2 still give the
    // same summaries as the shortest row, so the older modes must pick their fields from around
    // the new ones.
    check(0x129,
          Hand()
              .Add(head)
              .Counting(13, 15)
              .Text("f")
              .Words(2, 1)
              .Counting(20, 24)
              .Text("p")
              .Counting(25, 29)
              .Words(3, 1)
              .Counting(40, 44)
              .Text("s")
              .Text("t")
              .Words(45, 46)
              .Words(4, 1)
              .Counting(60, 64)
              .Text("b")
              .Counting(70, 77)
              .Add(lists),
          {summary,
           binSummary,
           {3, Hand()
                   .Shorts(9, 10, 0, 0)
                   .Text("fin")
                   .Words(11, 12)
                   .Shorts(2, 3, 1, 1, 4, 1, 0, 0, 20, 0, 0, 0, 40, 0, 0, 0, 60, 0, 0, 0)},
           {4, Hand().Add(type(20, 22)).Words(25, 26, 27)},
           {5, Hand().Add(type(40, 42)).Words(45, 46).Kept(4)},
           {6, bin(62, 70, 74)},
           {7, Hand().Shorts(9, 0, 60, 80).Words(81, 82, 83, 0)},
           {9, Hand().Shorts(9, 60, 70, 74).Words(71, 72, 73, 75, 76, 77)},
           {10, Hand().Add(type(20, 22)).Counting(25, 29)},
           {11, Hand().Shorts(9, 10).Words(11, 13).Shorts(14, 15).Text("f")},
           {12, Hand().Add(type(20, 22)).Shorts(23, 24).Text("p")},
           {13, Hand().Add(type(40, 42)).Shorts(43, 44).Text("s")},
           {14, Hand().Shorts(9, 0, 60, 61).Words(62).Shorts(63, 64).Text("b")},
           {15, Hand().Add(type(40, 42)).Shorts(43, 44).Text("s").Text("t")}});
}

TEST_CASE("the tables of options and of rendering are read field by field")
{
    // The first word is the number of rows, 1, and 2 is the row's id. The long field 5 follows the
    // short 6 in the answer though it precedes it in the file.
    CheckSection(32, 0x101, Hand().Counting(1, 6), {{1, Hand().Shorts(2, 3, 4, 6).Words(5, 0)}});
    CheckSection(33, 0x101, Hand().Counting(1, 5), {{1, Hand().Shorts(2, 3, 5, 0).Words(4, 0)}});
    // The header is a signed 16-bit value, so 0xFFFE widens to -2 and not to 65534.
    CheckSection(35, 0x101, Hand().Words(0xFFFE).Counting(1, 5),
                 {{1, Hand().Words(-2)}, {2, Hand().Shorts(2, 3).Words(5, 4, 0)}});
    CheckSection(36, 0x101, Hand().Counting(11, 15).Counting(1, 5),
                 {{1, Hand().Counting(11, 15).Kept(4)}, {2, Hand().Shorts(2, 3).Words(4, 5, 0)}});
    // These rows have no id, and item 2 means the second of them. A row takes 64 + 8 + 32 + 64 =
    // 168 bytes, which is the length of the blank first one. The 5 stands behind the rows.
    CheckSection(39, 0x120,
                 Hand().Words(7, 8, 2).Zeros(168).Text("long", 64).Words(3, 4).Text("short").Text("alias", 64).Words(5),
                 {{1, Hand().Words(7).Shorts(8, 2)},
                  {2, Hand().Text("long", 64).Text("short").Words(3, 4)},
                  {3, Hand().Words(7).Shorts(8).Kept(2).Words(5)},
                  {4, Hand().Text("alias", 64).Text("short").Words(3, 4)}},
                 2);
    // Mode 1 joins the header's 7 with the row that the header names, 9; mode 2 returns only the
    // row.
    CheckSection(41, 0x101, Hand().Words(2, 7, 9).Add(TwoRows(Hand().Words(300, 400))),
                 {{1, Hand().Words(9, 7, 300, 400)}, {2, Hand().Words(9, 300, 400, 0)}}, 9);
    CheckSection(42, 0x11A, Hand().Words(2, 7).Add(TwoRows(Hand().Counting(11, 22).Words(1, 30, 1, 31, 1, 32))),
                 {{1, Hand().Shorts(9, 11).Words(17, 18, 13, 14, 15, 12, 16)},
                  {3, Hand().Shorts(9, 19)},
                  {4, Hand().Shorts(9, 20)},
                  {5, Hand().Shorts(9, 21, 22, 0)},
                  {6, Hand().Shorts(9, 1, 1, 1, 30).Zeros(126).Shorts(31).Zeros(30).Shorts(32).Zeros(38)}},
                 9);
    // The data is 3 times 2, that is 6 bytes, stored in 8. The "g" is therefore padding and must
    // not appear in the answer.
    CheckSection(43, 0x101, Hand().Words(2).Add(TwoRows(Hand().Words(3, 2, 5).Text("abcdefg", 8))),
                 {{1, Hand().Shorts(9, 5)}, {2, Hand().Shorts(9, 5, 3, 2).Text("abcdef", 4096)}}, 9);
    // 100 times 50 is 5000 bytes, more than the record's 4096, so the rest is cut off.
    CheckSection(43, 0x101, Hand().Words(1, 9, 100, 50, 5).Add(Bytes(5000, 1)),
                 {{2, Hand().Shorts(9, 5, 100, 50).Add(Bytes(4096, 1))}});
    CheckSection(46, 0x12B, Hand().Words(7, 2, 8, 9, 3).Text("a").Text("b"),
                 {{2, Hand().Shorts(8, 9)}, {3, Hand().Words(7, 3).Text("a").Text("b")}});
    // In this format the rows are bare ids; the next check has the header and the fields that came
    // later.
    CheckSection(47, 0x10C, Hand().Words(2, 7, 8, 9), {{2, Hand().Shorts(8, 9)}});
    CheckSection(47, 0x12C, Hand().Words(2, 6, 7).Add(TwoRows(Hand().Counting(10, 13))),
                 {{2, Hand().Shorts(11)},
                  {3, Hand().Shorts(9, 10, 11, 0)},
                  {4, Hand().Words(9, 12)},
                  {5, Hand().Shorts(9, 10, 11, 13)},
                  {6, Hand().Shorts(6, 7)}},
                 9);
    // The file has 64 words and the answer 65: a 0 that is not stored goes in front.
    CheckSection(69, 0x101, Hand().Words(2).Add(TwoRows(Hand().Words(5).Counting(1, 64))),
                 {{1, Hand().Shorts(9, 5).Counting(0, 64)}}, 9);
}

TEST_CASE("the keyed tables are read field by field")
{
    // Only the lower 16 bits of the stored key are the id, so 0x50008 is found as 8. The sixteen
    // letters have no terminating zero, and the last gives way to one, leaving fifteen.
    CheckSection(7, 0x101, Hand().Words(1, 0x50008, 2).Add(Bytes(16, 'x')),
                 {{1, Hand().Words(8, 2).Text(std::string(15, 'x'))}}, 8);
    // The first row has a text of length 0, which is valid and moves the reader on by no bytes.
    CheckSection(18, 0x101, Hand().Words(2, 1, 0, 2, 8).Text("abc", 8),
                 {{1, Hand().Shorts(1).Zeros(254).Shorts(2).Text("abc", 254)}});
    // Asked for by position like info 39: item 2 is the second row, and its id 9 is part of the
    // answer.
    CheckSection(51, 0x119, Hand().Words(5, 6, 2).Add(TwoRows(Hand().Text("a", 16))),
                 {{2, Hand().Words(5, 6)}, {3, Hand().Words(9, 0).Text("a", 16)}}, 2);
    CheckSection(53, 0x113, Hand().Words(5, 6, 2).Add(TwoRows(Hand().Counting(10, 12).Text("a"))),
                 {{1, Hand().Words(5).Shorts(6).Kept(2)}, {2, Hand().Shorts(9, 10, 11, 12).Text("a")}}, 9);
    // Mode 4 turns a row's list into one record for each entry and repeats the row's id in them.
    // The first entry has a text of length 0, the second one of 4 bytes.
    CheckSection(65, 0x12D, Hand().Words(5, 6, 2).Add(TwoRows(Hand().Words(10, 11, 12, 2, 3, 0, 4, 4).Text("a", 4))),
                 {{2, Hand().Words(5, 6)},
                  {3, Hand().Counting(9, 12)},
                  {4, Hand().Words(9, 3).Zeros(56).Words(9, 4).Text("a", 56)}},
                 9);
    CheckSection(70, 0x101, Hand().Words(2).Add(TwoRows(Hand().Words(5))), {{1, Hand().Shorts(9, 5, 0, 0)}}, 9);
    CheckSection(76, 0x101, Hand().Words(2).Add(TwoRows(Hand().Words(5))), {{1, Hand().Words(9, 5, 0, 0)}}, 9);
    CheckSection(94, 0x101, Hand().Words(2, 8, 9), {{1, Hand().Shorts(9, 0)}}, 9);
    // Two rows share the id 9. The first is empty, so the search must go on past row 8 to the last
    // row, whose 3 and 4 each come back paired with the 9.
    CheckSection(95, 0x101, Hand().Words(3, 9, 0).Add(TwoRows(Hand().Words(2, 3, 4))), {{1, Hand().Shorts(9, 3, 9, 4)}},
                 9);

    // The header is 5, 6 and two counts, for the rows and for the list that follows them. Each row
    // again has a list of its own with one entry, 20 and 21.
    const Bytes preCheck =
        Hand().Words(5, 6, 2, 1).Add(TwoRows(Hand().Words(10, 11, 1, 20, 21))).Words(1, 2, 3, 1, 4, 5);
    // In this mode the item is the 20 inside a row's list and not a row id. Both rows contain it,
    // and the answer is the first of them, row 8, alone.
    CheckSection(71, 0x116, preCheck, {{2, Hand().Words(20, 21).Shorts(8, 10, 11, 0)}}, 20);
    CheckSection(71, 0x116, preCheck, {{3, Hand().Shorts(9, 10, 11, 1, 20).Zeros(126)}}, 9);
    CheckSection(71, 0x116, preCheck,
                 {{1, Hand().Words(5, 6)},
                  {4, Hand().Words(4, 5).Shorts(1, 2, 3, 0)},
                  {5, Hand().Shorts(1, 2, 3, 1, 4).Zeros(14)}});
}

TEST_CASE("fixed records take each field from its word of the section")
{
    // One letter for each step: a whole Long word, a Short one, a word left out (-), two bytes not written (.).
    struct Fixed {
        // The infos that share one layout, so each line of the table is checked once for each of
        // them.
        std::vector<int> infos;
        DWORD mode;
        uint16_t version;
        std::string steps;
    };
    // The layout of a mode can change with the format: in mode 2 of info 29 the short value is the
    // fifth word in 0x10C and the eighth in 0x11B.
    const Fixed kFixed[] = {
        {{12, 13, 23, 28, 30, 40, 45, 50, 51, 57, 58, 59, 64, 65, 66, 67, 68}, 1, 0x101, "L"},
        {{38, 49, 60, 61, 62, 63}, 1, 0x101, "LL"},
        {{51, 64}, 2, 0x101, "LL"},
        {{48, 53, 54, 56}, 1, 0x101, "LS."},
        {{19, 72}, 1, 0x126, "L"},
        {{19, 23, 50, 65}, 2, 0x12B, "LL"},
        {{19}, 3, 0x12C, "LLL"},
        {{28}, 2, 0x10C, "LSS"},
        {{28}, 3, 0x11A, "LSSLLLLLL"},
        {{29, 52}, 1, 0x11A, "LLLL"},
        {{29}, 2, 0x10C, "L---S."},
        {{29}, 3, 0x11A, "L..---SSSSLLLL"},
        {{29}, 1, 0x11B, "LL---LL"},
        {{29}, 2, 0x11B, "L------S."},
        {{29}, 3, 0x11B, "L..------SSSSLLLL"},
        {{29}, 4, 0x11B, "LLLLLLL"},
        {{31}, 1, 0x101, "LSS"},
        {{31}, 2, 0x10C, "L--S."},
        {{40}, 2, 0x11A, "LLL"},
        {{44}, 1, 0x101, "SSS."},
        {{45}, 2, 0x101, "-SSSS"},
        {{55}, 1, 0x101, "LS.LS.LSSSSSSSSSSLSSSSSSSSSSLS.LSS"},
        {{57}, 2, 0x11A, "LLLLL"},
        {{60, 61, 62, 73, 74}, 2, 0x12D, "LLLLLL"},
        {{60, 61, 62, 73, 74}, 2, 0x12E, "LLLL--------LL"},
        {{60, 61, 62, 73, 74}, 3, 0x12E, std::string(22, 'L')},
        {{63}, 2, 0x12B, std::string(12, 'L')},
        {{67}, 2, 0x10C, "LS."},
        {{67}, 3, 0x11A, "LSSSS"},
        {{73, 74, 96}, 1, 0x12F, "LL"},
        {{77}, 1, 0x126, "LLL"},
        {{77}, 2, 0x127, "LLLL"},
        {{78}, 1, 0x12C, "LSSSSS."},
        {{79}, 1, 0x12B, "LLLL"},
    };
    // The upper half is not zero, so a field that is cut to 16 bits, or widened from them, looks
    // different from one that is taken whole.
    constexpr uint32_t kFirstWord = 0x01020300;
    for (const Fixed& fixed : kFixed) {
        Hand expected;
        uint32_t word = kFirstWord;
        // For "L---S." the answer is the long 0x01020300, then word 4 as the short 0x0304, then
        // two bytes of filler.
        for (const char step : fixed.steps) {
            if (step == 'L') expected.Words(word);
            if (step == 'S') expected.Shorts(word);
            if (step == '.') expected.Kept(2);
            // Untouched bytes are padding in the answer only and use up no word of the section; a
            // left-out word is used up but adds nothing to the answer.
            word += step != '.';
        }
        // The section has 31 consecutive words, and no list of steps may use more than that.
        for (const int info : fixed.infos)
            CheckSection(info, fixed.version, Hand().Counting(kFirstWord, kFirstWord + 30), {{fixed.mode, expected}});
    }
}

} // namespace kt::test
