// One feature of the option model: its options, its rules and what blocks each option at the moment.
//
// An option is allowed exactly when no setting blocks it. A rule says which options one value of one setting allows;
// applying it adds that setting to the blockers of all other options and takes it off the allowed ones. Once a feature
// has any rule for a setting, a value of that setting which no rule covers allows nothing.
#pragma once

#include "sheets/core/options/option_ids.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

namespace kt::sheets {

/// One line of an option list as a page shows it.
struct OPTION_NODE {
    int value;         ///< What the DEVMODE holds when the option is chosen.
    unsigned stringId; ///< 0 when the option has no text.
    unsigned iconId;   ///< 0 when the option has no icon.
    bool forbidden;
};

using OptionList = std::vector<OPTION_NODE>;

struct COptionEntry {
    int value;
    unsigned stringId;
    unsigned iconId;
    std::vector<Setting> blockers;
};

struct COptionRule {
    bool Allows(int option) const;
    void Allow(int option);

    std::vector<int> allowed;
    bool allowAll = false;
    std::optional<int> defaultOption;
};

class COptionFeature {
public:
    /// Appends an option, or gives an existing one a new text and icon. Lists show options in this order.
    void AddOption(AnyValue value, unsigned stringId = 0, unsigned iconId = 0);
    void RemoveOption(AnyValue value);
    void SetDefault(AnyValue value) { default_ = value.number; }

    /// Every option, forbidden or not.
    std::span<const COptionEntry> Options() const { return options_; }
    OptionList GetNodes() const;

    /// The rule for one value of a setting. It is created on first use and then allows nothing.
    COptionRule& GetRule(Setting setting, AnyValue settingValue);
    /// The rule for the values of a setting that have none of their own. Created like `GetRule`.
    COptionRule& GetCatchAllRule(Setting setting);
    const COptionRule* FindRule(Setting setting, AnyValue settingValue) const;
    /// Drops the rules of a setting and unblocks what it blocked.
    void RemoveSetting(Setting setting);

    /// Brings the blockers up to date with a new value of the setting. Returns whether any of them changed.
    bool ApplyRule(Setting setting, AnyValue settingValue);

    /// A value that is not an option of the feature is forbidden too.
    bool IsForbidden(AnyValue value) const;
    bool IsBlockedBy(AnyValue value, Setting setting) const;
    std::vector<Setting> GetBlockers(AnyValue value) const;
    /// Whether the setting would forbid the option if it had that value.
    bool IsForbiddenByRule(AnyValue value, Setting setting, AnyValue settingValue) const;

    /// What replaces a forbidden value: the default when it is allowed, else the first allowed option, else the
    /// default all the same.
    int ChooseDefault() const;
    /// The same, but a default that the rule for this setting value names goes before the feature's own.
    int ChooseDefault(Setting setting, AnyValue settingValue) const;

private:
    struct SettingRules {
        bool Allows(int option, int settingValue) const;

        std::map<int, COptionRule> byValue;
        COptionRule catchAll;
    };

    const COptionEntry* FindOption(int value) const;
    int ChooseAllowed(std::optional<int> preferred) const;

    std::vector<COptionEntry> options_;
    std::optional<int> default_;
    std::map<Setting, SettingRules> rules_;
};

} // namespace kt::sheets
