/*
 * Lists the items of a print job with their offsets and, when a folder is given, saves the
 * pictures of its pages there. RunShow reads and parses the job before it prints or writes, so a
 * file that cannot be read leaves the earlier pages in place. WritePages then clears those pages
 * and numbers the new ones by their place in the job.
 */
#include "host/show/show_command.h"

#include "common/base/format.h"
#include "common/system/files.h"
#include "host/system/console.h"
#include "host/system/unix.h"

namespace kt::host {
namespace {

void DeletePages(const std::wstring& folder)
{
    for (const std::wstring& path : FilesIn(folder, L"page-???.png"))
        DeleteFileW(path.c_str());
}

} // namespace

void WritePages(const Job& job, const std::wstring& folder)
{
    if (!CreateFolders(WindowsPath(folder))) throw SystemError("cannot make " + ToUtf8(folder));
    // Must come before the loop: a job of two pages would otherwise leave page-003.png of a longer
    // one behind.
    DeletePages(WindowsPath(folder));
    for (size_t number = 1; const JobPage& page : job.pages) {
        const std::wstring path = Format(L"%s%spage-%03u.png", folder, folder.ends_with(L'/') ? L"" : L"/", number);
        if (!page.image.empty()) {
            WritePng(WindowsPath(path), page.Decode());
            PrintLine("wrote " + ToUtf8(path));
        } else {
            PrintLine(
                Format("side %u is %s", number, page.operators.empty() ? "empty" : "in PCL XL, and has no picture"));
        }
        // Sides without a picture count too, so when side 2 is empty the next file is
        // page-003.png.
        ++number;
    }
}

void RunShow(Arguments& arguments)
{
    std::wstring file, folder;
    while (!arguments.AtEnd()) {
        if (arguments.Accept(L"--pages"))
            folder = arguments.Value();
        else if (!std::exchange(file, arguments.Operand()).empty())
            throw Error("show takes one job");
    }
    if (file.empty()) throw Error("show needs a job");
    const std::optional<Bytes> bytes = ReadWholeFile(WindowsPath(file));
    if (!bytes) throw SystemError("cannot read " + ToUtf8(file));

    const Job job = ParseJob(*bytes);
    std::string listing;
    for (const JobItem& item : job.items)
        listing += Format("%s%8u  ", listing.empty() ? "" : "\n", item.offset) + Describe(item);
    PrintLine(listing);
    if (!folder.empty()) WritePages(job, folder);
}

} // namespace kt::host
