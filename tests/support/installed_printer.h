// A printer of the test's own, installed through the spooler with the driver that was built.
#pragma once

#include "common/base/bytes.h"
#include "common/system/handles.h"
#include "host/system/redirect.h"
#include "tests/support/message_boxes.h"

#include <string>

namespace kt::test {

/// Each has a new name, so it finds no printer data of an earlier one. All share the installed driver folder.
class InstalledPrinter : Pinned {
public:
    /// With the sample model.
    InstalledPrinter();

    /// With a data file of these bytes.
    explicit InstalledPrinter(ByteSpan modelData);

    ~InstalledPrinter();

    const std::wstring& Name() const { return name_; }

    /// Open with every right.
    HANDLE Handle() const { return handle_.get(); }

    /// The path of a file in the installed driver folder. The next printer puts back what a test deletes or changes
    /// there; what a test adds, it must remove.
    static std::wstring File(std::wstring_view name);

    /// Loads an installed library, hosted: see `host::Redirection`.
    static Library Load(std::wstring_view name);

    /// Installs a scripted library of build/tests/ beside the driver's.
    static void AddDouble(std::wstring_view name);

    /// Connects the printer to another port that the spooler knows. Its output can no longer be taken.
    void ChangePort(std::wstring port) const;

    /// The bytes that have reached the port since the last call.
    Bytes TakeOutput() const;

    MessageBoxes messages;

private:
    void Install(const std::wstring& dataFile);

    std::wstring name_;
    std::wstring port_;
    PrinterHandle handle_;
};

} // namespace kt::test
