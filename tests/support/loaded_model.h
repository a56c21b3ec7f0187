// A printer model to put questions to, without a printer.
#pragma once

#include "common/model/model_data.h"
#include "common/system/library.h"
#include "models/sample.h"
#include "tests/support/paths.h"

namespace kt::test {

/// The built model library together with the data file of `model`.
class LoadedModel {
public:
    /// The outside tools are looked for in the folder that the library is taken from.
    explicit LoadedModel(const models::Model& model = models::SampleModel(),
                         const std::wstring& folder = DriverFile(L""))
        : image_(ModelImageFrom(models::WriteModel(model))), library_(LoadLibraryIn(folder, L"KTMODEL.DLL"))
    {}

    operator MODEL_BINDING() const { return {library_.get(), image_.get()}; }

private:
    ModelImage image_;
    Library library_;
};

} // namespace kt::test
