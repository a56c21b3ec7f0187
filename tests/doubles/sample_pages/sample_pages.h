// The ids of the sample pages. Where the framework gives an id a meaning, they are those of the real pages.
#pragma once

#include "common/resources/framework.h"

#define IDC_SAMPLE_PAPER 112
#define IDC_SAMPLE_OUTPUT_PAPER 118
#define IDC_SAMPLE_SIDES 125
#define IDC_SAMPLE_GROUP 161
#define IDC_SAMPLE_COPIES 162
#define IDC_SAMPLE_COPIES_SPIN 163
#define IDC_SAMPLE_COLLATE 165
#define IDC_SAMPLE_KEEP 285

#define IDC_SAMPLE_DECIMAL 2001
#define IDC_SAMPLE_SIGNED 2002
#define IDC_SAMPLE_NAME 2003
#define IDC_SAMPLE_CODE 2004
#define IDC_SAMPLE_PASSWORD 2005
#define IDC_SAMPLE_COLUMNS 2006
#define IDC_SAMPLE_WEB 2007
#define IDC_SAMPLE_SLIDER 2008
#define ID_SAMPLE_MISSING_LIBRARY 2010 // A command without a control.

#define IDC_SAMPLE_TWO_UP 762
#define IDC_SAMPLE_FOUR_UP 763
#define IDC_SAMPLE_SCROLL 2009

#define IDS_SAMPLE_SIDES 100 // One for each value of dmDuplex follows.
