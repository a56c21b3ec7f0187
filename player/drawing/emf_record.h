// One record of a metafile that is being enumerated.
#pragma once

#include "common/base/byte_reader.h"
#include "common/system/win32.h"

#include <optional>

namespace kt::player {

struct EmfRecord {
    HDC dc;
    HANDLETABLE* objects;
    int objectCount;
    const ENHMETARECORD& head;

    DWORD Type() const { return head.iType; }
    ByteReader Reader() const { return {&head, head.nSize}; }

    /// Null when the record is too short for that.
    template <class Record>
    const Record* As() const
    {
        return head.nSize >= sizeof(Record) ? reinterpret_cast<const Record*>(&head) : nullptr;
    }

    void Play() const { PlayEnhMetaFileRecord(dc, objects, &head, objectCount); }

    /// Plays a copy after `change(Record&)` has been at it. A record that is too short is passed over.
    template <class Record, class Change>
    void PlayChanged(Change change) const
    {
        if (!As<Record>()) return;
        const ByteSpan bytes = Reader().Rest();
        Bytes copy(bytes.begin(), bytes.end());
        change(*reinterpret_cast<Record*>(copy.data()));
        PlayBytes(dc, copy);
    }

    void PlayBytes(HDC target, ByteSpan record) const
    {
        PlayEnhMetaFileRecord(target, objects, reinterpret_cast<const ENHMETARECORD*>(record.data()), objectCount);
    }
};

} // namespace kt::player
