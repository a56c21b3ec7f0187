// The bitmaps of the picture library, which are laid over each other. A model's data file may name them by number.
#pragma once

#define DEVICE_PICTURE_WIDTH 215
#define DEVICE_PICTURE_HEIGHT 227

#define IDB_DEVICE_FRAME 118

// All others are 192 x 128, on a green that is left out.
#define IDB_BODY 103
#define IDB_BODY_3_TRAYS 104
#define IDB_BODY_4_TRAYS 105

#define IDB_FINISHER_1 106
#define IDB_FINISHER_2 107
#define IDB_FINISHER_3 108
#define IDB_FINISHER_3_PUNCH 109
#define IDB_FINISHER_4 110
#define IDB_FINISHER_4_PUNCH 111
#define IDB_NO_FINISHER 114

#define IDB_NO_SIDE_FEEDER 112
#define IDB_SIDE_FEEDER 113

// Another body, whose trays are a layer of their own
#define IDB_OTHER_BODY 119
#define IDB_OTHER_TRAYS 120
#define IDB_OTHER_3_TRAYS 121
#define IDB_OTHER_4_TRAYS 122
