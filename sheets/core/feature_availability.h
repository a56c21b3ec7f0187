// Whether a print setting can be used on one printer: what the model offers and requires, against what is installed.
#pragma once

#include "common/model/model_data.h"
#include "common/settings/devmode.h"
#include "sheets/core/installed_options.h"

#include <cstdint>
#include <optional>

namespace kt::sheets {

/// Amounts that replace the mere presence of a disk or a memory module in `MeetsRequirements`.
struct FEATURE_REQUIREMENT {
    std::optional<uint32_t> minMemory; ///< MB
    std::optional<uint32_t> minDisk;
};

/// Caches nothing, so it follows changes to the option list. What the model does not describe counts as absent.
class CFeatureAvailability {
public:
    /// `options` must outlive this object.
    CFeatureAvailability(const MODEL_BINDING& binding, CInstalledOptions& options)
        : binding_(binding), options_(options)
    {}

    const MODEL_BINDING& Binding() const { return binding_; }
    CInstalledOptions& Options() const { return options_; }

    bool MeetsRequirements(RequiredUnits units, const FEATURE_REQUIREMENT& amounts = {}) const;

    // Hardware that is fitted.
    bool HasDuplexUnit() const;
    bool HasFinisher() const;
    bool HasHardDisk() const;
    bool HasMemoryOption() const;
    uint32_t GetDiskCapacity() const;
    uint32_t GetTotalMemory() const;    ///< MB
    uint32_t GetStandardMemory() const; ///< MB, of the base model
    uint32_t GetExpandedMemory() const; ///< MB, the most that can be fitted

    // Two-sided printing. The model may have either of two methods; `Has` asks for the model, `Is` for this printer.
    bool HasDuplexMode1() const;
    bool HasDuplexMode2() const;
    bool HasAnyDuplexMode() const;
    bool IsDuplexAvailable() const;
    bool IsDuplexMode2Available() const;
    bool IsAnyDuplexAvailable() const;
    bool HasDuplexFlag10() const;
    bool IsBindingMarginSupported() const;
    /// In 0.01 in or in 0.1 mm.
    uint16_t GetMaxBindingMargin(bool inches) const;

    // Settings that need hardware.
    bool IsBookletAvailable() const;
    bool IsCollateAvailable() const;
    bool IsJobTypeAvailable(JobType type) const;
    /// True for a standard source and for an installed optional tray.
    bool IsPaperSourceUsable(int16_t source) const;

    // What can be installed.
    bool IsClassUserInstallable(OptionClass optionClass) const;
    bool HasClassOptions(OptionClass optionClass) const;
    bool HasOptionalPunchUnit() const;
    bool HasOptionalStapler() const;
    bool HasType5TrayUnit() const;
    bool HasSwitchableUnit34() const;

    // What the model offers whatever is installed.
    bool HasManualSource() const;
    bool IsCustomPaperSupported() const;
    bool IsModelFeature28Set() const;                  ///< N-up printing
    bool LacksMediaFlag1() const;                      ///< true when the user may choose the media type
    bool HasModelInfo57() const;                       ///< cover sheets
    bool TestModelInfo57MaskA(CoverItems items) const; ///< of the front cover
    bool TestModelInfo57MaskB(CoverItems items) const; ///< of the back cover
    bool IsJobInformationSupported() const;
    bool TestModelFlag8() const; ///< the printer has a web page

    /// Installs that finisher in the option list, with the punch unit and stapler as asked unless the model decides.
    bool MarkFinisherInstalled(int16_t id, bool punch, bool staple);

private:
    MODEL_BINDING binding_;
    CInstalledOptions& options_;
};

} // namespace kt::sheets
