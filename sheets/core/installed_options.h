// Which of the model's hardware options one printer has. The list is kept as printer data.
#pragma once

#include "common/base/flags.h"
#include "common/model/model_data.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kt::sheets {

/// The state of one option. Any bit set counts as installed.
enum class OptionValue : uint32_t {
    None = 0,
    Installed = 0x1,
    PunchUnit = 0x10000, ///< finishers only
    Stapler = 0x20000,   ///< finishers only
};
KT_FLAGS(OptionValue);

/// One option, in memory and in the printer data.
struct INSTALLED_OPTION {
    OptionClass optionClass;
    int16_t key;       ///< the option's id within its class; for a tray, its paper source
    TrayUnit unitType; ///< for a tray, the unit that holds it
    uint16_t nameId;   ///< string id of the option's name
    OptionValue value;
    uint32_t settable; ///< 0 when the model fixes the value

    bool IsInstalled() const { return value != OptionValue::None; }
};
static_assert(sizeof(INSTALLED_OPTION) == 16 && offsetof(INSTALLED_OPTION, nameId) == 6 &&
              offsetof(INSTALLED_OPTION, value) == 8 && offsetof(INSTALLED_OPTION, settable) == 12);

/// The model's options in the model's order, with the stored values or, lacking those, the model's defaults.
std::vector<INSTALLED_OPTION> BuildInstalledOptions(HANDLE printer, const MODEL_BINDING& binding);

/// Writes the rows alone, without the tray-switch setting.
bool SaveInstalledOptions(HANDLE printer, std::span<const INSTALLED_OPTION> rows);

/// When `changed`, one of `rows`, is a memory module: removes other modules until the total fits the model's maximum.
void LimitInstalledMemory(std::span<INSTALLED_OPTION> rows, const INSTALLED_OPTION& changed,
                          const MODEL_BINDING& binding);

/// A printer's option list. Changes stay in memory until `Save`. Positions count from 1 within a class.
class CInstalledOptions {
public:
    /// Loads the stored list; a null printer gives the model's defaults.
    CInstalledOptions(HANDLE printer, const MODEL_BINDING& binding);

    /// Forgets the stored values. Row pointers become invalid.
    void LoadDefaults();
    bool Save() const;

    size_t GetCount() const { return rows_.size(); }
    std::span<INSTALLED_OPTION> GetRecords() { return rows_; }
    std::span<const INSTALLED_OPTION> GetRecords() const { return rows_; }

    int CountOfClass(OptionClass optionClass, std::optional<TrayUnit> unitType = {}) const;
    int CountInstalled(OptionClass optionClass, std::optional<TrayUnit> unitType = {}) const;

    INSTALLED_OPTION* Find(OptionClass optionClass, int16_t key);
    const INSTALLED_OPTION* Find(OptionClass optionClass, int16_t key) const;
    INSTALLED_OPTION* FindNth(OptionClass optionClass, int position);
    INSTALLED_OPTION* FindNthOfUnit(OptionClass optionClass, TrayUnit unitType, int position = 1);
    /// The first installed row of the class at position `start` or later.
    const INSTALLED_OPTION* FindInstalled(OptionClass optionClass, int start = 1) const;
    bool IsInstalled(OptionClass optionClass, int16_t key) const;

    void ClearClass(OptionClass optionClass);
    /// False when the class has no row at that position.
    bool SetValue(OptionClass optionClass, int position, OptionValue value);

    /// Whether the printer moves on to another tray when one runs empty. Fixed at true unless the model supports it.
    bool IsChangePaperTraySupported() const { return changePaperTraySupported_; }
    bool GetChangePaperTray() const { return changePaperTray_; }
    void SetChangePaperTray(bool change);

private:
    HANDLE printer_;
    MODEL_BINDING binding_;
    std::vector<INSTALLED_OPTION> rows_;
    bool changePaperTraySupported_;
    bool changePaperTray_ = true;
};

} // namespace kt::sheets
