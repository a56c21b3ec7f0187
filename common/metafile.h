// Enhanced metafiles that come from files.
#pragma once

#include "common/bytes.h"
#include "common/handles.h"

namespace kt {

/// Empty unless the bytes are a metafile of whole records: GDI believes the sizes that it finds in one.
OwnedMetafile MetafileFromBytes(ByteSpan bytes);

} // namespace kt
