#pragma once

#include <string>
#include <typeinfo>

namespace qb {

// A class's name as it is written in the code, without namespaces.
std::string TypeName(const std::type_info& type);

} // namespace qb
