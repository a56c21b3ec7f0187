// The printer data that the driver only writes, for other programs and for the clients of a print server.
#pragma once

#include "common/model/model_data.h"

namespace kt::sheets {

/// Says whether the model comes with the libraries of the printer API, and names them.
void StorePrinterApiValues(HANDLE printer, const MODEL_BINDING& binding);

/// Records whether this system's country measures paper in millimetres. True when that is news to the printer.
bool StoreMetricCountry(HANDLE printer);

} // namespace kt::sheets
