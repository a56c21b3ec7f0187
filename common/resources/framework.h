// The ids that all pages and dialogs share.
#pragma once

// Pages of the document sheet
#define IDD_PAPER_LAYOUT 100
#define IDD_COPIES_DUPLEX 150
#define IDD_QUALITY_COLOR 200
#define IDD_JOB_TYPE 250
#define IDD_PRESETS 550
#define IDD_DRIVER_INFO 900
#define IDD_WATERMARK_OVERLAY 950

// Pages of the device sheet
#define IDD_DEVICE_OPTIONS 300
#define IDD_TRAY_PAPER 1200

// Dialogs that have a help topic
#define IDD_TRUETYPE_FONTS 350
#define IDD_FONT_SUBSTITUTION 366
#define IDD_OVERLAY_FORM 400
#define IDD_OVERLAY_MAKE 401 // No template: the topic of the overlay dialog while it makes a form.
#define IDD_WATERMARK_EDITOR 450
#define IDD_EXTRA_OPTIONS 500
#define IDD_BOOKLET 650
#define IDD_FIT_TO_PAPER 700
#define IDD_NUP 750
#define IDD_POSTER 800
#define IDD_ZOOM 850
#define IDD_CUSTOM_PAPER_EDIT 1000
#define IDD_CUSTOM_PAPER_LIST 1050
#define IDD_OPTION_PAIR 1100
#define IDD_COVER_SHEETS 1150

#define IDC_STATIC (-1)
#define IDC_DIALOG_HELP 23
#define IDC_PAGE_PREVIEW 140
#define IDC_PRINTER_STATUS 141
#define IDC_DIALOG_PREVIEW 424

// Buttons that only open a dialog, and so stay enabled for a user who may not change settings
#define IDC_OPEN_COVER_SHEETS 123
#define IDC_OPEN_OPTION_PAIR 130
#define IDC_OPEN_EXTRA_OPTIONS 176
#define IDC_OPEN_COLOR_ADJUST 215
#define IDC_OPEN_TRUETYPE_FONTS 221
#define IDC_OPEN_WATERMARK_EDITOR 964
#define IDC_OPEN_OVERLAY_FORM 968

// The orders of the pages on a sheet
#define IDS_ORDER_LEFT_TO_RIGHT 4608
#define IDS_ORDER_RIGHT_TO_LEFT 4609
#define IDS_ORDER_TOP_TO_BOTTOM 4610
#define IDS_ORDER_BOTTOM_TO_TOP 4611
#define IDS_ORDER_RIGHT_THEN_DOWN 4612
#define IDS_ORDER_LEFT_THEN_DOWN 4613
#define IDS_ORDER_DOWN_THEN_RIGHT 4614
#define IDS_ORDER_DOWN_THEN_LEFT 4615

#define IDS_INVALID_NAME_CHARS 4000
#define IDS_ON 4001
#define IDS_OFF 4002
#define IDS_NONE 4601
#define IDS_HELP_MENU_ITEM 7900
#define IDS_HELP_WINDOW_TYPE 7901
#define IDS_HELP_WINDOW_CAPTION 7902
#define IDS_SAME_AS_PAPER_SIZE 7998
#define IDS_MISSING_LIBRARY_CAPTION 20022
#define IDS_MISSING_LIBRARY 20023
