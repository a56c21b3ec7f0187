// The sample model with the scripted port tool and schema library, and with more options for them to find.
#pragma once

#include "models/sample.h"
#include "tests/support/installed_printer.h"

namespace kt::test {

inline constexpr int16_t kTray5 = 261;
inline constexpr int kMemory128 = 1, kMemory256 = 2, kMemory64 = 3;

inline const std::string kSchemaDeviceName = "\\Printer.WRNDeviceOptions.General.DeviceName001:Name";

/// Two standard trays and manual feed, three optional trays and the special one; 64 MB and three modules.
inline models::Model DetectableModel()
{
    models::Model model = models::SampleModel();
    model.files.insert(model.files.end(), {{ModelFile::PortTool, FileNameKind::Library, "KTPORT.DLL"},
                                           {ModelFile::DeptCodeLibrary, FileNameKind::Library, "KTPORT.DLL"},
                                           {ModelFile::SchemaLibrary, FileNameKind::Library, "KTSCHEMA.DLL"},
                                           {ModelFile::OptionSchema, FileNameKind::DataFile, "SCHEMA.INI"}});
    auto& trays = model.feedingUnits[1].trays;
    trays.push_back(trays.front());
    trays.back().id = kTray5;
    model.memory->rows.push_back({kMemory64, 0, 64, OptionFit::Optional});
    return model;
}

/// The same for a printer that is about to be installed: puts the tools into the driver folder.
inline models::Model DetectableModelWithTools()
{
    InstalledPrinter::AddDouble(L"KTPORT.DLL");
    InstalledPrinter::AddDouble(L"KTSCHEMA.DLL");
    return DetectableModel();
}

} // namespace kt::test
