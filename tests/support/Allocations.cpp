#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

std::optional<std::int64_t> qb::test::CountAllocations()
{
#ifdef __SANITIZE_ADDRESS__
    return std::nullopt;
#else
    return allocations;
#endif
}

#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#endif
