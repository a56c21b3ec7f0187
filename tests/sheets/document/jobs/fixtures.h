// The printers of the job tests, and what their users are told.
#pragma once

#include "common/base/strings.h"
#include "tests/doubles/script.h"
#include "tests/support/settings_printer.h"

namespace kt::test {

/// Department codes are in use, and a DEVMODE keeps the job settings that a test gives it.
inline models::Model OfficeModel(JobPolicy policy = JobPolicy::None)
{
    models::Model model = models::SampleModel();
    model.deptCode->rules |= DeptCodeRules::OnByDefault;
    model.policies.front().flags = policy;
    return model;
}

inline models::Model WithDeviceTools(models::Model model)
{
    InstalledPrinter::AddDouble(L"KTPORT.DLL");
    for (const ModelFile tool : {ModelFile::PortTool, ModelFile::PreCheckLibrary, ModelFile::DeptCodeLibrary})
        model.files.push_back({tool, FileNameKind::Library, "KTPORT.DLL"});
    return model;
}

inline std::wstring DriverText(UINT id)
{
    wchar_t text[512] = {};
    LoadStringW(InstalledPrinter::Load(L"KTRES.DLL").get(), id, text, std::size(text));
    return text;
}

/// The texts of the message boxes since the last call.
inline std::vector<std::wstring> TakeMessages(InstalledPrinter& printer)
{
    std::vector<std::wstring> texts;
    for (const host::Message& message : std::exchange(printer.messages.shown, {}))
        texts.push_back(message.text);
    return texts;
}

using Texts = std::vector<std::wstring>;

} // namespace kt::test
