// <winddi.h> includes this header, which the toolchain does not ship. It only ever points at these types.
#pragma once

struct DD_CALLBACKS;
struct DD_DIRECTDRAW_GLOBAL;
struct DD_HALINFO;
struct DD_PALETTECALLBACKS;
struct DD_SURFACECALLBACKS;
struct DD_SURFACE_LOCAL;
struct VIDEOMEMORY;
using PDD_SURFACE_LOCAL = DD_SURFACE_LOCAL*;
