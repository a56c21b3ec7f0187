// The strings of the printer interface library. The graphics library, which has none of its own, shows them too.
#pragma once

#define IDS_FRONT_ERROR 100
#define IDS_FRONT_MISSING_FILES 101
#define IDS_FRONT_DISK_FULL 102
#define IDS_FRONT_PRINT_FAILED 103
#define IDS_FRONT_OUT_OF_MEMORY 104
