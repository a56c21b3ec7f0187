/*
 * Takes a print job from GDI's calls to the driver. The constructor opens the printer, loads the
 * interface library and the driver, and enables a device; drawings then gather on the canvas until
 * `FinishPage` has the page printed as a whole. `Raise` tells the interface library of the steps
 * on the way, and its answer can refuse some of them. A drawing call that throws inside `Attempt`
 * leaves its exception in `failure_`, which makes the page fail when it is finished. Pages need an
 * open document, and `Reset` must come between pages.
 */
#include "host/dc/printer_dc.h"

#include "common/base/format.h"
#include "common/system/library.h"
#include "common/system/printer_ui.h"
#include "common/system/spooler.h"
#include "host/dc/records.h"
#include "host/system/console.h"
#include "host/system/error.h"
#include "host/system/install.h"

namespace kt::host {
namespace {

/// A document with more sizes of type than this has them made afresh now and then.
constexpr size_t kMostFonts = 256;

// Finds the object behind a handle. The entries own nothing: the constructor adds one as its last
// step and the destructor removes it.
std::map<HDC, PrinterDc*> printerDcs;

/// The document events write into the DEVMODE that they are given, so they get a copy.
class DevmodeCopy {
public:
    explicit DevmodeCopy(const DEVMODEW* devmode)
    {
        if (!devmode) return;
        const auto* first = reinterpret_cast<const uint8_t*>(devmode);
        bytes_.assign(first, first + devmode->dmSize + devmode->dmDriverExtra);
        // A DEVMODE may be shorter than the current structure. The extra room keeps access to the
        // later fields inside the buffer.
        bytes_.resize(bytes_.size() + sizeof(DEVMODEW));
    }

    DEVMODEW* get() { return bytes_.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(bytes_.data()); }

private:
    Bytes bytes_;
};

/// "a, b and c".
std::string Listed(const std::vector<std::string>& items)
{
    std::string list;
    for (size_t index = 0; index < items.size(); ++index)
        list += (index == 0 ? "" : index + 1 == items.size() ? " and " : ", ") + items[index];
    return list;
}

/// GDIINFO gives a size in millimetres, or as a negative number in micrometres.
int Millimetres(ULONG size)
{
    // Rounds to the nearest: -215900 micrometres give 216400 / 1000 = 216, while a plain 210 stays
    // 210.
    return LONG(size) < 0 ? (500 - LONG(size)) / 1000 : size;
}

} // namespace

PrinterDc::PrinterDc(std::wstring printerName, const DEVMODEW* devmode)
    : printerName_(std::move(printerName)), printer_(OpenPrinterNamed(printerName_))
{
    const auto files = printer_ ? GetDriverInfo<DRIVER_INFO_2W>(printer_.get()) : nullptr;
    if (!files) throw SystemError("cannot open the printer " + ToUtf8(printerName_));
    // Comes before the two libraries are loaded.
    RedirectPrinterCalls();
    interface_ = LoadInterfaceLibrary(printer_.get());

    DevmodeCopy given(devmode);
    DEVMODEW* revised = nullptr;
    DOCEVENT_CREATEDCPRE request = {nullptr, printerName_.data(), given.get(), FALSE};
    // Only an outright failure stops here. A library without a handler answers
    // DOCUMENTEVENT_UNSUPPORTED, which lets the DC be made.
    if (Raise(DOCUMENTEVENT_CREATEDCPRE, &request, sizeof request, &revised, sizeof revised) == DOCUMENTEVENT_FAILURE)
        throw Error("the driver refuses to print");
    // The library may have allocated `revised` and frees it on this event. It is therefore raised
    // at the end of the constructor, after `Enable` has used the DEVMODE, and also when a step in
    // between throws.
    const ScopeExit created([&] { Raise(DOCUMENTEVENT_CREATEDCPOST, &revised, sizeof revised); });

    driver_ = Driver::Load(files->pDriverPath);
    device_ = Enable(revised ? revised : given.get());
    canvas_.FitTo(*device_);
    // Last, so that a constructor that throws leaves no entry behind.
    printerDcs[Handle()] = this;
}

PrinterDc::~PrinterDc()
{
    // The driver must end the document while the device still exists. Afterwards the members go in
    // reverse order of declaration, so `fonts_` goes before the device that `DestroyFont` calls.
    AbortDocument();
    Raise(DOCUMENTEVENT_DELETEDC);
    printerDcs.erase(Handle());
}

PrinterDc* PrinterDc::From(HDC dc)
{
    const auto found = printerDcs.find(dc);
    return found == printerDcs.end() ? nullptr : found->second;
}

int PrinterDc::Raise(int event, void* input, ULONG inputSize, void* output, ULONG outputSize)
{
    auto* handler =
        FindExport<int WINAPI(HANDLE, HDC, int, ULONG, void*, ULONG, void*)>(interface_, "DrvDocumentEvent");
    if (!handler) return DOCUMENTEVENT_UNSUPPORTED;
    // The first event comes before there is a device, and is raised without a DC.
    return handler(printer_.get(), device_ ? Handle() : nullptr, event, inputSize, input, outputSize, output);
}

std::unique_ptr<Device> PrinterDc::Enable(DEVMODEW* devmode) const
{
    return std::make_unique<Device>(driver_, printer_.get(), printerName_, devmode);
}

void PrinterDc::DestroyFont(Font& font) const
{
    device_->Call<decltype(DrvDestroyFont)>(INDEX_DrvDestroyFont, &font);
}

// Answers from what the driver reports about its device. Indices without a case here are answered
// by the real DC behind the handle.
int PrinterDc::Capability(int index) const
{
    const GDIINFO& info = device_->Capabilities();
    switch (index) {
    case DRIVERVERSION: return info.ulVersion;
    case TECHNOLOGY: return info.ulTechnology;
    case HORZSIZE: return Millimetres(info.ulHorzSize);
    case VERTSIZE: return Millimetres(info.ulVertSize);
    case HORZRES:
    case DESKTOPHORZRES: return info.ulHorzRes;
    case VERTRES:
    case DESKTOPVERTRES: return info.ulVertRes;
    case BITSPIXEL: return info.cBitsPixel;
    case PLANES: return info.cPlanes;
    case NUMCOLORS: return info.ulNumColors;
    case ASPECTX: return info.ulAspectX;
    case ASPECTY: return info.ulAspectY;
    case ASPECTXY: return info.ulAspectXY;
    case LOGPIXELSX: return info.ulLogPixelsX;
    case LOGPIXELSY: return info.ulLogPixelsY;
    case PHYSICALWIDTH: return info.szlPhysSize.cx;
    case PHYSICALHEIGHT: return info.szlPhysSize.cy;
    case PHYSICALOFFSETX: return info.ptlPhysOffset.x;
    case PHYSICALOFFSETY: return info.ptlPhysOffset.y;
    default: return GetDeviceCaps(Handle(), index);
    }
}

DWORD PrinterDc::BeginDocument(const std::wstring& title, const std::wstring& outputFile)
{
    if (job_) throw Error("a document is open already");
    DOCINFOW document = {sizeof document, title.c_str(), outputFile.empty() ? nullptr : outputFile.c_str()};
    DOCINFOW* request = &document;
    if (Raise(DOCUMENTEVENT_STARTDOCPRE, &request, sizeof request) == DOCUMENTEVENT_FAILURE)
        throw Error("the driver refuses the document");

    // The spooler's job comes first, because the driver is given its id.
    DWORD id = job_.emplace(printer_.get(), title, outputFile).Id();
    pagesFinished_ = 0;
    // `AbortDocument` leaves this set.
    device_->cancelled = false;
    // The driver takes a title that it could write to, so it gets a copy that lasts for the call.
    if (!device_->Call<decltype(DrvStartDoc)>(INDEX_DrvStartDoc, &device_->Target(), std::wstring(title).data(), id)) {
        // The driver has not started, so there is no DrvEndDoc to call and the job is simply
        // dropped. After the next event it has started, and a refusal needs the full
        // `AbortDocument`.
        job_.reset();
        throw Error("the driver cannot start the document");
    }
    if (Raise(DOCUMENTEVENT_STARTDOCPOST, &id, sizeof id) == DOCUMENTEVENT_FAILURE) {
        AbortDocument();
        throw Error("the driver refuses the document");
    }
    return id;
}

void PrinterDc::BeginPage()
{
    // A second StartPage on the same page does nothing and succeeds.
    if (pageOpen_) return;
    if (!job_) throw Error("no document is open");
    if (Raise(DOCUMENTEVENT_STARTPAGE) == DOCUMENTEVENT_FAILURE || !StartPagePrinter(printer_.get()) ||
        !device_->Call<decltype(DrvStartPage)>(INDEX_DrvStartPage, &device_->Target()))
        throw Error("the driver cannot start a page");
    pageOpen_ = true;
}

void PrinterDc::FinishPage()
{
    // Cleared before anything can throw, so a page that fails is closed all the same.
    if (!std::exchange(pageOpen_, false)) throw Error("no page is open");
    // Taken even if the page is going to fail, or its drawings would turn up on the next one.
    const Page page = canvas_.TakePage();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    Raise(DOCUMENTEVENT_ENDPAGE);
    if (!page.Print(*device_)) throw Error("the driver cannot print a page");
    EndPagePrinter(printer_.get());
    // Counted before the message, so that pages are numbered from 1.
    ++pagesFinished_;
    if (!page.leftOut.empty())
        PrintProblem(
            Format("page %u goes without %s, which this printer does not take", pagesFinished_, Listed(page.leftOut)));
    if (fonts_.Size() > kMostFonts) fonts_.Clear();
}

void PrinterDc::FinishDocument()
{
    if (!job_) throw Error("no document is open");
    // If the page fails, this throws before the driver hears of the end. The document stays open
    // and can still be aborted.
    if (pageOpen_) FinishPage();
    Raise(DOCUMENTEVENT_ENDDOCPRE);
    {
        // The job closes whether or not the driver succeeds, and before the last event is raised.
        // `Finish` is reached only when the driver has ended the document.
        const ScopeExit closed([this] { job_.reset(); });
        if (!device_->Call<decltype(DrvEndDoc)>(INDEX_DrvEndDoc, &device_->Target(), 0))
            throw Error("the driver cannot finish the document");
        job_->Finish();
    }
    Raise(DOCUMENTEVENT_ENDDOCPOST);
}

void PrinterDc::AbortDocument()
{
    // The destructor calls this without asking whether a document is open.
    if (!job_) return;
    Raise(DOCUMENTEVENT_ABORTDOC);
    device_->cancelled = true;
    device_->Call<decltype(DrvEndDoc)>(INDEX_DrvEndDoc, &device_->Target(), ED_ABORTDOC);
    job_.reset();
    // The drawings, the open page and a kept failure all belong to the aborted document and must
    // not reach the next.
    canvas_.TakePage();
    pageOpen_ = false;
    failure_ = nullptr;
}

void PrinterDc::Reset(const DEVMODEW& devmode)
{
    if (pageOpen_) throw Error("the settings cannot change inside a page");
    DevmodeCopy copy(&devmode);
    DEVMODEW *given = copy.get(), *revised = nullptr;
    if (Raise(DOCUMENTEVENT_RESETDCPRE, &given, sizeof given, &revised, sizeof revised) == DOCUMENTEVENT_FAILURE)
        throw Error("the driver refuses the new settings");
    const ScopeExit reset([&] { Raise(DOCUMENTEVENT_RESETDCPOST, &revised, sizeof revised); });

    // The old device stays alive beside the new one, since DrvResetPDEV is given both. It is
    // replaced only after the driver agrees, so a refusal leaves the DC with its former settings.
    std::unique_ptr<Device> next = Enable(revised ? revised : given);
    if (!next->Call<decltype(DrvResetPDEV)>(INDEX_DrvResetPDEV, device_->Pdev(), next->Pdev()))
        throw Error("the driver cannot change the settings");
    device_ = std::move(next);
    canvas_.FitTo(*device_);
    // The new device has not seen the open document. It is started without a title or an id, as
    // the job itself goes on.
    if (job_ && !device_->Call<decltype(DrvStartDoc)>(INDEX_DrvStartDoc, &device_->Target(), nullptr, 0))
        throw Error("the driver cannot go on with the document");
}

int PrinterDc::Escape(int code, ByteSpan input, std::span<uint8_t> output)
{
    auto* in = const_cast<uint8_t*>(input.data());
    DOCEVENT_ESCAPE request = {code, int(input.size()), in};
    // The interface library hears of the escape first. Its answer is not used: the result is the
    // driver's.
    Raise(DOCUMENTEVENT_ESCAPE, &request, sizeof request, output.data(), output.size());
    return device_->Call<decltype(DrvEscape)>(INDEX_DrvEscape, &device_->Target(), code, input.size(), in,
                                              output.size(), output.data());
}

void PrinterDc::Play(HENHMETAFILE metafile, const RECT& area)
{
    PlayMetafile(canvas_, metafile, area);
}

SIZE PrinterDc::PageSize() const
{
    const SIZE printable = PrintableSize();
    const Surface& surface = device_->Target();
    // With a printable width of 4961 and a surface 4960 wide, the page is 4960 wide.
    return {std::min(printable.cx, surface.sizlBitmap.cx),
            surface.banded ? printable.cy : std::min(printable.cy, surface.sizlBitmap.cy)};
}

void PrinterDc::PlayFitted(HENHMETAFILE metafile)
{
    Play(metafile, FitToPage(metafile, PageSize()));
}

void PrinterDc::Draw(const DrawFunction& draw)
{
    const SIZE size = PrintableSize();
    // Recorded and played at the same size, so one pixel of `draw` is one pixel of the printable
    // area.
    Play(RecordMetafile(size, draw).get(), {0, 0, size.cx, size.cy});
}

bool PrinterDc::Attempt(const std::function<bool()>& call) noexcept
{
    try {
        return call();
    } catch (...) {
        // The first exception is kept, as later ones may merely follow from it. It stays until
        // `FinishPage` throws it again or `AbortDocument` drops it.
        if (!failure_) failure_ = std::current_exception();
        return false;
    }
}

} // namespace kt::host
