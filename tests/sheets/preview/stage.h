// A bare dialog on the sample printer's sheet context, for the controls that draw pictures.
#pragma once

#include "common/resources/framework.h"
#include "common/ui/drawing.h"
#include "platform/printer_ui.h"
#include "platform/ui/dialog.h"
#include "sheets/framework/sheet_context.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/installed_printer.h"

#include <doctest.h>

namespace kt::sheets {

/// Has the static control kPicture and the edit kEdit.
class Stage : public ui::Dialog {
public:
    static constexpr int kPicture = 10;
    static constexpr int kEdit = 11;

    /// Runs `script` while the dialog is open.
    void Run(const test::DialogScript& script)
    {
        constexpr WORD kEditClass = 0x81;
        constexpr WORD kStaticClass = 0x82;
        struct alignas(4) Item {
            DLGITEMTEMPLATE item;
            WORD classAtom[2];
            WORD titleAndData[2];
        };
        const struct {
            DLGTEMPLATE dialog;
            WORD menuClassAndTitle[3];
            Item items[2];
        } layout = {{WS_POPUP, 0, 2, 0, 0, 200, 220},
                    {},
                    {{{WS_VISIBLE, 0, 0, 0, 150, 150, kPicture}, {0xFFFF, kStaticClass}},
                     {{WS_VISIBLE, 0, 160, 0, 30, 12, kEdit}, {0xFFFF, kEditClass}}}};
        test::WithModalDialog([&] { RunModal(GetModuleHandleW(nullptr), &layout.dialog, {}); }, script);
    }

    /// The picture as it is painted now.
    std::unique_ptr<BitmapDc> Shot() const
    {
        const RECT area = Item(kPicture).ClientRect();
        auto shot = std::make_unique<BitmapDc>(screen.get(), SIZE{area.right, area.bottom});
        Item(kPicture).Send(WM_PRINTCLIENT, shot->get());
        return shot;
    }

    const WindowDc screen;
    test::InstalledPrinter printer;
    const DOCUMENTPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = printer.Handle()};
    const std::shared_ptr<SHEET_CONTEXT> context = BuildSheetContext(
        {.pszPrinterName = printer.Name().c_str(), .pHeader = &header, .dwSheetKind = SheetKind::Document});
};

/// Whether two pictures agree in every third pixel of every third row of `area`.
inline bool AreAlike(const BitmapDc& a, const BitmapDc& b, const RECT& area)
{
    for (int y = area.top; y < area.bottom; y += 3)
        for (int x = area.left; x < area.right; x += 3)
            if (GetPixel(a.get(), x, y) != GetPixel(b.get(), x, y)) return false;
    return true;
}

} // namespace kt::sheets
