// The device schema of one printer: paths such as "\Printer.WRNDeviceOptions.OutputBin.Punch:Installed", whose
// present values an outside library knows.
#pragma once

#include "common/model/model_data.h"
#include "common/system/handles.h"
#include "sheets/core/detection/device_tools.h"

#include <optional>
#include <string>
#include <vector>

namespace kt::sheets {

struct SCHEMA_ITEM {
    SchemaType type;
    DWORD number;
    DWORD value;
    std::optional<std::wstring> text; ///< For the two types that are texts, unless the printer reports none.
};

/// Keeps the schema library loaded. Every answer is nothing when the library is missing or does not know.
class Schema {
public:
    Schema(const MODEL_BINDING& binding, std::wstring printerName);

    std::optional<SCHEMA_ITEM> Ask(const wchar_t* path) const;
    std::optional<SCHEMA_ITEM> AskChanged(const wchar_t* eventArgument) const;

    /// The answers to the paths of the schema file, in its order.
    std::vector<SCHEMA_ITEM> AskAll() const;

    std::optional<SCHEMA_ITEM> AskDeviceName() const;
    /// Whether the item is a device name, and one of this model.
    bool NamesThisModel(const std::optional<SCHEMA_ITEM>& item) const;

private:
    std::optional<SCHEMA_ITEM> Ask(const char* exportName, const wchar_t* path) const;

    MODEL_BINDING binding_;
    std::wstring printerName_;
    std::wstring file_;
    Library library_;
};

} // namespace kt::sheets
