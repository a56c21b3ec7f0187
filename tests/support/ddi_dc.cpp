/*
 * Drives the printer driver through its DDI hooks in the engine's order: start a document, start
 * and end each page, end the document. EndPage runs the banding loop itself and paints the marks
 * into each band, clipped to it. CapturedSpool takes the place of WritePrinter meanwhile, so that
 * a test can read the bytes or limit how many are accepted.
 */
#include "tests/support/ddi_dc.h"

#include "common/interfaces/escapes.h"
#include "common/jobs/pixels.h"

namespace kt::test {
namespace {

// The replacement for WritePrinter is a static function without an object argument, so it finds
// its spool here. The one constructed last receives the bytes.
CapturedSpool* currentSpool = nullptr;

void DrawOnBand(host::Surface& band, POINTL origin, const Mark& mark)
{
    using host::operator+, host::operator-;
    // Marks are in page coordinates. In a band that begins at 400, a mark at 500 is drawn at 100.
    RECTL area = Intersection(mark.area + -origin, BoundsOf(band));
    if (!IsEmpty(area)) EngEraseSurface(&band, &area, band.palette.PixelOf(mark.color));
}

} // namespace

CapturedSpool::CapturedSpool() : redirection_("WritePrinter", Write)
{
    currentSpool = this;
}

BOOL WINAPI CapturedSpool::Write(HANDLE, void* data, DWORD size, DWORD* written)
{
    CapturedSpool& spool = *currentSpool;
    *written = std::min<size_t>(size, spool.room);
    spool.room -= *written;
    // This is the size asked for, not the part that fitted. A short write still returns TRUE, so
    // `written` alone tells the driver about it.
    spool.writeSizes.push_back(size);
    spool.bytes_.insert(spool.bytes_.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + *written);
    return TRUE;
}

DdiDc::DdiDc(const InstalledPrinter& printer, DRIVER_DEVMODE settings)
    : printer_(printer), driver_(host::Driver::Load(InstalledPrinter::File(L"KTRENDER.DLL"))), device_(Enable(settings))
{}

std::unique_ptr<host::Device> DdiDc::Enable(DRIVER_DEVMODE& settings) const
{
    return std::make_unique<host::Device>(driver_, printer_.Handle(), printer_.Name(), &settings);
}

bool DdiDc::StartDoc(const wchar_t* name)
{
    constexpr DWORD kJobId = 12;
    inDocument_ = true;
    return device_->Call<decltype(DrvStartDoc)>(INDEX_DrvStartDoc, Surface(), const_cast<wchar_t*>(name), kJobId);
}

bool DdiDc::StartPage()
{
    return device_->Call<decltype(DrvStartPage)>(INDEX_DrvStartPage, Surface());
}

bool DdiDc::EndPage(std::vector<Mark> marks)
{
    host::Surface& band = device_->Target();
    // A surface without bands is sent as it is, and the marks are not used.
    if (!band.banded) return device_->Call<decltype(DrvSendPage)>(INDEX_DrvSendPage, &band);

    bandTops.clear();
    POINTL origin{};
    if (!device_->Call<decltype(DrvStartBanding)>(INDEX_DrvStartBanding, &band, &origin)) return false;
    // The driver sets y to -1 when no band is left. DrvNextBand also takes the band just filled,
    // so the marks must be drawn before it is called.
    while (origin.y != -1) {
        bandTops.push_back(origin.y);
        for (const Mark& mark : marks)
            DrawOnBand(band, origin, mark);
        if (!device_->Call<decltype(DrvNextBand)>(INDEX_DrvNextBand, &band, &origin)) return false;
    }
    return true;
}

bool DdiDc::EndDoc()
{
    inDocument_ = false;
    return device_->Call<decltype(DrvEndDoc)>(INDEX_DrvEndDoc, Surface(), 0);
}

bool DdiDc::Print(int pages, const wchar_t* name)
{
    bool printed = StartDoc(name);
    for (int page = 0; page < pages; ++page)
        printed = printed && Page();
    // EndDoc comes first in the expression so that it runs even after a page has failed.
    return EndDoc() && printed;
}

bool DdiDc::Reset(DRIVER_DEVMODE settings)
{
    auto next = Enable(settings);
    // The driver carries its state over from the old device, which must therefore still exist. On
    // failure it stays in use.
    if (!next->Call<decltype(DrvResetPDEV)>(INDEX_DrvResetPDEV, device_->Pdev(), next->Pdev())) return false;
    device_ = std::move(next);
    // An open document has to be started again on the new device, this time without a name.
    return !inDocument_ || StartDoc(nullptr);
}

int DdiDc::Escape(int code, ByteSpan input, std::span<uint8_t> output)
{
    return device_->Call<decltype(DrvEscape)>(INDEX_DrvEscape, Surface(), code, input.size(),
                                              const_cast<uint8_t*>(input.data()), output.size(), output.data());
}

DRIVER_DEVMODE DdiDc::Settings()
{
    DRIVER_DEVMODE settings{};
    Escape(Raw(DriverEscape::GetDevmode), {}, {reinterpret_cast<uint8_t*>(&settings), sizeof settings});
    return settings;
}

} // namespace kt::test
