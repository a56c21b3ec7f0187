/*
 * Checks where a user's job settings are kept and which copy wins when a DEVMODE is revised.
 * StoreUserJobSettings puts them away, and Merge brings them back, either from the registry key of
 * the printer and user or, in a model without policies, from the DEVMODE itself. The later cases
 * cover the printer's shared settings as the fallback and job types that the model forces. The
 * store has to come before the merge, since a user with nothing stored is treated differently.
 */
#include "common/system/printer.h"
#include "common/system/registry.h"
#include "common/system/spooler.h"
#include "sheets/core/jobs/job_settings.h"
#include "sheets/core/jobs/job_types.h"
#include "sheets/core/jobs/registry_store.h"
#include "tests/sheets/core/fixtures.h"
#include "tests/support/loaded_model.h"

namespace kt::sheets {

using namespace models;

namespace {

// Ten digits and the letters a to u make 31 characters.
constexpr std::string_view kLongPassword = "0123456789abcdefghijklmnopqrstu";

// Serves as a doctest fixture, so that test bodies use context and dm as their own members, and as
// a plain object where the test needs a changed model.
struct JobPrinter : test::SettingsPrinter {
    using SettingsPrinter::SettingsPrinter;

    RegistryKey SecureKey() const
    {
        // The key belongs to one printer and one user, and the user is taken from dm, so a changed
        // pdUserName leads to another key.
        const std::wstring path = L"SOFTWARE\\KT Sample\\PrinterDriver\\KT-450\\KT GDI\\" + Name() + L"\\Secure\\";
        return OpenKey(HKEY_CURRENT_USER, path + ToWide(dm.pdUserName), KEY_ALL_ACCESS);
    }

    REVISE_CONTEXT context{Handle(), Binding()};
    DRIVER_DEVMODE dm = Defaults();
};

void ChoosePrivateJob(DRIVER_DEVMODE& dm)
{
    dm.pdJobType = JobType::SecureBox;
    SetField(dm.pdMailbox, "17");
    SetField(dm.pdBoxName, "42");
    SetField(dm.pdPassword, kLongPassword);
    SetField(dm.pdDeptCode, "4711");
    Set(dm.pdDeptFlags, DeptFlags::Counter);
    Set(dm.pdJobInfoFlags, JobInfoFlags::AskJobName);
}

} // namespace

TEST_CASE_FIXTURE(JobPrinter, "job settings stored in the registry come back with every revision")
{
    ChoosePrivateJob(dm);
    // This character lies behind the end of "42". The check for 'x' below shows that what follows
    // the terminator is not written to the registry.
    dm.pdBoxName[10] = 'x';
    REQUIRE(StoreUserJobSettings(context, dm));

    // Starts from fresh defaults, so whatever matches below can have come only from the registry.
    const DRIVER_DEVMODE next = Merge(Defaults());
    CHECK(next.pdJobType == JobType::SecureBox);
    CHECK(FieldText(next.pdPassword) == kLongPassword);
    CHECK(FieldText(next.pdDeptCode) == "4711");
    CHECK(Has(next.pdDeptFlags, DeptFlags::Counter));
    CHECK(Has(next.pdJobInfoFlags, JobInfoFlags::AskJobName));

    const RegistryKey key = SecureKey();
    // The password must not be found in the stored value as plain text; its first 8 characters are
    // enough to tell.
    CHECK(AsText(ReadValue(key.get(), L"SecurePassword").value()).find(kLongPassword.substr(0, 8)) ==
          std::string::npos);
    CHECK(std::ranges::count(ReadValue(key.get(), L"SecureBoxID").value(), 'x') == 0);
    CHECK(ReadText(key.get(), L"MailboxID") == L"17");

    SetField(dm.pdMailbox, "");
    REQUIRE(StoreUserJobSettings(context, dm));
    CHECK_FALSE(ReadValue(key.get(), L"MailboxID"));
    // An empty field deletes its value. The DEVMODE passed in still says "17", but the registry
    // decides, so the mailbox comes back empty.
    CHECK(FieldText(Merge(next).pdMailbox).empty());
}

TEST_CASE_FIXTURE(JobPrinter, "a password that cannot be read is no password")
{
    // Storing first creates the key that SecureKey opens.
    REQUIRE(StoreUserJobSettings(context, dm));
    const auto readBack = [&](const Bytes& value) {
        WriteValue(SecureKey().get(), L"SecurePassword", REG_BINARY, value);
        // The old text makes a difference visible: an unreadable value must empty the field, not
        // leave it as it was.
        SetField(dm.pdPassword, "left over");
        ReadSecureSettings(context, dm, JobFields::Password);
        return std::string(dm.pdPassword);
    };
    // Each character is combined by XOR with the key 1, 2, 3, 4, which starts again at the fifth,
    // so '5' is paired with 1. Until that key is stored with the printer the value cannot be read;
    // afterwards it gives "12345".
    const Bytes scrambled{'1' ^ 1, '2' ^ 2, '3' ^ 3, '4' ^ 4, '5' ^ 1, 0};
    CHECK(readBack(scrambled).empty());

    WritePrinterData(Handle(), L"OlderPasswordKey", REG_BINARY, Bytes{1, 2, 3, 4});
    CHECK(readBack(scrambled) == "12345");
    CHECK(readBack(Bytes(31, 'a')).size() == 31);
    // A value of 200 bytes is refused altogether, not cut to the length of the field.
    CHECK(readBack(Bytes(200, 'a')).empty());
}

TEST_CASE_FIXTURE(JobPrinter, "a user who has stored nothing gets the printer's job settings")
{
    DRIVER_DEVMODE shared = dm;
    SetField(shared.pdDeptCode, "100");
    REQUIRE(StorePrinterDevmode(Handle(), shared));

    ChoosePrivateJob(dm);
    const DRIVER_DEVMODE out = Merge(dm);
    // The printer's "100" replaces the "4711" from the user's DEVMODE, and the password is
    // dropped, because neither was stored for this user.
    CHECK(FieldText(out.pdDeptCode) == "100");
    CHECK(FieldText(out.pdPassword).empty());

    // With this flag set, synchronising leaves the job settings in the DEVMODE as they are,
    // although nothing is stored.
    context.keepJobSettings = true;
    SyncUserJobSettings(context, dm, ReviseType::Revise);
    CHECK(FieldText(dm.pdDeptCode) == "4711");
}

TEST_CASE("without the registry, a DEVMODE keeps its job settings until it changes hands")
{
    Model model = SampleModel();
    model.policies.clear();
    JobPrinter printer(model);
    DRIVER_DEVMODE& dm = printer.dm;
    REQUIRE(StorePrinterDevmode(printer.Handle(), dm));

    ChoosePrivateJob(dm);
    // Selects the mailbox as the field to be stored apart from the DEVMODE; storing uses the mask
    // up and resets it to 0.
    dm.pdOption936 = Raw(JobFields::Mailbox);
    REQUIRE(StoreUserJobSettings(printer.context, dm));
    CHECK(dm.pdOption936 == 0);

    SetField(dm.pdMailbox, "99");
    CHECK(FieldText(printer.Merge(dm).pdPassword) == kLongPassword);

    SetField(dm.pdUserName, "somebody else");
    const DRIVER_DEVMODE out = printer.Merge(dm);
    CHECK(FieldText(out.pdUserName) != "somebody else");
    // After the change of user the mailbox is the "17" that was stored, not the later "99". The
    // password and job type, which were not selected, are lost.
    CHECK(FieldText(out.pdMailbox) == "17");
    CHECK(FieldText(out.pdPassword).empty());
    CHECK(out.pdJobType == JobType::None);
}

TEST_CASE("a model can impose a job type, as long as the printer has a disk")
{
    using enum JobTypeRules;
    Model model = SampleModel();
    model.policies.clear();
    // First each job type is fixed and clears its fields; then the secure box gets rules of its
    // own, which replace these.
    for (auto& [info, type] : model.jobTypes)
        type.rules |= Fixed | ClearFields;
    model.jobTypes[ModelInfo::SecureBoxJobs].rules = Offered | Fixed | Forced | FirstField | Prompt | PromptOptional;
    JobPrinter printer(model);
    DRIVER_DEVMODE& dm = printer.dm;
    CHECK(dm.pdJobType == JobType::SecureBox);
    CHECK(dm.pdJobTypeFlags == (JobTypeFlags::AskAtPrintTime | JobTypeFlags::PromptOptional));
    CHECK(GetJobSpoolInputRules(printer.Binding(), JobType::None).second.length == 4);

    ChoosePrivateJob(dm);
    dm.pdJobType = JobType::None;
    const DRIVER_DEVMODE out = printer.Merge(dm);
    // The DEVMODE asked for no job type, but the forced one is put in. Of its fields only the box
    // name survives; the mailbox and password are cleared.
    CHECK(out.pdJobType == JobType::SecureBox);
    CHECK(FieldText(out.pdBoxName) == "42");
    CHECK(FieldText(out.pdMailbox).empty());
    CHECK(FieldText(out.pdPassword).empty());

    // A type that the user may choose comes first, so the later one is never examined.
    Clear(model.jobTypes[ModelInfo::StoredJobs].rules, Fixed);
    // The changed rules are loaded as a model of their own, apart from the one that the printer
    // was made with.
    const test::LoadedModel lenient(model);
    const JOB_TYPE_INFO types = GetAllowedJobTypes({.binding = lenient}, dm);
    CHECK(types.jobType == JobType::None);
    CHECK_FALSE(types.IsPermitted(JobType::Proof));
    CHECK(types.IsPermitted(JobType::SecureBox));

    // Taking the disk out lifts the forced type, so the defaults go back to none.
    Fit(printer, OptionClass::HardDisk, 1, OptionValue::None);
    CHECK(printer.Defaults().pdJobType == JobType::None);
}

} // namespace kt::sheets
