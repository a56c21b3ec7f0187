// Reads the PCL XL commands that stand between the device commands of a job.
#pragma once

#include "common/base/byte_reader.h"
#include "common/jobs/pcl_xl.h"

#include <optional>
#include <string>
#include <vector>

namespace kt::host {

struct XlAttribute {
    xl::Attribute id;
    xl::Tag type;
    std::vector<double> numbers; ///< one, a pair, a box or an array
};

struct XlCommand {
    size_t offset; ///< of its first byte
    xl::Operator op;
    std::vector<XlAttribute> attributes;
    std::optional<Bytes> data;

    bool Has(xl::Attribute id) const;

    /// Throws `Error` when the command lacks the attribute.
    const std::vector<double>& Numbers(xl::Attribute id) const;
    int Integer(xl::Attribute id, size_t index = 0) const { return int(Numbers(id).at(index)); }
};

/// Reads up to the ESC of the next device command, or to the end. Throws `Error`, with the offset in `job`, at a byte
/// that is none of the driver's PCL XL, and at data that is missing, cut short or not of the length announced.
std::vector<XlCommand> ReadXlCommands(ByteReader& job);

/// One line, such as `SetCursor Point=(100, 200)`. Long arrays are cut.
std::string Describe(const XlCommand& command);

} // namespace kt::host
