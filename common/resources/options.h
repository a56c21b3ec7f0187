// The texts that the option model gives to options which the data file does not name.
#pragma once

#define IDS_VECTOR_MODE 3285
#define IDS_RASTER_MODE 3286
#define IDS_DUPLEX_KIND_1 4105
#define IDS_DUPLEX_KIND_2 4106
#define IDS_BOOKLET_GROUP_ALL 4555
#define IDS_BOOKLET_GROUP_1 4556
#define IDS_BOOKLET_GROUP_2 4557
#define IDS_BOOKLET_GROUP_4 4558
#define IDS_BOOKLET_GROUP_8 4559
#define IDS_COLLATE_IN_PRINTER 6001
#define IDS_COLLATE_IN_HOST 6002
#define IDS_COVER_PRINTED 6050
#define IDS_COVER_BLANK 6051
