// A job as the NT spooler records it.
#pragma once

#include "common/base/byte_writer.h"
#include "common/settings/devmode_copy.h"
#include "common/system/files.h"
#include "player/readers/spool_job_reader.h"
#include "tests/player/recorded_job.h"

namespace kt::test {

/// The two files of a spooler's job of three pages, of which the last two are 4-up.
struct SpoolerFiles {
    explicit SpoolerFiles(player::SystemKind system) : fields(system == player::SystemKind::Nt4 ? 20 : 24)
    {
        ByteWriter head;
        head.Zeros(100).WriteArray(L"Owner").WriteArray(L"Printer").Write(ConvertDevmodeAToW(LetterPage()));
        // The offsets follow from the strings, terminators included: "Owner" takes 6 * 2 = 12
        // bytes from 100, "Printer" 8 * 2 = 16 bytes from 112, and the settings start at 128.
        head.Patch(fields, 100);
        head.Patch(fields + 12, 112);
        head.Patch(fields + 20, 128);
        head.Patch(fields + 64, 3);
        shadow = head.Release();

        ByteWriter file;
        const auto add = [&](uint32_t type, ByteSpan data) { file.U32(type).U32(data.size()).Append(data); };
        // The header is four numbers, 16 bytes, and a text of six characters, 12 bytes. So the
        // text starts at 16 and the first record at 28.
        file.U32(0x10000).U32(28).U32(16).U32(0).WriteArray(L"Memo\0");
        for (int page = 1; page <= 4; ++page) {
            // Settings come ahead of the page from which they hold, so page 1 keeps those in the
            // shadow file.
            if (page == 2) add(3, BytesOf(ConvertDevmodeAToW(NupPage(4))));
            add(2, TextBytes("font"));
            add(system == player::SystemKind::Nt4 ? 1 : 12, RecordPage(FloodedPage(page)));
            add(13 + page % 2, Bytes(8));
        }
        spool = file.Release();
    }

    // Pass the system that the constructor was given, since the field offsets and the record types
    // depend on it. Both files are written before the reader is created.
    std::unique_ptr<player::CSpoolJobReader> Reader(const JobOnDisk& job, player::SystemKind system) const
    {
        ReplaceWholeFile(job.files.ShadowCopyPath(), shadow);
        ReplaceWholeFile(job.files.SpoolCopyPath(), spool);
        const auto flags = system == player::SystemKind::Nt4 ? DespoolFlags::DriverFormat : DespoolFlags::Always;
        return player::CreateSpoolJobReader(system, {JobOnDisk::kNumber, flags}, job.spoolFolder);
    }

    size_t fields;
    Bytes shadow;
    Bytes spool;
};

} // namespace kt::test
