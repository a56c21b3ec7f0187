// The texts by which the settings core describes papers, and says why a job must wait.
#pragma once

#define IDS_QUERY_PAPER_NOT_LOADED 3041 // Takes the paper and the media type.
#define IDS_QUERY_NO_SUCH_TRAY 3042     // Takes the source.
#define IDS_QUERY_OTHER_PAPER 3043      // Takes the paper, the media type and the source.

#define IDS_UNIT_INCH 4003
#define IDS_UNIT_MILLIMETER 4004
#define IDS_PAPER_SIZE_FORMAT 6312 // Takes the number formats of width and length, then the unit.
#define IDS_CUSTOM_SIZE 7999
#define IDS_UNKNOWN_PAPER 8100
