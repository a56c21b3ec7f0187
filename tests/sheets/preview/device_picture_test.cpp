/*
 * Compares pictures taken while the dialog is open: one test types tray counts into the edit that
 * the picture is tied to, the other removes a DLL before the dialog opens.
 */
#include "sheets/device/device_picture.h"
#include "tests/sheets/preview/stage.h"

namespace kt::sheets {
namespace {

struct PictureStage : Stage {
    CDevicePictureCtrl picture{*this, kPicture, *context, {kEdit, {}}};
};

TEST_CASE_FIXTURE(PictureStage, "The printer is drawn with the trays that are typed, up to the most that it can have")
{
    Run([&](test::DialogDriver dialog) {
        constexpr RECT kDrawers = {85, 100, 150, 165};
        picture.Resize(215, 227);
        const auto with = [&](const wchar_t* trays) {
            dialog.Type(kEdit, trays);
            return Shot();
        };
        const auto four = with(L"4");
        // A count out of range, above or below, gives the same picture as four. The picture for
        // three must differ, which shows that kDrawers really covers the part that changes.
        CHECK(AreAlike(*with(L"9"), *four, kDrawers));
        CHECK(AreAlike(*with(L"-1"), *four, kDrawers));
        CHECK_FALSE(AreAlike(*with(L"3"), *four, kDrawers));
    });
}

TEST_CASE_FIXTURE(PictureStage, "Without its library the picture of the printer is blank")
{
    REQUIRE(DeleteFileW(test::InstalledPrinter::File(L"KTPICTUR.DLL").c_str()));
    Run([&](test::DialogDriver) {
        const auto shot = Shot();
        CHECK(GetPixel(shot->get(), 110, 100) == GetPixel(shot->get(), 0, 0));
    });
}

} // namespace
} // namespace kt::sheets
