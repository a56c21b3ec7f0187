// The texts and icons by which the settings core describes papers and quality settings.
#pragma once

#define IDS_UNIT_INCH 4003
#define IDS_UNIT_MILLIMETER 4004
#define IDS_PAPER_SIZE_FORMAT 6312 // Takes the number formats of width and length, then the unit.
#define IDS_CUSTOM_SIZE 7999
#define IDS_UNKNOWN_PAPER 8100

// Numbered by the id of the resolution or render mode that they show
#define IDI_RESOLUTION_OTHER 2150
#define IDI_RESOLUTION_2 2151
#define IDI_RESOLUTION_3 2152
#define IDI_RENDER_MODE_2 2155
#define IDI_RENDER_MODE_3 2156
#define IDI_RENDER_MODE_OTHER 2157
#define IDI_RENDER_MODE_8 2172
#define IDI_RENDER_MODE_1 2173
#define IDI_RENDER_MODE_6 2174
