// Every reader gets damaged copies of a good file. A variant depends only on its number, so any can be run again:
//
//     KT_DAMAGE_FORMAT=presets    only this row of the table
//     KT_DAMAGE_VARIANTS=20000    so many variants, in place of the row's short run
//     KT_DAMAGE_FIRST=4711        beginning with this one
#include "tests/damage/specimen.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace kt::test {
namespace {

// Feeds damaged files to their readers, which must neither crash, hang nor throw. The test case
// goes through the table, has each chosen row make its specimen and first requires the reader to
// take the good file. Then it derives a copy from each variant number, lays it against an
// unreadable page and has it read. A second thread checks that new variants keep starting. The
// current variant is kept in static atomics, so Begin has to come before the work that it names.
struct FileFormat {
    const char* name;
    std::unique_ptr<Specimen> (*make)();
    unsigned shortRun;
};

constexpr FileFormat kFormats[] = {
    {"data-file", DataFileForAnswers, 100},
    {"data-file-settings", DataFileForSettings, 20},
    {"rcb", ResourceCache, 100},
    {"truetype", TrueTypeFont, 100},
    {"user-papers", UserPapers, 100},
    {"presets", Presets, 50},
    {"watermarks", Watermarks, 50},
    {"overlay", OverlayPage, 100},
    {"font-substitutions", FontSubstitutions, 100},
    {"devmode", StoredDevmode, 50},
    {"job-index", JobIndex, 100},
    {"job-fonts", JobFontTable, 50},
    {"shadow-copy", ShadowCopy, 100},
    {"spool-copy", SpoolCopy, 100},
};

constexpr unsigned kReportEvery = 1000;

/// A quarter of the variants are cut short. The others, and half of those, have up to eight numbers changed.
Bytes Damaged(const Specimen& specimen, unsigned variant)
{
    constexpr uint32_t kEdges[] = {0, 1, 2, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF, INT32_MAX, 1u << 31, ~7u, ~0u};
    std::mt19937 random(variant);
    // A plain remainder keeps variants the same under every standard library, because the standard
    // fixes the engine's output but not that of its distributions. A limit of 0 would divide by
    // zero, so the good file must not be empty.
    const auto below = [&](size_t limit) { return random() % limit; };
    Bytes file = specimen.good;
    const auto somewhere = [&] {
        if (below(2)) return below(file.size());
        const size_t landmark = specimen.landmarks[below(specimen.landmarks.size())];
        // Reaches 16 to 2048 bytes behind the landmark. A place beyond the end wraps round to the
        // front.
        return (landmark + below(16 << below(8))) % file.size();
    };

    const bool cut = below(4) == 0;
    for (size_t changes = cut && below(2) ? 0 : 1 + below(8); changes > 0; --changes) {
        const size_t width = 1 << below(3);
        // Numbers lie at multiples of their width: 4097 with width 4 becomes 4096. If the file has
        // 4098 bytes, only the low two bytes of the value are loaded and stored.
        const size_t place = somewhere() / width * width;
        const size_t size = std::min(width, file.size() - place);
        uint32_t value = 0;
        std::memcpy(&value, &file[place], size);
        switch (below(4)) {
        case 0: value = random(); break;
        case 1: value += below(17) - 8; break;
        default: value = kEdges[below(std::size(kEdges))];
        }
        std::memcpy(&file[place], &value, size);
    }
    // The cut comes last, as the changes need the full length. It takes away at least one byte and
    // may leave nothing.
    if (cut) file.resize(somewhere());
    return file;
}

/// Memory that ends at a page which cannot be read, so that reading one byte too many is a crash.
class FencedMemory : Pinned {
public:
    explicit FencedMemory(size_t capacity) : capacity_(RoundUp(capacity, kFence))
    {
        start_ = static_cast<uint8_t*>(VirtualAlloc(nullptr, capacity_ + kFence, MEM_RESERVE, PAGE_NOACCESS));
        // The last 64 KB stay reserved but uncommitted, so touching them faults and no other
        // allocation can land there.
        REQUIRE(VirtualAlloc(start_, capacity_, MEM_COMMIT, PAGE_READWRITE));
    }
    ~FencedMemory() { VirtualFree(start_, 0, MEM_RELEASE); }

    ByteSpan Hold(ByteSpan bytes)
    {
        // 100 bytes in a capacity of 65536 begin at offset 65436. The bytes must fit the capacity,
        // which holds because damage never lengthens a file. The next call overwrites them.
        uint8_t* place = start_ + capacity_ - bytes.size();
        std::ranges::copy(bytes, place);
        return {place, bytes.size()};
    }

private:
    static constexpr size_t kFence = 0x10000;

    size_t capacity_;
    uint8_t* start_;
};

/// Ends the program with the name of the variant that has crashed or does not return.
class Watchdog : Pinned {
public:
    Watchdog()
    {
        SetUnhandledExceptionFilter(OnCrash);
        std::signal(SIGABRT, [](int) { Stop("broke an assertion"); });
        thread_.reset(CreateThread(nullptr, 0, Watch, done_.get(), 0, nullptr));
    }

    ~Watchdog()
    {
        SetEvent(done_.get());
        WaitForSingleObject(thread_.get(), INFINITE);
    }

    void Begin(const char* format, unsigned variant)
    {
        format_ = format;
        variant_ = variant;
        ++begun_;
    }

private:
    static constexpr DWORD kPatienceMs = 60'000;

    static void Stop(const char* what)
    {
        std::printf("%s: variant %u %s\n", format_.load(), variant_.load(), what);
        // TerminateProcess does not flush C streams, so without this the message could be lost.
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }

    static LONG WINAPI OnCrash(EXCEPTION_POINTERS* crash)
    {
        std::printf("exception %lX at %p\n", crash->ExceptionRecord->ExceptionCode,
                    crash->ExceptionRecord->ExceptionAddress);
        Stop("crashed");
        return EXCEPTION_EXECUTE_HANDLER;
    }

    static DWORD WINAPI Watch(HANDLE done)
    {
        // A variant hangs if a whole interval passes without a new one beginning. It is therefore
        // reported one to two minutes after its start.
        for (unsigned seen = 0; WaitForSingleObject(done, kPatienceMs) == WAIT_TIMEOUT; seen = begun_)
            if (seen == begun_) Stop("hangs");
        return 0;
    }

    // Static, because the crash filter and the signal handler are given no pointer to the object.
    static inline std::atomic<const char*> format_ = "";
    static inline std::atomic<unsigned> variant_, begun_;

    KernelHandle done_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    KernelHandle thread_;
};

unsigned NumberFromEnvironment(const char* name, unsigned otherwise)
{
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : otherwise;
}

} // namespace

TEST_CASE("no damaged file makes its reader crash, hang or spoil a good file")
{
    const char* chosen = std::getenv("KT_DAMAGE_FORMAT");
    const auto isChosen = [=](const FileFormat& format) { return !chosen || std::string_view(chosen) == format.name; };
    // A misspelt name would otherwise choose no row, and the test would pass without reading
    // anything.
    REQUIRE(std::ranges::any_of(kFormats, isChosen));

    Watchdog watchdog;
    for (const FileFormat& format : kFormats) {
        if (!isChosen(format)) continue;
        INFO(std::string(format.name));
        // Variant 0 stands for making and reading the good file, which can crash or hang as well.
        watchdog.Begin(format.name, 0);
        const auto specimen = format.make();
        FencedMemory memory(specimen->good.size());
        REQUIRE(specimen->Read(memory.Hold(specimen->good)));

        const unsigned first = NumberFromEnvironment("KT_DAMAGE_FIRST", 1);
        const unsigned count = NumberFromEnvironment("KT_DAMAGE_VARIANTS", format.shortRun);
        const DWORD start = GetTickCount();
        unsigned taken = 0;
        for (unsigned done = 1; done <= count; ++done) {
            const unsigned variant = first + done - 1;
            CAPTURE(variant);
            watchdog.Begin(format.name, variant);
            // An exception fails this variant, but the loop goes on. A file that is refused counts
            // as no failure.
            CHECK_NOTHROW(taken += specimen->Read(memory.Hold(Damaged(*specimen, variant))));
            if (done % kReportEvery != 0 && done != count) continue;
            std::printf("%s: %u variants, %u taken, %lu ms\n", format.name, done, taken, GetTickCount() - start);
            std::fflush(stdout);
        }
    }
}

} // namespace kt::test
