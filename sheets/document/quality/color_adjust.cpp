/*
 * Passes the colour settings to the dialog of an outside library and takes the result back.
 * AdjustColors packs the working and default values into a block, looks for the needed files
 * beside the driver's module, and calls the library's export. The working DEVMODE is written only
 * after the library reports acceptance, so the earlier exits leave it as it was.
 */
#include "sheets/document/quality/color_adjust.h"

#include "common/base/strings.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "sheets/framework/application.h"

namespace kt::sheets {
namespace {

constexpr char kLibrary[] = "KTCOLADJ.DLL";
constexpr int kAccepted = 1;

bool AreFilesPresent(const std::wstring& folder, const COLOR_ADJUST_BLOCK& block)
{
    const char* const names[] = {kLibrary, block.resourceLibrary, block.colorBitmap, block.grayBitmap};
    // A single file that cannot be opened is enough to refuse, be it only a bitmap.
    return std::ranges::all_of(
        names, [&](const char* name) { return OpenForReading(JoinPath(folder, ToWide(name))) != nullptr; });
}

std::optional<ColorAdjustKind> KindOf(const DRIVER_DEVMODE& dm)
{
    if (dm.pdColorMode == ColorMode::Monochrome) return ColorAdjustKind::Monochrome;
    // Any other colour mode has no kind, and AdjustColors then returns false without calling the
    // library.
    if (dm.pdColorMode != ColorMode::Color && dm.pdColorMode != ColorMode::Automatic) return std::nullopt;
    return dm.pdColorMatching == ColorMatching::System ? ColorAdjustKind::SystemMatching
                                                       : ColorAdjustKind::DriverMatching;
}

COLOR_ADJUST_BLOCK DescribeColors(const SHEET_CONTEXT& context)
{
    const DRIVER_DEVMODE& dm = context.dmWorking;
    COLOR_ADJUST_BLOCK block{.values = dm.pdColorAdjust,
                             .defaultValues = context.dmDefaults.pdColorAdjust,
                             .icmMethod = dm.dmICMMethod,
                             .icmIntent = dm.dmICMIntent,
                             .defaultIcmMethod = context.dmDefaults.dmICMMethod,
                             .defaultIcmIntent = context.dmDefaults.dmICMIntent};
    Set(block.flags, ColorAdjustFlags::Option298, dm.pdColorOption298 == 1);
    Set(block.flags, ColorAdjustFlags::AutomaticColor, dm.pdColorMode == ColorMode::Automatic);
    // Missing permission does not keep the dialog from opening; it is passed on as a flag.
    Set(block.flags, ColorAdjustFlags::ReadOnly, !context.HasPermission());
    SetField(block.helpFile, ToAnsi(context.szHelpFile));
    return block;
}

} // namespace

bool AdjustColors(ui::Window owner, SHEET_CONTEXT& context)
{
    COLOR_ADJUST_BLOCK block = DescribeColors(context);
    const std::wstring folder = FolderOf(ModulePath(context.binding.module));
    if (!AreFilesPresent(folder, block)) {
        TheApplication().ShowErrorOnce(owner, ToWide(kLibrary), false);
        return false;
    }

    DRIVER_DEVMODE& dm = context.dmWorking;
    // This must stay in scope until the call is over, because the function pointer leads into the
    // library.
    const Library library = LoadLibraryIn(folder, ToWide(kLibrary));
    const auto adjust = FindExport<int WINAPI(HWND, COLOR_ADJUST_BLOCK*, ColorAdjustKind)>(library, "caColorAdjust");
    const auto kind = KindOf(dm);
    if (!adjust || !kind || adjust(owner.Handle(), &block, *kind) != kAccepted) return false;

    dm.pdColorAdjust = block.values;
    // The ICM fields are taken over only for system matching. For the other kinds, changes to them
    // in the block are dropped.
    if (kind == ColorAdjustKind::SystemMatching) {
        dm.dmICMMethod = block.icmMethod;
        dm.dmICMIntent = block.icmIntent;
    }
    return true;
}

} // namespace kt::sheets
