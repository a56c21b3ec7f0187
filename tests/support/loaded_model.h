// A printer model to put questions to, without a printer.
#pragma once

#include "common/library.h"
#include "common/model_data.h"
#include "models/sample.h"
#include "tests/support/paths.h"

namespace kt::test {

/// The built model library together with the data file of `model`.
class LoadedModel {
public:
    explicit LoadedModel(const models::Model& model = models::SampleModel())
        : image_(ModelImageFrom(models::WriteModel(model)))
    {}

    operator MODEL_BINDING() const { return {library_.get(), image_.get()}; }

private:
    ModelImage image_;
    Library library_ = LoadLibraryIn(DriverFile(L""), L"KTMODEL.DLL");
};

} // namespace kt::test
