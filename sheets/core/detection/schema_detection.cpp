/*
 * Brings the option list in line with the device schema, either as a whole or after one reported
 * change. Both ways apply answers only when the device name fits this model. A full detection
 * hands all useful items over together, while a change is applied alone and, for finishers,
 * completed by asking for the related items. A change counts as handled once the library can
 * interpret it, even if the device turns out to be of another model.
 */
#include "sheets/core/detection/detection.h"

#include "common/base/strings.h"
#include "sheets/core/detection/fitting.h"
#include "sheets/core/detection/schema_items.h"

namespace kt::sheets {
namespace {

constexpr wchar_t kFinisherNamePath[] = L"\\Printer.WRNDeviceOptions.OutputBin.Finisher001:Name";
constexpr wchar_t kPunchUnitPath[] = L"\\Printer.WRNDeviceOptions.OutputBin.Punch:Installed";
constexpr wchar_t kStaplerPath[] = L"\\Printer.WRNDeviceOptions.OutputBin.Staple:Installed";

void CollectSchemaItems(CFeatureAvailability& availability, const Schema& schema)
{
    std::vector<SCHEMA_ITEM> items = schema.AskAll();
    // Drops the device name and unknown types, which stand for no option.
    std::erase_if(items, [](const SCHEMA_ITEM& item) { return !OptionClassOfSchemaItem(item.type); });
    ApplySchemaItems(availability, items);
}

/// A printer that names its finisher has not got the plain one, whatever else it says.
void ReapplyPlainFinisher(CFeatureAvailability& availability, const Schema& schema, bool installed)
{
    // The name matters only when the plain finisher is reported as present, so a removal costs no
    // question.
    const auto name = installed ? schema.Ask(kFinisherNamePath) : std::nullopt;
    if (availability.IsClassUserInstallable(OptionClass::Finishers))
        ApplySchemaFinisherInstalled(availability, installed && !(name && name->text));
}

void RemoveNamedFinishers(CFeatureAvailability& availability)
{
    const int16_t plain = FindPlainFinisher(availability.Binding());
    // This can clear the "no finisher" row as well; the caller sets it again through
    // FixNoFinisherRecord.
    for (INSTALLED_OPTION& finisher : RowsOfClass(availability.Options(), OptionClass::Finishers))
        if (finisher.key != plain) finisher.value = OptionValue::None;
}

/// A change of the name, the punch unit or the stapler: the other two have to be asked for. False when the device
/// names a finisher that the model does not know, which leaves the finishers as they were.
bool ReapplyNamedFinisher(CFeatureAvailability& availability, const Schema& schema, const SCHEMA_ITEM& changed)
{
    // The changed item already carries the new state, so only the other items are asked for.
    const auto current = [&](SchemaType type, const wchar_t* path) {
        return changed.type == type ? std::optional(changed) : schema.Ask(path);
    };
    const auto name = current(SchemaType::FinisherName, kFinisherNamePath);
    // No answer leaves the finishers alone, whereas an answer without text says that no named
    // finisher is fitted.
    if (!name) return true;
    if (!name->text) {
        RemoveNamedFinishers(availability);
        return true;
    }
    const auto finisher = FindFinisherByName(availability.Binding(), ToAnsi(*name->text));
    if (!finisher) return false;

    // Only an optional unit is worth a question. Any other gets an empty item with value 0, which
    // still counts as an answer in the test below. With an optional punch unit and no possible
    // stapler, just the punch unit is asked for; if that question fails, the finishers stay as
    // they were.
    const auto unit = [&](UnitFitting fitting, SchemaType type, const wchar_t* path) {
        return fitting == UnitFitting::Optional ? current(type, path) : SCHEMA_ITEM{};
    };
    const auto punch = unit(finisher->punchUnit, SchemaType::PunchUnit, kPunchUnitPath);
    const auto stapler = unit(finisher->stapler, SchemaType::Stapler, kStaplerPath);
    if (punch && stapler && availability.IsClassUserInstallable(OptionClass::Finishers))
        ApplySchemaFinisherName(availability, *name->text, punch->value, stapler->value);
    return true;
}

void ReapplySchemaFinisher(CFeatureAvailability& availability, const Schema& schema, const SCHEMA_ITEM& changed)
{
    switch (changed.type) {
    case SchemaType::PlainFinisher: ReapplyPlainFinisher(availability, schema, changed.value); break;
    case SchemaType::FinisherName:
    case SchemaType::PunchUnit:
    case SchemaType::Stapler:
        // Leaving here skips the "no finisher" row too, so an unknown name changes nothing.
        if (!ReapplyNamedFinisher(availability, schema, changed)) return;
        break;
    default: return;
    }
    FixNoFinisherRecord(availability.Options());
}

} // namespace

bool DetectOptionsFromSchema(CFeatureAvailability& availability, const std::wstring& printerName)
{
    const Schema schema(availability.Binding(), printerName);
    // The name is checked before any item is applied, so a foreign device leaves the list
    // untouched.
    if (!schema.NamesThisModel(schema.AskDeviceName())) return false;
    CollectSchemaItems(availability, schema);
    return true;
}

bool HandleConfigurationChange(CFeatureAvailability& availability, const std::wstring& printerName,
                               const wchar_t* changedPath)
{
    const Schema schema(availability.Binding(), printerName);
    const auto changed = schema.AskChanged(changedPath);
    if (!changed) return false;

    if (changed->type == SchemaType::DeviceName) {
        // Another device stands at the port, so anything may have changed.
        if (schema.NamesThisModel(changed)) CollectSchemaItems(availability, schema);
    } else if (schema.NamesThisModel(schema.AskDeviceName())) {
        // Each of the three steps passes over the types that belong to the others. The list of one
        // item tells ApplySchemaTrayItems that this is a single change and not a full description
        // of the trays.
        ApplySchemaItem(availability, *changed);
        ApplySchemaTrayItems(availability, {&*changed, 1});
        ReapplySchemaFinisher(availability, schema, *changed);
    }
    return true;
}

} // namespace kt::sheets
