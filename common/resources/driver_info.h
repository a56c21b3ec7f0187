// The driver information page.
#pragma once

#define IDC_LOGO 911
#define IDC_ABOUT_TEXT 912
#define IDC_ABOUT_PANEL 913
#define IDC_DRIVER_FILES 914
#define IDC_PRINTER_WEB_PAGE 915
#define IDC_SUPPORT_SITE 916
#define IDC_DRIVER_WEB_LINKS 917
#define IDC_PRINTER_WEB_PAGE_HINT 918

#define IDS_DRIVER_FOLDER 3053    // Takes the folder.
#define IDS_ABOUT_DRIVER 3055     // Takes vendor, model, an empty text, version, copyright and the driver's title.
#define IDS_BUILT_IN_VERSION 3056 // Takes four numbers and a suffix.
