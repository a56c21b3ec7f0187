// Plays one recorded job: reads it, composes its sheets and prints them as a new job on the same printer.
#pragma once

#include "common/interfaces/despool_request.h"
#include "player/drawing/cell_painter.h"
#include "player/print_document.h"

namespace kt::player {

/// The job's files are deleted when this goes, printed or not. Whatever fails has told the user why.
class CEmfReplayJob : Pinned {
public:
    CEmfReplayJob(const DESPOOL_REQUEST& request, const MODEL_BINDING& model);
    ~CEmfReplayJob();

    bool OpenJob();

    /// True when everything was printed and every overlay was made.
    bool Print();

private:
    bool PlayGroup(const CPageGroup& group, PrintDocument& document);
    bool MakeOverlay(const CPageGroup& group);
    bool PrintSheets(const CPageGroup& group, PrintDocument& document);
    bool PrintSide(const CPageGroup& group, size_t side, PrintDocument& document);
    HENHMETAFILE PageMetafile(uint32_t jobPage);

    DESPOOL_REQUEST request_;
    MODEL_BINDING model_;
    SystemKind system_;
    std::wstring workingFolder_;
    std::wstring spoolFolder_;
    std::unique_ptr<CSpoolJobReader> reader_;
    ModelTraits traits_;
    CellPainter painter_;

    RecordedJob job_;
    CPageGroupList groups_;
    bool overlayFailed_ = false;

    // Only one page is in memory at a time. It must go before the reader, which deletes its file.
    OwnedMetafile metafile_;
    uint32_t metafilePage_ = 0;
};

} // namespace kt::player
