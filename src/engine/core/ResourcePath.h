#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qb {

// A numbered folder right below the product folder holds a variant's own resources, and need not hold them all. For
// "Product/Event2/Images/coin" this gives "Product/Images/coin", to be tried next; for a path in no variant, nothing.
std::optional<std::string> ResourceFallback(std::string_view path);

} // namespace qb
