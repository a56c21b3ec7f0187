// GDI turns a picture without halftoning it, and on a device of one bit per pixel that leaves only black and white
// patches. Pictures for a turned cell are therefore halftoned first, while they are upright.
#pragma once

#include "player/drawing/emf_record.h"

namespace kt::player {

/// Draws an EMR_BITBLT, EMR_STRETCHBLT or EMR_STRETCHDIBITS. False when the record is still to be played: it has no
/// picture, the picture is black and white already, or memory is short.
bool PlayHalftoned(const EmfRecord& record);

} // namespace kt::player
