#include "support/Allocations.h"

#ifndef __SANITIZE_ADDRESS__
#include "bench/Allocations.h"
#endif

// The counting operator new is the benchmarks' own, which the tests link in too, except under the sanitizers: they
// bring their own allocator, which must see every allocation.
std::optional<std::int64_t> qb::test::CountAllocations()
{
#ifdef __SANITIZE_ADDRESS__
    return std::nullopt;
#else
    return qb::CountAllocations();
#endif
}
