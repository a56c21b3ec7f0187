#include "pclui/forms.h"
#include "tests/pclui/front_printer.h"

using namespace kt;

TEST_CASE("A paper that is known by its size or name alone becomes the spooler's form")
{
    const test::FrontPrinter printer;
    const auto matched = [modules = BindDriverModules(printer.Handle())](DWORD fields) {
        DEVMODEW dm{.dmFields = fields};
        dm.dmPaperWidth = 2105;
        dm.dmPaperLength = 2962;
        SetField(dm.dmFormName, L"legal");
        front::MatchFormToDevmode(modules, dm);
        return std::tuple(dm.dmPaperSize, dm.dmPaperWidth, std::wstring(dm.dmFormName));
    };
    CHECK(matched(DM_PAPERWIDTH | DM_PAPERLENGTH) == std::tuple(DMPAPER_A4, 2100, L"A4"));
    CHECK(matched(DM_FORMNAME) == std::tuple(DMPAPER_LEGAL, 2159, L"Legal"));
    CHECK(matched(DM_PAPERWIDTH | DM_PAPERLENGTH | DM_PAPERSIZE) == std::tuple(0, 2105, L"legal"));
}
