#include "common/jobs/job_index.h"

#include "common/base/byte_writer.h"
#include "common/base/strings.h"

namespace kt {
namespace {

Bytes Terminated(std::string_view text)
{
    return ByteWriter().Append(TextBytes(CutAnsi(text, MAX_PATH - 1))).U8(0).Release();
}

Bytes Record(JobIndexTag tag, ByteSpan payload = {})
{
    return ByteWriter()
        .Write(JOB_INDEX_RECORD{tag, sizeof(JOB_INDEX_RECORD) + payload.size()})
        .Append(payload)
        .Release();
}

} // namespace

Bytes DevmodeRecord(const ANSI_DEVMODE& devmode)
{
    return Record(JobIndexTag::Devmode, BytesOf(devmode).first(sizeof(DEVMODEA) + devmode.dmDriverExtra));
}

Bytes NamesRecord(std::string_view printer, std::string_view document)
{
    const Bytes printerName = Terminated(printer);
    const Bytes documentName = Terminated(document);

    JOB_NAMES_RECORD head{{JobIndexTag::Names}};
    head.printerOffset = sizeof head;
    head.documentOffset = head.printerOffset + printerName.size();
    head.endOffset = head.documentOffset + documentName.size();
    head.size = head.endOffset + 1;
    return ByteWriter().Write(head).Append(printerName).Append(documentName).U8(0).Release();
}

Bytes PageRecords(std::string_view pagePath)
{
    ByteWriter records;
    records.Append(Record(JobIndexTag::PageFile, Terminated(pagePath)));
    return records.Append(Record(JobIndexTag::PageEnd)).Release();
}

Bytes JobEndRecord()
{
    return Record(JobIndexTag::JobEnd);
}

} // namespace kt
