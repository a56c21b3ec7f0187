// The version resource of a driver module. Its script defines KT_FILE_NAME and KT_FILE_DESCRIPTION, then includes this.
#include <winver.h>

// clang-format off
VS_VERSION_INFO VERSIONINFO
FILEVERSION 1, 0, 0, 0
PRODUCTVERSION 1, 0, 0, 0
FILEOS VOS_NT_WINDOWS32
FILETYPE VFT_DLL
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040904B0"
        BEGIN
            VALUE "FileDescription", KT_FILE_DESCRIPTION
            VALUE "FileVersion", "1.0"
            VALUE "OriginalFilename", KT_FILE_NAME
            VALUE "ProductName", "KT printer driver"
            VALUE "ProductVersion", "1.0"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x409, 1200
    END
END
    // clang-format on
