// The printer DC: it leads from an application's calls to the driver's two libraries, in the order Windows keeps.
#pragma once

#include "host/dc/canvas.h"
#include "host/dc/metafile.h"
#include "host/dc/spool_job.h"

namespace kt::host {

/// Lets hosted modules make printer DCs and draw on them with GDI's own functions.
void RedirectPrinterCalls();

/// Several can be at work at once: the player opens one while the application's is ending its document.
/// Whatever fails throws `Error`.
class PrinterDc : Pinned {
public:
    /// CreateDC. `devmode` may be null, and may be any driver's.
    PrinterDc(std::wstring printerName, const DEVMODEW* devmode);

    /// DeleteDC. A document that is still open is aborted.
    ~PrinterDc();

    /// Null for any other DC.
    static PrinterDc* From(HDC dc);

    /// For hosted modules. The host's own GDI calls are not redirected: it draws with `Play` and `Draw`.
    HDC Handle() const { return canvas_.Dc(); }

    Canvas& PageCanvas() { return canvas_; }
    Device& CurrentDevice() const { return *device_; }

    /// GetDeviceCaps.
    int Capability(int index) const;
    SIZE PrintableSize() const { return {Capability(HORZRES), Capability(VERTRES)}; }

    /// What of the printable area reaches the paper. The driver's surface may end short of it, in whole words of
    /// pixels; how far a page of bands goes down is the driver's own affair, so it counts as the printable height.
    SIZE PageSize() const;

    /// StartDoc; answers the id of the job.
    DWORD BeginDocument(const std::wstring& title, const std::wstring& outputFile = {});
    void BeginPage();
    void FinishPage();
    void FinishDocument();
    void AbortDocument();

    /// ResetDC, between pages.
    void Reset(const DEVMODEW& devmode);

    /// ExtEscape.
    int Escape(int code, ByteSpan input = {}, std::span<uint8_t> output = {});

    /// PlayEnhMetaFile.
    void Play(HENHMETAFILE metafile, const RECT& area);

    /// Plays `metafile` as large as the page takes it, in proportion and centred.
    void PlayFitted(HENHMETAFILE metafile);

    /// `draw` draws in pixels of the printable area.
    void Draw(const DrawFunction& draw);

    /// Runs a drawing call on behalf of a caller that may ignore its result. If it throws, the page fails.
    bool Attempt(const std::function<bool()>& call) noexcept;

private:
    int Raise(int event, void* input = nullptr, ULONG inputSize = 0, void* output = nullptr, ULONG outputSize = 0);
    std::unique_ptr<Device> Enable(DEVMODEW* devmode) const;
    void DestroyFont(Font& font) const;

    std::wstring printerName_;
    PrinterHandle printer_;
    Library interface_;
    std::shared_ptr<Driver> driver_;
    std::unique_ptr<Device> device_;
    FontCache fonts_{[this](Font& font) { DestroyFont(font); }};
    Canvas canvas_{fonts_};
    std::optional<SpoolJob> job_;
    bool pageOpen_ = false;
    size_t pagesFinished_ = 0;   ///< Of the open document.
    std::exception_ptr failure_; ///< Of a drawing call on the open page.
};

} // namespace kt::host
