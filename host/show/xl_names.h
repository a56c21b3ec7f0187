// What the attributes and operators of PCL XL are called. The name of one that the driver never writes is empty.
#pragma once

#include "common/jobs/pcl_xl.h"

#include <string_view>

namespace kt::host {

std::string_view NameOf(xl::Attribute attribute);
std::string_view NameOf(xl::Operator op);

} // namespace kt::host
