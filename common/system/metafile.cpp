#include "common/system/metafile.h"

#include "common/base/byte_reader.h"

namespace kt {

OwnedMetafile MetafileFromBytes(ByteSpan bytes)
{
    ByteReader whole(bytes);
    // GDI keeps the metafile's own handle first in its table of objects, whether or not there is room.
    if (whole.At(offsetof(ENHMETAHEADER, nHandles)).U16() == 0) return nullptr;
    ByteReader records = whole.Take(whole.At(offsetof(ENHMETAHEADER, nBytes)).U32());
    for (EMR record{}; record.iType != EMR_EOF;) {
        record = records.Read<EMR>();
        if (record.nSize < sizeof record) return nullptr;
        records.Skip(record.nSize - sizeof record);
    }
    return OwnedMetafile(records.Ok() ? SetEnhMetaFileBits(bytes.size(), bytes.data()) : nullptr);
}

} // namespace kt
