#pragma once

#include <cstdint>

namespace qb {

// How often this thread has called operator new.
std::int64_t CountAllocations();

} // namespace qb
