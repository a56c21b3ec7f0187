// Plays metafile records on a canvas. GDI plays those that change the DC's state; those that draw are read here.
#pragma once

#include "host/dc/canvas.h"

namespace kt::host {

/// In place of PlayEnhMetaFileRecord. `handles` may be empty for a record that draws a picture. Throws `Error` when
/// the record is damaged.
void PlayRecord(Canvas& canvas, const ENHMETARECORD& record, std::span<HGDIOBJ> handles);

/// In place of PlayEnhMetaFile. Throws `Error` at the first damaged record.
void PlayMetafile(Canvas& canvas, HENHMETAFILE metafile, const RECT& area);

} // namespace kt::host
