// What the answers of the device schema mean for the option list.
#pragma once

#include "sheets/core/detection/schema.h"
#include "sheets/core/feature_availability.h"

#include <span>

namespace kt::sheets {

/// The class of options that a type is about; nothing for the device name and for types that we do not know.
std::optional<OptionClass> OptionClassOfSchemaItem(SchemaType type);

/// Applies an item that stands by itself. Those about single trays and about the named or plain finisher and its units
/// make sense only together, and are passed over; so is whatever the user could not install either.
void ApplySchemaItem(CFeatureAvailability& availability, const SCHEMA_ITEM& item);

/// Applies a whole schema.
void ApplySchemaItems(CFeatureAvailability& availability, std::span<const SCHEMA_ITEM> items);

/// Trays are stacked, so the lowest one that is there brings all above it along. Many items describe the whole stack;
/// a single one leaves alone the trays about which it says nothing.
void ApplySchemaTrayItems(CFeatureAvailability& availability, std::span<const SCHEMA_ITEM> items);

/// Makes the finisher of that name the only one; an unknown name leaves none.
void ApplySchemaFinisherName(CFeatureAvailability& availability, std::wstring_view name, bool punch, bool stapler);

/// The model's finisher that can have neither punch unit nor stapler, which printers do not report by name; 0 when
/// the model has none.
int16_t FindPlainFinisher(const MODEL_BINDING& binding);
void ApplySchemaFinisherInstalled(CFeatureAvailability& availability, bool installed);

/// Marks "no finisher" exactly when no other is installed.
void FixNoFinisherRecord(CInstalledOptions& options);

} // namespace kt::sheets
