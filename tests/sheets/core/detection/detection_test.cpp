/*
 * Runs option detection against scripted answers and checks which options end up installed in a
 * printer held in memory. There are three sources: the device, asked through a port tool; the
 * schema, read whole or one change at a time; and the values left by an installer. Answers are set
 * in a Script before detection is called, and the one set last counts. The list keeps its state
 * between calls, so many checks depend on the calls before them in the same test case.
 */
#include "common/base/strings.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "sheets/core/detection/detection.h"
#include "sheets/core/detection/fitting.h"
#include "tests/doubles/script.h"
#include "tests/sheets/core/printer_in_memory.h"
#include "tests/support/detectable_model.h"

#include <doctest.h>

using namespace kt;
using namespace kt::models;
using namespace kt::sheets;
using namespace kt::test;

namespace {

using Keys = std::vector<int>;

constexpr OptionValue kWithPunch = OptionValue::Installed | OptionValue::PunchUnit;
constexpr OptionValue kWithStapler = OptionValue::Installed | OptionValue::Stapler;

const std::string kFinisherName = "\\Printer.WRNDeviceOptions.OutputBin.Finisher001:Name";
const std::string kPunch = "\\Printer.WRNDeviceOptions.OutputBin.Punch:Installed";
const std::string kStapler = "\\Printer.WRNDeviceOptions.OutputBin.Staple:Installed";

/// Holds the model library with the scripted tools beside it.
const std::wstring& ToolFolder()
{
    // The folder is made once and shared by all printers of the run. The copying is repeated on
    // each call, but TRUE makes CopyFileW fail where the file exists, so libraries that may
    // already be loaded are left as they are.
    static const std::wstring folder = test::NewScratchFolder();
    for (const auto& file :
         {test::DriverFile(L"KTMODEL.DLL"), test::TestFile(L"KTPORT.DLL"), test::TestFile(L"KTSCHEMA.DLL")})
        CopyFileW(file.c_str(), JoinPath(folder, FileNameOf(file)).c_str(), TRUE);
    return folder;
}

// Joins the printer in memory to the script that answers for its device and schema. The helpers
// set answers, start a detection and read the installed keys back.
struct Printer : test::PrinterInMemory {
    explicit Printer(const Model& model = DetectableModel()) : PrinterInMemory(model, ToolFolder()) {}

    DetectionResult AskDevice() { return DetectOptionsFromDevice(availability, L"IP_192.0.2.1"); }

    /// Makes the answers the whole schema, each under a path of its own.
    bool AskSchema(std::initializer_list<std::string> answers)
    {
        std::string file;
        for (const std::string& answer : answers) {
            // The length of the text so far serves as a unique number, because the text grows with
            // each answer: the first path ends in Item0, and its line of 18 characters makes the
            // next one Item18.
            const std::string path = "\\Printer.Item" + std::to_string(file.size());
            script.Set(path, answer);
            file += "[" + path + "]\r\n";
        }
        // The file is replaced whole, so a later call does not read the items of an earlier one,
        // even though their answers stay in the script.
        REQUIRE(ReplaceWholeFile(ToolFolder() + L"SCHEMA.INI", Bytes(file.begin(), file.end())));
        return DetectOptionsFromSchema(availability, L"Printer");
    }

    // The answer has to be in the script before the change is announced, because the handler is
    // told only the path and must ask for the value. The result tells whether the path was
    // recognised, not whether an option changed.
    bool Change(const std::string& path, const std::string& answer)
    {
        script.Set(path, answer);
        return HandleConfigurationChange(availability, L"Printer", ToWide(path).c_str());
    }

    Keys Trays() const { return Installed(OptionClass::OptionalTrays); }
    Keys Finishers() const { return Installed(OptionClass::Finishers); }

    // These answers get a detection past its first questions: a port that can be queried, a
    // description that contains the model's name, and a schema that names the same model.
    Script script{{"MPMakeSelPortInfo", "3,192.0.2.1"},
                  {"MPGetSysDescr", "A KT-450 on the second floor"},
                  {kSchemaDeviceName, "255,KT-450"}};
};

} // namespace

TEST_CASE("The device says what is fitted")
{
    Printer printer;
    const Script device{{"MPGetMaxTray", "5"},
                        {"MPGetTrayInfo", "BYPASS,TRAY1,TRAY2,TRAY3,TRAY4"},
                        {"MPGetMemSize", "262144"},
                        {"MPGetDupUnit", "0"},
                        {"MPGetHddUnit", "7"},
                        {"MPGetMaxOutputTray", "2"},
                        {"MPGetOutputTrayInfo", "Standard,Separator"},
                        {"MPGetFinisherUnit", "FS-CONSOLE"},
                        {"MPGetPunchCap", "1"},
                        {"MPDeptcode", "1"}};
    REQUIRE(printer.AskDevice() == DetectionResult::Done);
    // BYPASS, TRAY1 and TRAY2 do not appear, since only optional trays are in this list.
    CHECK(printer.Trays() == Keys{kTray3, kTray4});
    // 262144 KB are 256 MB. The 64 MB of base memory leave 192, which the modules of 128 and 64
    // make up.
    CHECK(printer.Installed(OptionClass::Memory) == Keys{kMemory128, kMemory64});
    CHECK(printer.Installed(OptionClass::Duplex).empty());
    CHECK(printer.Installed(OptionClass::HardDisk) == Keys{1});
    CHECK(printer.Installed(OptionClass::OutputBins) == Keys{kStandardBin, kSeparatorBin});
    CHECK(printer.Installed(OptionClass::DeptCode).size() == 1);
    CHECK(printer.Finishers() == Keys{kConsoleFinisher});
    CHECK(printer.Option(OptionClass::Finishers, kConsoleFinisher) == kWithPunch);

    // doctest runs the test case from the top for each subcase, so each of them starts from the
    // full detection above and overrides single answers.
    SUBCASE("the special tray is known by name and does not count")
    {
        printer.script.Set("MPGetTrayInfo", "BYPASS,TRAY1,TRAY2,TRAY3,lcf");
        printer.AskDevice();
        // The name "lcf" is matched without regard to case, unlike the finisher's name in the last
        // subcase.
        CHECK(printer.Trays() == Keys{kTray3, kLargeCapacityTray});
    }
    SUBCASE("records beyond the buffer are not read")
    {
        printer.script.Set("MPGetMaxTray", "1");
        // "LCF" comes only after 245 other characters, past the end of what is read. If it were
        // read, the large capacity tray would be in the list.
        printer.script.Set("MPGetTrayInfo", "TRAY1" + std::string(240, ',') + "LCF");
        printer.AskDevice();
        CHECK(printer.Trays().empty());
    }
    SUBCASE("a question that fails changes nothing")
    {
        // The answer "!" makes a question fail, 1023 KB are less than one whole megabyte, and a
        // count of 0 trays says nothing useful. In each case the result of the first detection has
        // to stay.
        const Script failing{{"MPGetFinisherUnit", "!"}, {"MPGetMemSize", "1023"}, {"MPGetMaxTray", "0"}};
        printer.AskDevice();
        CHECK(printer.Finishers() == Keys{kConsoleFinisher});
        CHECK(printer.Installed(OptionClass::Memory) == Keys{kMemory128, kMemory64});
        CHECK(printer.Trays() == Keys{kTray3, kTray4});
    }
    SUBCASE("a finisher of another name is none")
    {
        printer.script.Set("MPGetFinisherUnit", "fs-console");
        printer.AskDevice();
        // An unknown name is still an answer, so the finisher found before gives way to the row
        // for none.
        CHECK(printer.Finishers() == Keys{kNoFinisher});
    }
}

TEST_CASE("A device that cannot be asked leaves the list alone")
{
    const std::tuple<const char*, const char*, DetectionResult> obstacles[] = {
        {"MPMakeSelPortInfo", "1,", DetectionResult::PortNotQueried},
        {"MPGetSysDescr", "!", DetectionResult::NoDescription},
        {"MPGetSysDescr", "KT-999", DetectionResult::OtherModel},
    };
    for (const auto& [question, answer, result] : obstacles) {
        // A new printer for each obstacle keeps one bad answer from affecting the next. The duplex
        // unit, which is installed from the start, shows that the list was not touched.
        Printer printer;
        printer.script.Set(question, answer);
        CHECK(printer.AskDevice() == result);
        CHECK(printer.availability.HasDuplexUnit());
    }
    CHECK(Printer(SampleModel()).AskDevice() == DetectionResult::NoTool);
}

TEST_CASE("Memory is made up of the largest modules that fit")
{
    const auto pick = [](Printer& printer, uint32_t megabytes) {
        const bool exact = PickMemoryModules(printer.binding, printer.options, megabytes);
        return std::pair(exact, printer.Installed(OptionClass::Memory));
    };
    Printer printer;
    // The base memory of 64 MB is taken off first: 320 leaves 256, one module exactly. For 512 the
    // modules of 256 and 128 are chosen, which is 448 in all and so not exact. For 96 the
    // remaining 32 are too little for a module. A request below the base, such as 32, needs none
    // and counts as exact.
    CHECK(pick(printer, 320) == std::pair(true, Keys{kMemory256}));
    CHECK(pick(printer, 512) == std::pair(false, Keys{kMemory128, kMemory256}));
    CHECK(pick(printer, 96) == std::pair(false, Keys{}));
    CHECK(pick(printer, 32) == std::pair(true, Keys{}));

    Model bare = DetectableModel();
    bare.memory->sizes.base = 0;
    Printer withoutBase(bare);
    // Without base memory the printer must get some module, so a request for 8 is given the 64 MB
    // one and reported as not exact.
    CHECK(pick(withoutBase, 8) == std::pair(false, Keys{kMemory64}));
}

TEST_CASE("The schema says what is fitted")
{
    Printer printer;
    REQUIRE(
        printer.AskSchema({"22,1", "23,0", "24,1", "2,0", "21,1", "1,196608", "4,1", "7,FS-COMPACT", "6,1", "77,1"}));
    CHECK(printer.Trays() == Keys{kTray3, kTray4, kLargeCapacityTray});
    CHECK(printer.Installed(OptionClass::Duplex).empty());
    // 196608 KB are 192 MB in total, the base of 64 and one module of 128.
    CHECK(printer.Installed(OptionClass::Memory) == Keys{kMemory128});
    CHECK(printer.Installed(OptionClass::OutputBins) == Keys{kStandardBin, kSeparatorBin});
    CHECK(printer.Finishers() == Keys{kCompactFinisher});
    CHECK(printer.Option(OptionClass::Finishers, kCompactFinisher) == kWithStapler);

    printer.AskSchema({"8,4", "12,262144", "13,0", "7,", "11,1"});
    CHECK(printer.Trays() == Keys{kTray3, kLargeCapacityTray});
    // Here the 262144 KB are the size of one module, not a total: the 256 MB module joins the 128
    // MB one from the first schema. As a total they would have given 128 and 64.
    CHECK(printer.Installed(OptionClass::Memory) == Keys{kMemory128, kMemory256});
    CHECK(printer.Installed(OptionClass::HardDisk).empty());
    // The finisher's name is empty, but "11,1" in the same schema makes it the offset stacker
    // instead of none.
    CHECK(printer.Finishers() == Keys{kOffsetStacker});

    // The slots are the model's finishers in the model's order, not in the order that the list happens to have.
    std::swap(*printer.options.Find(OptionClass::Finishers, kCompactFinisher),
              *printer.options.Find(OptionClass::Finishers, kConsoleFinisher));
    printer.AskSchema({"41,0", "43,1", "44,0"});
    CHECK(printer.Finishers() == Keys{kConsoleFinisher});
    printer.AskSchema({"7,UNKNOWN"});
    CHECK(printer.Finishers() == Keys{kNoFinisher});

    // Only the first 63 characters of the name count.
    printer.script.Set(kSchemaDeviceName, "255," + std::string(60, '-') + "KT-450");
    // 60 dashes and the 6 characters of the name make 66, so the cut leaves only "KT-" of it. With
    // 57 dashes the name ends exactly at character 63 and is still found.
    CHECK_FALSE(printer.AskSchema({"2,1"}));
    printer.script.Set(kSchemaDeviceName, "255," + std::string(57, '-') + "KT-450");
    CHECK(printer.AskSchema({"2,0"}));
    printer.script.Set(kSchemaDeviceName, "255,KT-999");
    CHECK_FALSE(printer.AskSchema({"2,1"}));
    // The path is recognised, hence true, but under another model's name the change is not
    // applied.
    CHECK(printer.Change("Duplex", "2,1"));
    CHECK(printer.Installed(OptionClass::Duplex).empty());

    // Back under a name of ours, everything is read again.
    CHECK(printer.Change(kSchemaDeviceName, "255,KT-350"));
    CHECK(printer.availability.HasDuplexUnit());
}

TEST_CASE("A change of one tray says only what follows from the stack")
{
    Printer printer;
    printer.Option(OptionClass::OptionalTrays, kTray5) = OptionValue::Installed;
    printer.Change("Tray", "23,1");
    // Tray 5 stays although tray 4 is not in the list, because this change speaks only of tray 3.
    CHECK(printer.Trays() == Keys{kTray3, kTray5});
    printer.Change("Tray", "24,0");
    // The change reports a gap in the stack, so tray 5 above it goes as well, while tray 3 below
    // it stays.
    CHECK(printer.Trays() == Keys{kTray3});
    CHECK_FALSE(HandleConfigurationChange(printer.availability, L"Printer", L"Unknown"));
}

TEST_CASE("A change about the finisher asks for the rest of it")
{
    Printer printer;
    // The name, the punch unit and the stapler have paths of their own. A change of one makes the
    // handler ask for the other two, and the finisher is set only once all three are known.
    printer.script.Set(kFinisherName, "7,FS-CONSOLE");
    printer.Change(kStapler, "4,1");
    CHECK(printer.Finishers() == Keys{kNoFinisher}); // Whether it punches is not known yet.

    printer.script.Set(kPunch, "5,0");
    printer.Change(kStapler, "4,1");
    CHECK(printer.Finishers() == Keys{kConsoleFinisher});
    CHECK(printer.Option(OptionClass::Finishers, kConsoleFinisher) == kWithStapler);

    printer.Change("Plain", "11,1");
    printer.Change(kFinisherName, "7,UNKNOWN");
    // An unknown name in a single change leaves the list alone, whereas the same name in a whole
    // schema, in the test above, selects the row for no finisher.
    CHECK(printer.Finishers() == Keys{kConsoleFinisher});
    // Not even the row for no finisher is touched.
    printer.options.ClearClass(OptionClass::Finishers);
    printer.Change(kFinisherName, "7,UNKNOWN");
    CHECK(printer.Finishers().empty());
    printer.Option(OptionClass::Finishers, kConsoleFinisher) = kWithStapler;

    printer.Change(kFinisherName, "7,");
    // The same empty name gives no finisher here and the offset stacker below, where "11,1" comes
    // directly before it. The "11,1" further up no longer counts after the name changes that
    // followed it.
    CHECK(printer.Finishers() == Keys{kNoFinisher});
    printer.Change("Plain", "11,1");
    printer.Change(kFinisherName, "7,");
    CHECK(printer.Finishers() == Keys{kOffsetStacker});
}

TEST_CASE("The installer's values fill the list once")
{
    Printer printer;
    CHECK_FALSE(ReadInstallerOptions(printer.availability));
    // Both classes are cleared so that finding them installed later proves that the values were
    // read.
    printer.options.ClearClass(OptionClass::Duplex);
    printer.options.ClearClass(OptionClass::HardDisk);

    const RegistryKey key = CreateKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\KT Sample\\KT-450");
    WriteDword(key.get(), L"Installed Option", 0x1F);
    WriteDword(key.get(), L"Number of Tray", 3);
    // The value is in KB: 320 MB less the base of 64 leaves the 256 MB module.
    WriteDword(key.get(), L"Installed RAM", 320 * 1024);
    WriteDword(key.get(), L"Capabilities", 1);
    // The value ends without a terminating zero, so the reader has to stop at the length of the
    // data.
    const wchar_t unterminated[] = {'F', 'S', '-', 'B', 'O', 'O', 'K', 'L', 'E', 'T'};
    WriteValue(key.get(), L"Finisher Option", REG_BINARY, BytesOf(unterminated));

    REQUIRE(ReadInstallerOptions(printer.availability));
    CHECK(printer.availability.HasDuplexUnit());
    CHECK(printer.availability.HasHardDisk());
    CHECK(printer.Trays() == Keys{kTray3, kLargeCapacityTray});
    CHECK(printer.Installed(OptionClass::OutputBins) == Keys{kStandardBin, kSeparatorBin});
    CHECK(printer.Installed(OptionClass::Memory) == Keys{kMemory256});
    CHECK(printer.Installed(OptionClass::DeptCode).size() == 1);
    CHECK(printer.Finishers() == Keys{kBookletFinisher});
    CHECK(printer.Option(OptionClass::Finishers, kBookletFinisher) == kWithPunch);

    DeleteInstallerOptions(printer.binding);
    // Starts at 1 so that a failed query cannot pass for an empty key. Only the values are
    // deleted; the key itself must still answer.
    DWORD values = 1;
    RegQueryInfoKeyW(key.get(), {}, {}, {}, {}, {}, {}, &values, {}, {}, {}, {});
    CHECK(values == 0);
}
