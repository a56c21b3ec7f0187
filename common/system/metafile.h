// Enhanced metafiles that come from files.
#pragma once

#include "common/base/bytes.h"
#include "common/system/handles.h"

namespace kt {

/// Empty unless the bytes are a metafile of whole records: GDI believes the sizes that it finds in one.
OwnedMetafile MetafileFromBytes(ByteSpan bytes);

} // namespace kt
