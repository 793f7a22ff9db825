/*
 * Checks that InlineFunction copies, moves and releases what it captures, and when it counts as
 * empty. The use count of a shared pointer shows how many captures are alive.
 */
#include "engine/core/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace qb {
namespace {

using Callback = InlineFunction<int(int), 32>;

// A small capture lives inside, a large one on the heap; both copy, move and end their captures once.
TEST(InlineFunction, KeepsSmallAndLargeCapturesAndEndsThemOnce)
{
    const auto counted = std::make_shared<int>(7);
    const std::array<int, 16> large{1};
    Callback small = [counted](int x) { return x + *counted; };
    Callback big = [counted, large](int x) { return x + large[0]; };
    // The local pointer and one capture in each function.
    EXPECT_EQ(counted.use_count(), 3);

    Callback copied = small, moved = std::move(big);
    EXPECT_FALSE(big);
    EXPECT_EQ(copied(1), 8);
    EXPECT_EQ(moved(1), 2);
    // The copy added one; the move only handed its capture on.
    EXPECT_EQ(counted.use_count(), 4);

    // Assigning releases the old capture and copies the new one, so the count stays at 4.
    small = moved;
    EXPECT_EQ(small(2), 3);
    moved = nullptr;
    copied = Callback();
    EXPECT_EQ(counted.use_count(), 2);
}

TEST(InlineFunction, AnEmptyStandardFunctionOrNullPointerMakesAnEmptyOne)
{
    // An empty std::function is still an object that could be stored, so its emptiness has to be
    // carried over.
    EXPECT_FALSE(Callback(std::function<int(int)>()));
    EXPECT_FALSE(Callback(static_cast<int (*)(int)>(nullptr)));
    EXPECT_TRUE(Callback(std::function<int(int)>([](int x) { return x; })));
    EXPECT_THROW(Callback()(1), std::bad_function_call);
}

} // namespace
} // namespace qb
