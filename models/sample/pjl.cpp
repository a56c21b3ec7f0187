// The sample model's PJL header and trailer.
#include "models/sample/topics.h"

namespace kt::models {
namespace {

/// The formats are the variants 0, 1 and so on.
PjlLine Line(PjlItem item, std::initializer_list<const char*> formats)
{
    PjlLine line{.id = item};
    for (const char* text : formats)
        line.variants.push_back({uint32_t(line.variants.size()), text});
    return line;
}

PjlLine Fitted(PjlItem item, const char* text, uint32_t length, PjlFit fit = PjlFit::None)
{
    return {.id = item, .variants = {{0, text}}, .fit = PjlFit::LimitLength | fit, .fitLength = length};
}

} // namespace

// The box name, its password and the department code are not listed, so they go out as device commands.
void AddPjl(Model& model)
{
    using enum PjlItem;
    model.pjl = {.flags = PjlFlags::CrLf};
    model.pjl->rows = {
        Line(Product, {R"(COMMENT Printer="%s %s %s")"}),
        Fitted(DriverVersion, R"(COMMENT Driver="%s %s")", 32),
        Fitted(DocumentName, R"(JOB NAME="%s")", 80, PjlFit::KeepTail),
        Line(Time, {R"(SET TIMESTAMP="%04d-%02d-%02d %02d:%02d:%02d")"}),
        Fitted(Owner, R"(SET OWNER="%s")", 32),
        Fitted(Machine, R"(SET HOSTNAME="%s")", 32),
        Line(HostAddress, {R"(SET HOSTADDRESS="%d.%d.%d.%d")"}),
        Line(JobType, {"SET HOLD=OFF", "SET HOLD=PROOF", "SET HOLD=STORE", "SET HOLD=PRIVATE"}),
        Line(JobName, {R"(SET JOBNAME="%s")"}),
        Line(UserName, {R"(SET USERNAME="%s")"}),
        Line(PjlItem::Resolution, {"SET RESOLUTION=%d", "SET RESOLUTION=%dX%d"}),
        Line(PjlItem::Paper, {"SET PAPER=%s"}),
        Line(Orientation, {"SET ORIENTATION=PORTRAIT", "SET ORIENTATION=LANDSCAPE"}),
        Line(PjlItem::Media, {"SET MEDIATYPE=%s"}),
        Line(PjlItem::Source, {"SET MEDIASOURCE=%s"}),
        Line(Covers, {"SET COVER=FRONT", "SET COVER=BACK", "SET COVER=BOTH"}),
        Line(FrontCover, {"SET FRONTCOVER=BLANK"}),
        Line(FrontCoverSource, {"SET FRONTCOVERSOURCE=%s"}),
        Line(BackCover, {"SET BACKCOVER=BLANK"}),
        Line(BackCoverSource, {"SET BACKCOVERSOURCE=%s"}),
        Line(PjlItem::OutputBin, {"SET OUTBIN=%s"}),
        Line(Duplex, {"SET DUPLEX=%s", R"(SET DUPLEX=%s\n@PJL SET BINDING=%s)"}),
        Line(DuplexOption, {"SET DUPLEXOPTION=OFF", "SET DUPLEXOPTION=ON"}),
        Line(PjlItem::Staple, {"SET STAPLE=%s"}),
        Line(PjlItem::Punch, {"SET PUNCH=%s"}),
        Line(StaplePosition, {"SET STAPLEPOSITION=%s"}),
        Line(ChangePaperTray, {"SET TRAYSWITCH=OFF", "SET TRAYSWITCH=ON"}),
        Line(Copies, {"SET COPIES=1", "SET COPIES=%d"}),
        Line(Quantity, {"SET QTY=1", "SET QTY=%d"}),
        Line(PjlItem::ColorMode, {"SET RENDERMODE=GRAYSCALE", "SET RENDERMODE=AUTO", "SET RENDERMODE=COLOR"}),
        Line(Thinning, {"SET ECONOMODE=%s"}),
        Line(PjlItem::Mirror, {"SET MIRROR=OFF", "SET MIRROR=ON"}),
        Line(CopySetPages, {"SET PAGESPERSET=%d"}),
        Line(QualitySlider1, {"SET DENSITY=%d"}),
        Fitted(Trailer, R"(EOJ NAME="%s")", 80, PjlFit::KeepTail),
    };
}

} // namespace kt::models
