// The engine's pens and brushes as objects of a recorded page. Each drawing leaves the page's objects and colours as
// it found them, so that it depends on nothing before it.
#pragma once

#include "pclscript/job/recording/page_writer.h"
#include "pclscript/render/pdev.h"

#include <optional>

namespace kt::render {

/// Selects an object that has just been created, and deletes it when the scope is left.
class ScopedObject : Pinned {
public:
    ScopedObject(EmfPageWriter& page, ObjectKind kind, ObjectId object)
        : page_(page), kind_(kind), object_(object), previous_(page.Select(kind, object))
    {}

    ~ScopedObject()
    {
        page_.Select(kind_, previous_);
        page_.Delete(object_);
    }

private:
    EmfPageWriter& page_;
    ObjectKind kind_;
    ObjectId object_, previous_;
};

class ScopedSetting : Pinned {
public:
    ScopedSetting(EmfPageWriter& page, DcSetting setting, DWORD value)
        : page_(page), setting_(setting), previous_(page.Set(setting, value))
    {}

    ~ScopedSetting() { page_.Set(setting_, previous_); }

private:
    EmfPageWriter& page_;
    DcSetting setting_;
    DWORD previous_;
};

/// GDI takes the colours of a two-colour pattern or image from the DC.
struct TwoColors {
    COLORREF background, foreground;
};

/// Sets the two colours, if there are any. A transparent background is white.
class ScopedColors : Pinned {
public:
    ScopedColors(EmfPageWriter& page, std::optional<TwoColors> colors, bool transparent);

private:
    std::optional<ScopedSetting> background_, foreground_;
};

struct RecordedBrush {
    ObjectId id;
    std::optional<TwoColors> colors;
};

/// A brush with the colours that belong to it.
class ScopedBrush : Pinned {
public:
    ScopedBrush(EmfPageWriter& page, const RecordedBrush& brush, bool transparent)
        : brush_(page, ObjectKind::Brush, brush.id), colors_(page, brush.colors, transparent)
    {}

private:
    ScopedObject brush_;
    ScopedColors colors_;
};

/// Creates the brush on the page. Nothing for none, and for a pattern that the engine cannot realise.
std::optional<RecordedBrush> RealizeRecordedBrush(const PDEV& pdev, EmfPageWriter& page, BRUSHOBJ* brush);

ObjectId CreatePenFromLineAttrs(EmfPageWriter& page, XFORMOBJ* transform, const LINEATTRS& line, COLORREF color);

inline ObjectId CreateThinPen(EmfPageWriter& page, COLORREF color)
{
    return page.CreatePen(PS_SOLID, 1, color);
}

inline ObjectId CreateNullPen(EmfPageWriter& page)
{
    return page.CreatePen(PS_NULL, 1, 0);
}

inline void SetBackgroundMode(EmfPageWriter& page, bool transparent)
{
    page.Set(DcSetting::BkMode, transparent ? TRANSPARENT : OPAQUE);
}

} // namespace kt::render
