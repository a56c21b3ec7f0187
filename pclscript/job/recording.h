// The recording road, as the document hooks see it: pages become metafiles, which are played back as a new job when
// the document ends.
#pragma once

namespace kt::render {

struct PDEV;

/// Opens the file of the page that `pageCount` already counts, and before the first page the job's index.
bool BeginEmfPage(PDEV& pdev);

/// Closes the current page file and enters it in the index.
bool EndEmfPage(PDEV& pdev);

/// Ends a document that has pages: discards it when it is abandoned, aborted or has a page still open, and otherwise
/// hands it to play-back. After false the user has been told, and nothing of the job is left.
bool EndRecordedDocument(PDEV& pdev, bool abandoned);

/// Moves the output of a played-back print-to-file job to where the user asked for it.
bool MoveOutputFile(PDEV& pdev);

} // namespace kt::render
