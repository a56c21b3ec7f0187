/*
 * Answers questions about copies, sides, job type and department code from the DEVMODE alone. A
 * setting counts only together with the capability flag or dmFields bit that makes it valid, so
 * leftover values in unused fields have no effect. The functions keep no state; the copy answers
 * build on AreCopiesRepeated, which decides who makes the copies.
 */
#include "pclscript/job/job_settings.h"

#include "common/base/strings.h"

namespace kt::render {
namespace {

CapsA OfferOf(JobType type)
{
    switch (type) {
    case JobType::Proof: return CapsA::ProofJobs;
    case JobType::Mailbox: return CapsA::MailboxJobs;
    case JobType::SecureBox: return CapsA::SecureBoxJobs;
    case JobType::Stored: return CapsA::StoredJobs;
    case JobType::Private: return CapsA::PrivateJobs;
    default: return {};
    }
}

} // namespace

bool AreCopiesRepeated(const DRIVER_DEVMODE& dm)
{
    // Without the HostCollate capability there is no choice to consult, and the host counts as
    // collating. IsHostCollateChosen differs here: it needs the capability as well.
    const bool hostCollates = !Has(dm.pdCapsA, CapsA::HostCollate) || dm.pdHostCollate == 1;
    return Has(dm.pdJobFlags, JobFlags::PlayBack) && dm.dmCopies > 1 && dm.dmCollate == DMCOLLATE_TRUE && hostCollates;
}

int DeviceCopies(const DRIVER_DEVMODE& dm)
{
    // With dmCopies 3, repeated sets already bring each page three times, so the device is told 1;
    // otherwise it is told 3.
    return AreCopiesRepeated(dm) ? 1 : dm.dmCopies;
}

bool IsHostCollateChosen(const DRIVER_DEVMODE& dm)
{
    return Has(dm.pdCapsA, CapsA::HostCollate) && dm.pdHostCollate == 1;
}

bool HasSeveralCopies(const DRIVER_DEVMODE& dm)
{
    return (dm.dmFields & DM_COPIES) && dm.dmCopies > 1;
}

bool IsCollated(const DRIVER_DEVMODE& dm)
{
    return (dm.dmFields & DM_COLLATE) && dm.dmCollate == DMCOLLATE_TRUE;
}

bool IsTwoSided(const DRIVER_DEVMODE& dm)
{
    return (dm.dmFields & DM_DUPLEX) && dm.dmDuplex != DMDUP_SIMPLEX;
}

bool IsDuplexOptionOn(const DRIVER_DEVMODE& dm)
{
    // A booklet layout overrides the 2-sided option, but only on a model that offers booklets.
    const bool booklet = Has(dm.pdCapsB, CapsB::Booklet) && dm.pdLayoutMode == LayoutMode::Booklet;
    return Has(dm.pdCapsC, CapsC::DuplexOption) && IsTwoSided(dm) && !booklet && dm.pdOption846 != 0;
}

bool IsJobType(const DRIVER_DEVMODE& dm, JobType type)
{
    return dm.pdJobType == type && Has(dm.pdCapsA, OfferOf(type));
}

std::string_view DeptCodeInUse(const DRIVER_DEVMODE& dm)
{
    const bool inUse = Has(dm.pdCapsA, CapsA::DeptCode) && Has(dm.pdDeptFlags, DeptFlags::InUse);
    return inUse ? FieldText(dm.pdDeptCode) : "";
}

} // namespace kt::render
