/*
 * Builds the PJL lines around a job from the model's tables. For each item, PjlWriter gets a
 * value, picks the format row for the item and the value's variant, fills it in and spools the
 * line. WritePjlJobHeader writes the items before the trailer, slips in the version comments and
 * ends by entering the page language; WritePjlTrailer writes the closing line after the job. An
 * item without a value, a format or any resulting text leaves no line.
 */
#include "pclscript/job/pjl.h"

#include "common/base/format.h"
#include "common/system/files.h"
#include "pclscript/job/pjl_items.h"

#include <algorithm>

namespace kt::render {
namespace {

/// The items up to this one introduce the driver; our comments follow them.
constexpr PjlItem kLastOpeningItem{10};

/// Writes the lines of one group of the model's table.
class PjlWriter {
public:
    // The members are initialised in the order of their declaration, so `formats_` must stay
    // declared before `items_`, which reads it. Without formats no line could be built, and the
    // items are not queried.
    PjlWriter(PDEV& pdev, ModelItem group)
        : pdev_(pdev), formats_(QueryAll<PJL_FORMAT_RECORD>(pdev.modules, group)),
          items_(formats_.empty() ? std::vector<PJL_ITEM_RECORD>() : QueryAll<PJL_ITEM_RECORD>(pdev.modules, group)),
          lineEnd_(Has(QueryOrZero<PJL_OPTIONS>(pdev.modules).flags, PjlFlags::CrLf) ? "\r\n" : "\n")
    {}

    std::span<const PJL_ITEM_RECORD> Items() const { return items_; }

    void WriteItem(const PJL_ITEM_RECORD& item) const
    {
        const std::optional<PJL_ITEM_VALUE> value = GetPjlItemValue(pdev_, item);
        if (!value) return;
        // Escapes are expanded in the format before the arguments go in, so text from a value is
        // never taken for an escape.
        const std::string format = ExpandPjlEscapes(FindPjlFormat(item.id, value->variant), lineEnd_);
        // A failed formatting becomes an empty text, which WritePjlLine drops.
        WritePjlLine(FormatText(format, value->arguments).value_or(""));
    }

    void WritePjlLine(const std::string& text) const
    {
        if (!text.empty()) WriteSpoolString(pdev_, "@PJL " + text + lineEnd_);
    }

private:
    std::string_view FindPjlFormat(PjlItem id, uint32_t variant) const
    {
        for (const PJL_FORMAT_RECORD& row : formats_)
            if (row.id == id && row.variant == variant) return FieldText(row.format);
        return {};
    }

    PDEV& pdev_;
    std::vector<PJL_FORMAT_RECORD> formats_;
    std::vector<PJL_ITEM_RECORD> items_;
    const char* lineEnd_;
};

/// A comment ends in a bare line feed, whatever the table says about its own lines.
void WriteComment(PDEV& pdev, const char* name, std::string_view value)
{
    if (!value.empty()) WriteSpoolString(pdev, Format("@PJL COMMENT %s=\"%s\"\n", name, BlankPjlChars(value)));
}

std::string ReadDriverVersion(const std::wstring& path, const wchar_t* section)
{
    wchar_t version[MAX_PATH];
    // A missing file, section or key gives an empty string, the default passed here.
    GetPrivateProfileStringW(section, L"DriverVersion", L"", version, std::size(version), path.c_str());
    return ToAnsi(version);
}

const char* SystemName(const OSVERSIONINFOA& version)
{
    if (version.dwMajorVersion == 4) return "Windows NT 4.0";
    // Major versions other than 4 and 5 all get this name, so 6.1 is reported like 6.0.
    if (version.dwMajorVersion != 5) return "Windows Vista";
    if (version.dwMinorVersion == 0) return "Windows 2000";
    return version.dwMinorVersion == 1 ? "Windows XP" : "Windows 2003 Server";
}

std::string DescribeSystem()
{
    // GetVersionExA fails unless the structure's size is filled in beforehand.
    OSVERSIONINFOA version = {.dwOSVersionInfoSize = sizeof version};
    if (!GetVersionExA(&version) || version.dwPlatformId != VER_PLATFORM_WIN32_NT) return {};
    const std::string_view servicePack = FieldText(version.szCSDVersion);
    // Gives "Windows XP;Build 2600;Service Pack 3;x86", or "Windows XP;Build 2600;x86" when there
    // is no service pack.
    return Format("%s;Build %d%s%s;x86", SystemName(version), version.dwBuildNumber, servicePack.empty() ? "" : ";",
                  servicePack);
}

void WritePjlVersionComments(PDEV& pdev)
{
    const std::wstring name = QueryFileName(pdev.modules, ModelFile::VersionIni);
    if (const std::wstring path = JoinPath(GetDriverDirectory(pdev.printer), name); !path.empty()) {
        WriteComment(pdev, "DriverVersion", ReadDriverVersion(path, L"Version"));
        WriteComment(pdev, "DriverOrgVer", ReadDriverVersion(path, L"OriginalVersion"));
    }
    WriteComment(pdev, "OSVersion", DescribeSystem());
}

} // namespace

void WritePjlJobHeader(PDEV& pdev)
{
    const PjlWriter writer(pdev, kAllItems);
    bool commented = false;
    for (const PJL_ITEM_RECORD& item : writer.Items()) {
        // The comments go out once, before the first item with an id above 10: for the ids 3, 10,
        // 11, 12 they precede 11. A table with no such item gets no comments. This relies on the
        // order of the rows.
        if (item.id > kLastOpeningItem && !std::exchange(commented, true)) WritePjlVersionComments(pdev);
        // The query covers all groups, so the trailer's items are held back here for
        // WritePjlTrailer.
        if (item.id < PjlItem::Trailer) writer.WriteItem(item);
    }
    FlushSpool(pdev);
    // Has to be the last PJL line: what follows is read as the page language until the next UEL.
    writer.WritePjlLine("ENTER LANGUAGE=GDI");
}

void WritePjlTrailer(PDEV& pdev)
{
    const PjlWriter writer(pdev, PjlItem::Trailer);
    // Only the first row of the trailer's group is written; an empty group writes nothing.
    if (!writer.Items().empty()) writer.WriteItem(writer.Items().front());
}

bool IsPjlItemListed(const PDEV& pdev, PjlItem item)
{
    // Tells whether the model's table has the item, not whether a line was written for it.
    // SendJobTypeData uses this to avoid sending the same data twice.
    return std::ranges::count(QueryAll<PJL_ITEM_RECORD>(pdev.modules), item, &PJL_ITEM_RECORD::id) > 0;
}

} // namespace kt::render
