// GDI's functions as hosted modules get them. On a printer DC they lead to `PrinterDc`, on any other to GDI. What only
// changes a DC's state needs no redirection, since the printer DC's handle is that of a real one.
#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/base/guard.h"
#include "common/base/strings.h"
#include "common/system/spooler.h"
#include "host/dc/despoolers.h"
#include "host/dc/printer_dc.h"
#include "host/dc/records.h"
#include "host/system/redirect.h"

namespace kt::host {
namespace {

// Left undefined, so that a function which does not take an HDC first fails to compile. The
// specialization splits the type of `Real` into result and arguments, which gives `Call` the same
// signature and calling convention.
template <auto Real, auto Handler>
struct Routed;

template <class Result, class... Arguments, Result(WINAPI* Real)(HDC, Arguments...), auto Handler>
struct Routed<Real, Handler> {
    static Result WINAPI Call(HDC dc, Arguments... arguments)
    {
        // Looked up anew on each call, because the same stub serves printer DCs and all others.
        // For the others `Real` gets its arguments untouched.
        PrinterDc* printer = PrinterDc::From(dc);
        if (!printer) return Real(dc, arguments...);
        return Guarded(Result(), [&]() -> Result { return Handler(*printer, Real, arguments...); });
    }
};

/// For a printer DC, calls `Handler(printerDc, real, arguments...)`. If that throws, the call answers 0.
template <auto* Real, auto Handler>
void Route(const char* name)
{
    RedirectForGood(name, Routed<Real, Handler>::Call);
}

// Builds the wide form piece by piece: device name, the fields between the names, form name, then
// the rest with the driver's private data. Null gives empty bytes, which `AsDevmode` turns back
// into null.
Bytes WideDevmode(const DEVMODEA* ansi)
{
    if (!ansi) return {};
    // The two forms differ only in their two names.
    constexpr size_t kNameSize = CCHDEVICENAME;
    ByteReader source(ansi, ansi->dmSize + ansi->dmDriverExtra);
    ByteWriter wide;
    const auto convertName = [&] {
        wchar_t name[kNameSize];
        SetField(name, ToWide(source.Text(kNameSize)));
        wide.Write(name);
    };
    convertName();
    // A DEVMODE of an older, shorter form can end before the form name. It then has one name to
    // convert, and its other fields are copied as they are.
    if (ansi->dmSize >= offsetof(DEVMODEA, dmFormName) + kNameSize) {
        // The reader already stands behind the device name, so that name's length comes off the
        // offset.
        wide.Append(source.Span(offsetof(DEVMODEA, dmFormName) - kNameSize));
        convertName();
    }
    wide.Append(source.Rest());
    // Each name grows by 32 bytes, so a `dmSize` of 156 becomes 220. The private data must begin
    // exactly at `dmSize`, and its own length does not change.
    wide.Patch(offsetof(DEVMODEW, dmSize), WORD(wide.Size() - ansi->dmDriverExtra));
    return wide.Release();
}

// The pointer leads into `bytes` and is good only as long as they are.
const DEVMODEW* AsDevmode(const Bytes& bytes)
{
    return bytes.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(bytes.data());
}

/// The caller owns the DC until it calls DeleteDC.
HDC WINAPI HostedCreateDcW(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const DEVMODEW* devmode)
{
    // A device that does not open as a printer, such as a display, is left to GDI.
    if (!device || !OpenPrinterNamed(device)) return CreateDCW(driver, device, port, devmode);
    // The constructor enters the object under its handle. From then on the handle is what leads
    // back to it, until `kDelete` destroys it.
    return Guarded(nullptr, [&] { return (new PrinterDc(device, devmode))->Handle(); });
}

HDC WINAPI HostedCreateDcA(LPCSTR driver, LPCSTR device, LPCSTR port, const DEVMODEA* devmode)
{
    if (!device || !OpenPrinterNamed(ToWide(device))) return CreateDCA(driver, device, port, devmode);
    // The temporaries live until the call returns. Driver and port are dropped, since a
    // `PrinterDc` is made from the device name and the DEVMODE alone.
    return HostedCreateDcW(nullptr, ToWide(device).c_str(), nullptr, AsDevmode(WideDevmode(devmode)));
}

// The destructor aborts an open document and takes the handle out of the table, so `dc` must not
// be touched afterwards.
constexpr auto kDelete = [](PrinterDc& dc, auto) {
    delete &dc;
    return TRUE;
};

// Without a DEVMODE nothing is reset and the answer is null. If `Reset` throws, `Routed` answers
// null as well.
constexpr auto kResetW = [](PrinterDc& dc, auto, const DEVMODEW* devmode) {
    if (devmode) dc.Reset(*devmode);
    return devmode ? dc.Handle() : nullptr;
};

constexpr auto kResetA = [](PrinterDc& dc, auto real, const DEVMODEA* devmode) {
    return kResetW(dc, real, AsDevmode(WideDevmode(devmode)));
};

// This overload and the next let one handler serve both the wide and the ANSI form of a function.
std::wstring Wide(const wchar_t* text, size_t length)
{
    return {text, length};
}

std::wstring Wide(const char* text, size_t length)
{
    return ToWide({text, length});
}

// The inner guard is there for its value: a failure must answer SP_ERROR, where the one in
// `Routed` would answer 0. A null output name becomes an empty one, which `BeginDocument` takes
// for no file.
constexpr auto kStartDoc = [](PrinterDc& dc, auto, const auto* document) {
    const auto title = TextOrEmpty(document->lpszDocName), output = TextOrEmpty(document->lpszOutput);
    return Guarded(SP_ERROR, [&] {
        return int(dc.BeginDocument(Wide(title.data(), title.size()), Wide(output.data(), output.size())));
    });
};

// Makes a handler from a member function without arguments. Success answers 1, and an exception
// answers SP_ERROR rather than 0.
template <void (PrinterDc::*Step)()>
constexpr auto kStep = [](PrinterDc& dc, auto) {
    return Guarded(SP_ERROR, [&] {
        (dc.*Step)();
        return 1;
    });
};

// A null buffer counts as empty, whatever size the caller gives for it.
constexpr auto kEscape = [](PrinterDc& dc, auto, int code, int inSize, LPCSTR in, int outSize, LPSTR out) {
    return dc.Escape(code, {reinterpret_cast<const uint8_t*>(in), size_t(in ? inSize : 0)},
                     {reinterpret_cast<uint8_t*>(out), size_t(out ? outSize : 0)});
};

constexpr auto kCapability = [](PrinterDc& dc, auto, int index) { return dc.Capability(index); };

// The canvas keeps a flag beside GDI's own path, because `kTextOut` must know where text belongs.
// AbortPath clears it just as EndPath does.
template <bool Open>
constexpr auto kBracket = [](PrinterDc& dc, auto real) {
    dc.PageCanvas().SetPathOpen(Open);
    return real(dc.Handle());
};

template <Ink Kind>
constexpr auto kPath = [](PrinterDc& dc, auto) { return dc.Attempt([&] { return dc.PageCanvas().DrawPath(Kind); }); };

// The canvas chooses the DC on which `real` runs, so the call is handed over as a function of its
// target. `FromBox` marks figures given by a bounding box, which are outlined in logical space
// when the DC is in the advanced graphics mode.
template <Ink Kind, bool FromBox = false>
constexpr auto kShape = [](PrinterDc& dc, auto real, auto... arguments) {
    const bool inLogicalSpace = FromBox && GetGraphicsMode(dc.Handle()) == GM_ADVANCED;
    return dc.Attempt([&] {
        return dc.PageCanvas().DrawShape(
            Kind, [&](HDC target) { return real(target, arguments...); },
            inLogicalSpace ? Outlining::InLogicalSpace : Outlining::OnPage);
    });
};

constexpr auto kTextOut = [](PrinterDc& dc, auto real, int x, int y, const auto* text, int length) -> BOOL {
    // Inside a path bracket GDI has to add the outlines of the glyphs to its path, so nothing is
    // written on the page.
    if (dc.PageCanvas().IsPathOpen()) return real(dc.Handle(), x, y, text, length);
    return dc.Attempt([&] {
        dc.PageCanvas().Write(
            {.reference = {x, y}, .text = Wide(text, length), .upright = GetGraphicsMode(dc.Handle()) != GM_ADVANCED});
        return true;
    });
};

constexpr auto kPlayRecord = [](PrinterDc& dc, auto, HANDLETABLE* handles, const ENHMETARECORD* record, UINT count) {
    return dc.Attempt([&] {
        PlayRecord(dc.PageCanvas(), *record, {handles->objectHandle, count});
        return true;
    });
};

constexpr auto kPlay = [](PrinterDc& dc, auto, HENHMETAFILE metafile, const RECT* area) {
    return dc.Attempt([&] {
        dc.Play(metafile, *area);
        return true;
    });
};

/// GDI writes a blit down as a record, with the source's pixels in it, and that record is played.
constexpr auto kBlit = [](PrinterDc& dc, auto real, auto... arguments) {
    decltype(real(nullptr, arguments...)) result = 0;
    const bool played = dc.Attempt([&] {
        const auto call = [&](HDC recorder) { result = real(recorder, arguments...); };
        const Bytes metafile = MetafileBytes(RecordMetafile({1, 1}, call).get());
        // A metafile begins with its header record, whose size leads to the record of the blit.
        const size_t headerSize = ByteReader(metafile).Read<EMR>().nSize;
        const auto& record = reinterpret_cast<const ENHMETARECORD&>(metafile[headerSize]);
        // A call that recorded nothing leaves the end record in second place. Nothing is drawn
        // then, and the result of `real` stands.
        if (record.iType != EMR_EOF) PlayRecord(dc.PageCanvas(), record, {});
        return true;
    });
    // A blit that was recorded but could not be played still answers 0.
    return played ? result : 0;
};

/// Wine does not halftone into a bitmap of one bit. A picture therefore stays in colour until it is blitted to the
/// page.
constexpr auto kCompatibleBitmap = [](PrinterDc&, auto, int width, int height) {
    // The bitmap passes to the caller, who deletes it as one of GDI's.
    return DibSection({width, height}, BMF_24BPP).handle.release();
};

void RedirectDocumentCalls()
{
    // These two make a DC instead of taking one, so there is no handle for `Route` to look up.
    RedirectForGood("CreateDCW", HostedCreateDcW);
    RedirectForGood("CreateDCA", HostedCreateDcA);
    Route<DeleteDC, kDelete>("DeleteDC");
    Route<ResetDCW, kResetW>("ResetDCW");
    Route<ResetDCA, kResetA>("ResetDCA");
    Route<StartDocW, kStartDoc>("StartDocW");
    Route<StartDocA, kStartDoc>("StartDocA");
    Route<StartPage, kStep<&PrinterDc::BeginPage>>("StartPage");
    Route<EndPage, kStep<&PrinterDc::FinishPage>>("EndPage");
    Route<EndDoc, kStep<&PrinterDc::FinishDocument>>("EndDoc");
    Route<AbortDoc, kStep<&PrinterDc::AbortDocument>>("AbortDoc");
    Route<ExtEscape, kEscape>("ExtEscape");
    Route<GetDeviceCaps, kCapability>("GetDeviceCaps");
}

/// As many as the driver's modules use. Metafiles, with all else that GDI can draw, go through the last two.
void RedirectDrawingCalls()
{
    Route<BeginPath, kBracket<true>>("BeginPath");
    Route<EndPath, kBracket<false>>("EndPath");
    Route<AbortPath, kBracket<false>>("AbortPath");
    Route<StrokePath, kPath<Ink::Stroke>>("StrokePath");
    Route<FillPath, kPath<Ink::Fill>>("FillPath");
    Route<StrokeAndFillPath, kPath<Ink::Both>>("StrokeAndFillPath");
    Route<LineTo, kShape<Ink::Stroke>>("LineTo");
    Route<Polyline, kShape<Ink::Stroke>>("Polyline");
    Route<PolyBezier, kShape<Ink::Stroke>>("PolyBezier");
    Route<Polygon, kShape<Ink::Both>>("Polygon");
    Route<Rectangle, kShape<Ink::Both, true>>("Rectangle");
    Route<Ellipse, kShape<Ink::Both, true>>("Ellipse");
    Route<TextOutW, kTextOut>("TextOutW");
    Route<TextOutA, kTextOut>("TextOutA");
    Route<CreateCompatibleBitmap, kCompatibleBitmap>("CreateCompatibleBitmap");
    Route<PatBlt, kBlit>("PatBlt");
    Route<BitBlt, kBlit>("BitBlt");
    Route<StretchBlt, kBlit>("StretchBlt");
    Route<PlayEnhMetaFileRecord, kPlayRecord>("PlayEnhMetaFileRecord");
    Route<PlayEnhMetaFile, kPlay>("PlayEnhMetaFile");
}

} // namespace

// The constructor of `PrinterDc` runs this each time, before it loads the driver's two libraries.
void RedirectPrinterCalls()
{
    RedirectDocumentCalls();
    RedirectDrawingCalls();
    RedirectJobQueries();
    HostDespoolers();
}

} // namespace kt::host
