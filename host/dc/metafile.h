// Metafiles: from a file, and from a function that draws.
#pragma once

#include "common/base/bytes.h"
#include "common/system/handles.h"

#include <functional>
#include <string>

namespace kt::host {

using DrawFunction = std::function<void(HDC)>;

/// Checks that the records fill the file and that it has a picture's frame. Throws `Error`.
OwnedMetafile MetafileFrom(ByteSpan file);

/// What `draw` draws. Its frame is exactly `size` logical units, so that it plays into as many pixels unscaled.
/// Wine cannot record the dashes of a PS_USERSTYLE pen, and needs biClrUsed in a DIB that has a colour table.
OwnedMetafile RecordMetafile(SIZE size, const DrawFunction& draw);

Bytes MetafileBytes(HENHMETAFILE metafile);

/// The largest rectangle in the proportions of the metafile's frame that fits into `page`, centred there.
RECT FitToPage(HENHMETAFILE metafile, SIZE page);

} // namespace kt::host
