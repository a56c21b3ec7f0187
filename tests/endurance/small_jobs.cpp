#include "tests/endurance/small_jobs.h"

#include "common/files.h"
#include "common/job_files.h"
#include "common/user_folder.h"
#include "host/system/error.h"
#include "tests/support/loaded_model.h"

namespace kt::test {
namespace {

struct Kind {
    const char* name;
    const wchar_t* option;
    const wchar_t* orientation;
};

// The raster job lies on its side, so that it needs the library that turns pages.
constexpr Kind kKinds[] = {{"raster", L"mode=raster", L"landscape=true"},
                           {"vector", L"mode=vector", L"landscape=false"},
                           {"4-up", L"number-up=4", L"landscape=false"}};

const Kind& Describe(JobKind kind)
{
    return kKinds[static_cast<size_t>(kind)];
}

host::DrawFunction Page(int number)
{
    return [=](HDC dc) {
        NumberedPage(number)(dc);
        WriteText(dc, {200, 500}, 100, L"Page");
    };
}

} // namespace

std::string NameOf(JobKind kind)
{
    return Describe(kind).name;
}

SmallJob::SmallJob(JobKind kind)
    : settings_(QuickSettings(SamplePrinter(), {L"media=A6", Describe(kind).option, Describe(kind).orientation}))
{}

void SmallJob::Print() const
{
    Submit(SamplePrinter().Name(), settings_, {Page(1), Page(2)});
}

std::string LeftJobFiles()
{
    static const std::wstring everything = JoinPath(SpoolFolderIn(ResolveUserDataFolder(LoadedModel())), L"*");
    WIN32_FIND_DATAW entry;
    const FindHandle search(NullIfInvalid(FindFirstFileW(everything.c_str(), &entry)));

    std::string names;
    for (bool found = search != nullptr; found; found = FindNextFileW(search.get(), &entry)) {
        const std::string name = host::ToUtf8(entry.cFileName);
        if (name != "." && name != ".." && !name.starts_with("OutFile.")) names += name + ' ';
    }
    return names;
}

} // namespace kt::test
