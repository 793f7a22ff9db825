#pragma once

#include <cstdint>
#include <optional>

namespace qb::test {

// How often this thread has called operator new, or nothing under the sanitizers, which keep operator new to
// themselves.
std::optional<std::int64_t> CountAllocations();

} // namespace qb::test
