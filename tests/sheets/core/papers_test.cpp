/*
 * Checks what the settings core says about papers when a list of user papers stands beside the
 * model's own: feeding, margins, display text, zoom limits and the folder for the user's data. The
 * fixture adds three papers to an empty list, so they take the ids 456, 457 and 458 in that order,
 * and its cases pass those ids with the model and the list. The last case needs no papers and
 * builds its own models.
 */
#include "common/system/user_folder.h"
#include "sheets/core/display_names.h"
#include "sheets/core/layout_limits.h"
#include "sheets/core/papers.h"
#include "tests/sheets/core/fixtures.h"
#include "tests/support/loaded_model.h"

namespace kt::sheets {
namespace {

constexpr int16_t kCard = 456;
constexpr int16_t kBanner = 457;
constexpr int16_t kEmpty = 458;
// No paper has this id: the three added ones end at 458.
constexpr int16_t kDeleted = 460;

struct Papers {
    Papers()
    {
        // Each side is given twice, in tenths of a millimetre and in hundredths of an inch: 1016
        // and 400 are both 4 inches. The 0 before them makes the size show in inches.
        own.Add({"Card", 0, 0, 1016, 400, 1524, 600});
        own.Add(MetricPaper("Banner", 2100, 9000));
        own.Add(MetricPaper("Empty", 0, 0));
    }

    test::LoadedModel model;
    CUserPaperList own;
    DRIVER_DEVMODE dm = BlankDevmode();
};

} // namespace

TEST_CASE_FIXTURE(Papers, "a user paper can do what the custom range that it falls in can")
{
    const PAPER_RECORD card = GetPaperRecord(model, &own, kCard).value();
    // In landscape the 6-inch length lies across: 6 x 600 dots = 3600.
    CHECK(card.landscape.sizeDots.width == 3600);
    CHECK(card.portrait.margins.left == 100);
    CHECK(card.feeding.Sources().size() == 3);
    CHECK(GetPaperRecord(model, &own, kBanner).value().feeding.Sources().size() == 2);
    CHECK_FALSE(GetPaperRecord(model, &own, kDeleted));
    CHECK_FALSE(GetPaperRecord(model, &own, 0));

    dm.pdLayoutMode = LayoutMode::Booklet;
    CHECK(IsOutputPaperAllowed(model, &own, dm, kCard, false, true));
    CHECK_FALSE(IsOutputPaperAllowed(model, &own, dm, kCard, false, false));
    CHECK_FALSE(IsOutputPaperAllowed(model, &own, dm, kBanner, true, true));
    dm.pdLayoutMode = LayoutMode::Nup;
    CHECK(IsOutputPaperAllowed(model, &own, dm, kBanner, true, true));
    CHECK_FALSE(IsOutputPaperAllowed(model, &own, dm, DMPAPER_ENV_10, true, true));
}

TEST_CASE_FIXTURE(Papers, "a paper is shown with its size in its own unit")
{
    const Library resources = LoadLibraryIn(test::DriverFile(L""), L"KTRES.DLL");
    const CRcbFile texts(resources.get());
    CHECK(FormatPaperNameWithSize(texts, model, &own, DMPAPER_A4) == L"A4 (210.0 x 297.0 mm)");
    CHECK(FormatPaperNameWithSize(texts, model, &own, DMPAPER_LETTER) == L"Letter (8.50 x 11.00 in)");
    CHECK(FormatPaperNameWithSize(texts, model, &own, kCard) == L"Card (4.00 x 6.00 in)");
    CHECK(FormatPaperNameWithSize(texts, model, &own, kEmpty) == L"Empty");
    CHECK(FormatPaperNameWithSize(texts, model, &own, kDeleted).empty());
    CHECK(GetPaperName(texts, model, &own, kDeleted) == L"Unknown paper");
}

TEST_CASE_FIXTURE(Papers, "zoom is limited so that the page keeps within 16-bit coordinates")
{
    const auto maximum = [&](int16_t paper, int16_t dpi) {
        dm.dmPaperSize = paper;
        return GetZoomLimits(model, &own, dm, dpi).value_or(ZoomLimits()).maximum;
    };
    // A3 is 420 mm long, 9921 dots at 600 dpi, and 32767 / 9921 allows 330 percent; 1200 dpi
    // halves that. A resolution of 0 gives the 600 dpi result. A4 could reach 467 but stops at
    // 400.
    CHECK(maximum(DMPAPER_A3, 0) == 330);
    CHECK(maximum(DMPAPER_A3, 1200) == 165);
    CHECK(maximum(DMPAPER_A4, 600) == 400);
    CHECK(maximum(kBanner, 600) == 150);
    CHECK(maximum(kEmpty, 600) == 100);
    CHECK(maximum(kDeleted, 600) == 100);
}

TEST_CASE("a per-user folder that would be too long gives no path, and an empty name adds no level")
{
    models::Model model = models::MinimalModel();
    model.texts.erase(ModelInfo::ModelName);
    CHECK(ResolveUserDataFolder(test::LoadedModel(model)) == GetUserDataFolder() + L"KT Sample\\KT GDI\\");

    model.texts[ModelInfo::ModelName] = std::string(230, 'm');
    const test::LoadedModel overlong(model);
    CHECK(ResolveUserDataFolder(overlong).empty());
    CHECK_FALSE(CUserPaperList(overlong).Save());
}

} // namespace kt::sheets
