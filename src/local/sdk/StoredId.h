#pragma once

#include <string>
#include <string_view>

namespace qb::local {

// The id that the preference `key` holds. Where it holds none, one of twelve digits is made and written to the disk
// before anything can be filed under it.
std::string StoredId(std::string_view key);

} // namespace qb::local
