// The index of a recorded job. After its head come the job's DEVMODE and its names; then, for each page, a DEVMODE if
// the settings have changed, the path of the page's metafile and a page end; last comes the job end.
#pragma once

#include "common/base/bytes.h"
#include "common/settings/devmode.h"

namespace kt {

struct JOB_INDEX_HEAD {
    uint32_t pageCount; ///< 0 until the job is complete.
    uint32_t reserved;
};

enum class JobIndexTag : uint32_t {
    Devmode = 0x02000005,
    Names = FourCc("STD\2"),
    PageStart = FourCc("STP\2"), ///< Only the Windows 9x spooler writes these.
    PageFile = FourCc("FTM\2"),
    PageEnd = FourCc("ENP\2"),
    JobEnd = FourCc("END\2"),
};

struct JOB_INDEX_RECORD {
    JobIndexTag tag;
    uint32_t size; ///< Of the whole record, this head included.
};

/// The two names follow it, each with its terminator. Offsets count from the start of the record.
struct JOB_NAMES_RECORD : JOB_INDEX_RECORD {
    uint32_t printerOffset;
    uint32_t documentOffset;
    uint32_t endOffset;
};
static_assert(sizeof(JOB_INDEX_HEAD) == 8 && sizeof(JOB_INDEX_RECORD) == 8 && sizeof(JOB_NAMES_RECORD) == 20);

// The bytes of the records. Names and paths are ANSI, and cut to MAX_PATH with their terminator.

Bytes DevmodeRecord(const ANSI_DEVMODE& devmode);
Bytes NamesRecord(std::string_view printer, std::string_view document);

/// A page's file and its end.
Bytes PageRecords(std::string_view pagePath);
Bytes JobEndRecord();

} // namespace kt
