#include "common/base/strings.h"
#include "common/settings/devmode_copy.h"
#include "common/settings/job_flags.h"

#include <doctest.h>

namespace kt::test {

TEST_CASE("a DEVMODE survives its ANSI form, and names without a terminator get one")
{
    DRIVER_DEVMODE wide = BlankDevmode();
    std::ranges::fill(wide.dmDeviceName, L'P');
    SetField(wide.dmFormName, L"A4");
    wide.dmCollate = 1;
    wide.dmPanningHeight = 7;
    wide.pdOption1060 = 9;

    const ANSI_DEVMODE ansi = ConvertDevmodeWToA(wide);
    CHECK(ansi.dmSize == 156);
    CHECK(ansi.dmPanningHeight == 7);
    Terminate(wide.dmDeviceName);
    CHECK(std::ranges::equal(BytesOf(ConvertDevmodeAToW(ansi)), BytesOf(wide)));
}

TEST_CASE("a shorter DEVMODE is adapted part by part")
{
    DEVMODEW shorter{.dmSize = 188, .dmDriverExtra = 4};
    shorter.dmCopies = 3;
    shorter.dmICMMethod = kDevmodeSignature; // Its private part begins here.
    shorter.dmICMIntent = 5;

    DRIVER_DEVMODE adapted = BlankDevmode();
    CHECK(CopyDevmodeAdapting(shorter, adapted) == 192);
    CHECK(AsOwnDevmode(&adapted));
    CHECK(adapted.dmCopies == 3);
    CHECK(adapted.dmICMMethod == 0);
    CHECK(adapted.pdVersion == 0);
}

TEST_CASE("a job needs composition only for what the model offers and the printer cannot do itself")
{
    using Dm = DRIVER_DEVMODE;
    constexpr struct {
        void (*choose)(Dm&);
        bool composed;
        bool turned = false;
    } kJobs[] = {
        {[](Dm& dm) { dm.dmCopies = 2; }, false},
        {[](Dm& dm) { dm.dmCopies = 2, dm.pdHostCollate = 1; }, true},
        {[](Dm& dm) { dm.dmCopies = 2, Clear(dm.pdCapsA, CapsA::HostCollate); }, true},
        {[](Dm& dm) { dm.pdLayoutMode = LayoutMode::Booklet, dm.dmDuplex = DMDUP_VERTICAL; }, false, true},
        {[](Dm& dm) { dm.pdLayoutMode = LayoutMode::Booklet, dm.dmDuplex = DMDUP_HORIZONTAL; }, true, true},
        {[](Dm& dm) { dm.pdLayoutMode = LayoutMode::Nup, dm.pdNupPages = 6; }, true, true},
        {[](Dm& dm) { dm.pdLayoutMode = LayoutMode::Nup, dm.pdNupPages = 2, dm.pdJobFlags |= JobFlags::PlayBack; },
         false},
        {[](Dm& dm) { dm.pdLayoutMode = LayoutMode::Poster, dm.pdPosterRows = 2; }, true, true},
        {[](Dm& dm) { dm.pdLayoutMode = LayoutMode::FitToPaper; }, false},
        {[](Dm& dm) { dm.pdWatermarkFlags = WatermarkFlags::Print; }, true},
        {[](Dm& dm) { dm.pdWatermarkFlags = WatermarkFlags::Print, Clear(dm.pdCapsB, CapsB::Watermark); }, false},
        {[](Dm& dm) { dm.pdCoverFlags = CoverFlags::Cover2; }, true},
        {[](Dm& dm) { dm.pdFeature15 = 1; }, true},
    };
    for (const auto& job : kJobs) {
        CAPTURE(&job - kJobs);
        Dm dm = BlankDevmode();
        dm.dmFields = DM_COPIES | DM_COLLATE | DM_DUPLEX;
        dm.dmOrientation = DMORIENT_PORTRAIT;
        dm.dmCollate = DMCOLLATE_TRUE;
        dm.pdCapsA = ~CapsA{};
        dm.pdCapsB = ~CapsB{};
        Set(dm.pdJobFlags, JobFlags::NeedsComposition, !job.composed);
        job.choose(dm);

        CHECK(EvaluateJobFlagRule(dm) == job.composed);
        CHECK(Has(dm.pdJobFlags, JobFlags::NeedsComposition) == job.composed);
        CHECK(GetEffectiveOrientation(dm) == (job.turned ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT));
    }
}

} // namespace kt::test
