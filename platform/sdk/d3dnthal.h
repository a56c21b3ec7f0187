// <winddi.h> includes this header, which the toolchain does not ship. A printer driver needs nothing of it.
#pragma once
