// The base of the pages of the device sheet, whose settings belong to the printer and not to a document.
#pragma once

#include "common/resources/device.h"
#include "sheets/framework/pages.h"

namespace kt::sheets {

class CDevicePage : public CPropPage {
public:
    using CPropPage::CPropPage;

protected:
    /// Writes the page's settings to the printer. Only a user who may change them gets here.
    virtual bool Save() = 0;

    /// Drops the trays that are no longer installed, and writes the others.
    bool SaveTrayTable() const;
    void MarkModified() { SetModified(true, false); }

private:
    /// After a failure, which the user is told, the sheet stays open.
    bool OnApply() final;
};

} // namespace kt::sheets
