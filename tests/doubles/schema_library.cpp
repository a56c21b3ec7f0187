// A schema library without a printer behind it. A path is scripted as "type,answer": the answer is the text of a type
// that has one, and both the number and the value of any other. A path that is not scripted fails.

#include "common/base/strings.h"
#include "sheets/core/detection/device_tools.h"
#include "tests/doubles/script.h"

using namespace kt;
using namespace kt::sheets;

extern "C" {

BOOL WINAPI GetOptionInfoFromSchema(const wchar_t*, const wchar_t* path, const wchar_t*, DWORD*, SchemaType* type,
                                    DWORD* number, DWORD* value, wchar_t* text)
{
    const auto script = test::ScriptedList(ToAnsi(path));
    if (script.size() != 2) return FALSE;
    *type = SchemaType{std::stoul(script[0])};
    if (*type != SchemaType::FinisherName && *type != SchemaType::DeviceName) {
        *number = *value = std::stoul(script[1]);
        return TRUE;
    }
    *number = script[1].empty() ? 0 : script[1].size() / kSchemaTextUnit + 1;
    if (text) SetField({text, *number * kSchemaTextUnit}, ToWide(script[1]));
    return TRUE;
}

BOOL WINAPI GetOptionInfo(const wchar_t* printerName, const wchar_t* path, const wchar_t* schemaFile, DWORD* unused,
                          SchemaType* type, DWORD* number, DWORD* value, wchar_t* text)
{
    return GetOptionInfoFromSchema(printerName, path, schemaFile, unused, type, number, value, text);
}
}
