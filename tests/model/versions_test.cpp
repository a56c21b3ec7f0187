// The sample model in every format version, whole and damaged.
#include "tests/model/asking.h"

#include <map>

namespace kt::test {
namespace {

using Question = std::pair<int, DWORD>;

/// Every info and mode that the file answers.
std::map<Question, Bytes> AllAnswers(const void* image)
{
    std::map<Question, Bytes> answers;
    // Questions that fail are left out, so contains() on the result tells whether a question is
    // answered at all.
    for (int info = 1; info <= 96; ++info)
        for (DWORD mode = 1; mode <= 15; ++mode)
            if (const Answer answer = Ask(image, info, 0, mode); !answer.error) answers[{info, mode}] = answer.bytes;
    return answers;
}

/// Holds bytes so that they end where a page begins that must not be touched.
class GuardedCopy {
public:
    // Only the first half of the reserved range is made usable. The second half stays without
    // access, so reading a single byte past the copy faults at once.
    GuardedCopy() { VirtualAlloc(memory_.get(), kRoom, MEM_COMMIT, PAGE_READWRITE); }

    // Each call overwrites the copy before it, so an earlier pointer then shows the new bytes. The
    // bytes must fit in kRoom and reach past the size field, which is set to the shortened length
    // so that the header agrees with the cut.
    MODEL_DATA* Place(ByteSpan bytes)
    {
        uint8_t* start = memory_.get() + kRoom - bytes.size();
        std::ranges::copy(bytes, start);
        auto* header = reinterpret_cast<MODEL_DATA*>(start);
        header->size = bytes.size();
        return header;
    }

private:
    static constexpr size_t kRoom = 0x10000;
    static void Release(void* memory) { VirtualFree(memory, 0, MEM_RELEASE); }

    // Reserved before the constructor body runs, which needs the address to commit the first half.
    Owned<uint8_t*, Release> memory_{
        static_cast<uint8_t*>(VirtualAlloc(nullptr, 2 * kRoom, MEM_RESERVE, PAGE_NOACCESS))};
};

/// Where each section of a written file begins and ends.
std::map<int, std::pair<uint32_t, uint32_t>> SectionsOf(DataFile& file)
{
    // Entry info - 1 holds the offset of a section, and zero means that the file has none.
    const auto* table = reinterpret_cast<const uint32_t*>(file.bytes.data() + file.Header().tableOffset);
    std::map<int, std::pair<uint32_t, uint32_t>> sections;
    uint32_t end = file.bytes.size();
    // Going backwards, each section ends where the next one present begins, so this relies on
    // sections lying in the order of their infos. With 1000 bytes and starts 400 for info 2 and
    // 700 for info 3, info 3 gets 700 to 1000 and info 2 gets 400 to 700.
    for (int info = 96; info >= 1; --info)
        if (const uint32_t start = table[info - 1]) sections[info] = {start, std::exchange(end, start)};
    return sections;
}

} // namespace

TEST_CASE("a mode is answered from its version on, and alike in every version that has all its fields")
{
    // For each info, the first version of its modes 1, 2 and so on. All other modes are as old as the format.
    const std::map<int, std::vector<int>> kFirstVersions = {
        {14, {0, 0x12D}},
        {19, {0x126, 0x128, 0x12C}},
        {20, {0, 0, 0, 0, 0, 0x109, 0x10B, 0x110, 0x11A, 0x122}},
        {21, {0, 0x109, 0x110, 0x11A, 0x120, 0x122}},
        {22, {0, 0, 0, 0x109, 0x109, 0x11A, 0x122, 0x12A}},
        {23, {0, 0x12B}},
        {24, {0, 0, 0, 0x109, 0x11A, 0x122, 0x123}},
        {25, {0, 0x10B, 0x111, 0x11A, 0x12A}},
        {26, {0, 0, 0, 0x109, 0x11A, 0x122, 0x123, 0x125, 0x12B}},
        {27, {0, 0, 0x11B, 0x11B, 0x11B, 0x11B, 0x11B, 0x11B, 0x11D, 0x11F, 0x125, 0x125, 0x125, 0x125, 0x129}},
        {28, {0, 0x10C, 0x11A}},
        {29, {0, 0x10C, 0x11A, 0x11B}},
        {31, {0, 0x10C}},
        {34, {0, 0, 0x11B, 0x11B, 0x11B, 0x11D, 0x125, 0x12B}},
        {39, {0, 0, 0x11A, 0x120}},
        {40, {0, 0x11A}},
        {42, {0, 0, 0x10E, 0x10F, 0x114, 0x11A}},
        {46, {0, 0, 0x12B}},
        {47, {0, 0, 0x10D, 0x112, 0x118, 0x12C}},
        {50, {0, 0x128}},
        {51, {0, 0, 0x119}},
        {53, {0, 0x113}},
        {57, {0, 0x11A}},
        {60, {0, 0x11A, 0x12E}},
        {61, {0, 0x11A, 0x12E}},
        {62, {0, 0x11A, 0x12E}},
        {63, {0, 0x12B}},
        {65, {0, 0x11E, 0x12D, 0x12D}},
        {67, {0, 0x10C, 0x11A}},
        {71, {0x116, 0x116, 0x116, 0x116, 0x116}},
        {72, {0x11A}},
        {73, {0x11A, 0x11A, 0x12E}},
        {74, {0x11A, 0x11A, 0x12E}},
        {75, {0, 0x109, 0x110, 0x11A, 0x120, 0x122}},
        {77, {0x126, 0x127}},
        {78, {0x12C}},
        {79, {0x12B}},
        {96, {0x12F}},
    };
    // From its first version up to the one given here, such an answer need only have the right
    // size. Info 27, mode 10 is answered from 0x11F, but its bytes are compared only from 0x121.
    const std::map<Question, int> kCompleteFrom = {
        {{21, 1}, 0x108}, {{75, 1}, 0x108}, {{27, 3}, 0x11C},  {{27, 6}, 0x11D}, {{27, 7}, 0x11D},
        {{27, 8}, 0x11D}, {{34, 3}, 0x11D}, {{27, 10}, 0x121}, {{47, 2}, 0x10D},
    };

    const models::Model model = models::SampleModel();
    const auto newest = AllAnswers(DataFile(model));
    // The loop below asks only what the newest file answers, so a listed mode missing there would
    // go untested without a word.
    for (const auto& [info, modes] : kFirstVersions)
        REQUIRE(newest.contains({info, modes.size()}));

    for (uint16_t version = 0x101; version <= 0x12F; ++version) {
        const DataFile file(model, version);
        for (const auto& [question, bytes] : newest) {
            const auto [info, mode] = question;
            const auto firsts = kFirstVersions.find(info);
            const bool gated = firsts != kFirstVersions.end() && mode <= firsts->second.size();
            const Answer answer = Ask(file, info, 0, mode);
            INFO("info ", question.first, ", mode ", question.second, ", version 0x100 + ", version & 0xFF);
            // Info 14, mode 2 must be refused in version 0x12C and give the newest bytes in 0x12D.
            if (gated && version < firsts->second[mode - 1])
                CHECK(answer.error == 50);
            else if (kCompleteFrom.contains(question) && version < kCompleteFrom.at(question))
                CHECK(answer.bytes.size() == bytes.size());
            else
                CHECK(answer.bytes == bytes);
        }
    }
}

TEST_CASE("a file cut short answers as before or not at all")
{
    DataFile file(models::SampleModel());
    GuardedCopy copy;
    for (const auto& [info, range] : SectionsOf(file)) {
        const Answer whole = Ask(file, info, 0, 1);
        // The first cut removes the section entirely. Steps of three reach every remainder modulo
        // four, so cuts also fall inside 32-bit values.
        for (uint32_t size = range.first; size < range.second; size += 3) {
            const Answer cut = Ask(copy.Place(ByteSpan(file.bytes).first(size)), info, 0, 1);
            if (cut.error != 13 && cut.bytes != whole.bytes) FAIL("info ", +info, " cut at ", size);
        }
    }
    // These cuts fall within the header or the table, so even the size of an answer must be
    // refused. The module name takes a whole header by reference and is asked only once one fits.
    for (size_t size = 8; size < file.Header().tableEnd; ++size) {
        const MODEL_DATA* cut = copy.Place(ByteSpan(file.bytes).first(size));
        CHECK(AskSize(cut, 20, 0, 1).error == 13);
        if (size >= sizeof(MODEL_DATA)) CHECK(GetModelModuleName(*cut, DriverModule::Resources).empty());
    }
}

TEST_CASE("no inflated count or length leads out of the image")
{
    models::Model model = models::SampleModel();
    model.finishers = {model.finishers.at(1)};
    DataFile file(model);
    const auto answers = AllAnswers(file);
    GuardedCopy copy;
    int refused = 0;
    for (const auto& [info, range] : SectionsOf(file)) {
        // Each section in turn is the last of the file.
        auto* image = copy.Place(ByteSpan(file.bytes).first(range.second));
        auto* words = reinterpret_cast<uint32_t*>(image);
        for (uint32_t& word : std::span(words + range.first / 4, words + range.second / 4)) {
            const uint32_t sound = word;
            // One more is the smallest overstep. 0x40000001 times four wraps to 4 in 32 bits, so a
            // bound checked after such a multiplication would let it through.
            for (const uint32_t inflated : {sound + 1, 0x40000001u}) {
                word = inflated;
                for (DWORD mode = 1; mode <= 15 && answers.contains({info, mode}); ++mode)
                    refused += Ask(image, info, 0, mode).error == 13;
            }
            // Restored so that only one word is wrong at a time.
            word = sound;
        }
    }
    // Not every word is a count or length, so no single refusal is demanded. A read beyond the
    // image faults on the guard page, and this total shows that the damage was noticed often.
    CHECK(refused > 1000);
}

} // namespace kt::test
