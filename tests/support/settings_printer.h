// An installed printer whose settings are asked of the real interface library.
#pragma once

#include "common/interfaces/sheets_api.h"
#include "common/system/library.h"
#include "models/sample.h"
#include "tests/support/installed_printer.h"

#include <vector>

namespace kt::test {

class SettingsPrinter : public InstalledPrinter {
public:
    explicit SettingsPrinter(const models::Model& model = models::SampleModel());
    /// Removes the user's papers, which would outlive the printer.
    ~SettingsPrinter();

    MODEL_BINDING Binding() const { return {model_.get(), image_.get()}; }

    template <class Function>
    Function* Export(const char* name) const
    {
        return FindExport<Function>(sheets_, name);
    }

    DWORD Revise(DEVMODEW* in, DEVMODEW* out, ReviseType type) const;
    DWORD Enumerate(PrinterInfoList list, void* buffer, DWORD& bytes, DWORD& count) const;

    // These throw when the library reports a failure.

    DRIVER_DEVMODE Defaults() const;
    /// `in` merged into the defaults.
    DRIVER_DEVMODE Merge(DRIVER_DEVMODE in) const;

    template <class Item>
    std::vector<Item> List(PrinterInfoList list) const
    {
        DWORD bytes = 0;
        DWORD count = 0;
        Check(Enumerate(list, nullptr, bytes, count));
        std::vector<Item> items(bytes / sizeof(Item));
        Check(Enumerate(list, items.data(), bytes, count));
        items.resize(count);
        return items;
    }

private:
    static void Check(DWORD result);

    ModelImage image_ = LoadModelData(Handle());
    Library model_ = Load(L"KTMODEL.DLL");
    Library sheets_ = Load(L"KTSHEETS2k.Dll");
};

} // namespace kt::test
