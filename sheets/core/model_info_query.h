// The printer's model for the span of one call, for callers that are not handed a binding.
#pragma once

#include "common/model/model_query.h"

namespace kt::sheets {

/// Owns what it had to load. Questions are put with the functions of model_query.h, to it or to its binding.
class CModelInfoQuery {
public:
    /// Loads the model library for the caller's image.
    CModelInfoQuery(HANDLE printer, const MODEL_DATA* data)
        : data_(data), library_(LoadDriverModule(printer, data_, DriverModule::Model))
    {}

    /// Loads the printer's data file too.
    explicit CModelInfoQuery(HANDLE printer)
        : image_(LoadModelData(printer)), data_(image_.get()),
          library_(LoadDriverModule(printer, data_, DriverModule::Model))
    {}

    bool IsLoaded() const { return library_ != nullptr; }

    /// Valid while this object lives.
    MODEL_BINDING Binding() const { return {library_.get(), data_}; }

    /// ERROR_INVALID_PARAMETER when the model could not be loaded.
    DWORD operator()(ModelInfo info, int16_t item, DWORD mode, void* buffer, DWORD* size, DWORD* count) const
    {
        return IsLoaded() ? Binding()(info, item, mode, buffer, size, count) : ERROR_INVALID_PARAMETER;
    }

private:
    ModelImage image_;
    const MODEL_DATA* data_;
    Library library_;
};

} // namespace kt::sheets
