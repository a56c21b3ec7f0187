// What ./kt print prints when it is given no file: text, lines, curves, patterns and a picture.
#pragma once

#include "common/system/handles.h"

namespace kt::host {

size_t SamplePageCount();

OwnedMetafile SamplePage(size_t index);

} // namespace kt::host
