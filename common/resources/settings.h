// The texts by which the settings core describes papers.
#pragma once

#define IDS_UNIT_INCH 4003
#define IDS_UNIT_MILLIMETER 4004
#define IDS_PAPER_SIZE_FORMAT 6312 // Takes the number formats of width and length, then the unit.
#define IDS_CUSTOM_SIZE 7999
#define IDS_UNKNOWN_PAPER 8100
