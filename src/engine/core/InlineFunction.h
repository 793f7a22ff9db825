/*
 * Hides the type of a callable behind a pointer to a constant table of four functions, one table
 * for each stored type. The constructor picks the table by the callable's size, and calls, copies,
 * moves and destruction then go through it with the raw storage as their first argument. A null
 * table means empty, so the storage is read only while that pointer is set.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace qb {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

// A callable like std::function, which keeps what a callable captures inside itself up to `Capacity` bytes, so that
// the callbacks that timers and tweens hold cost no trip to the heap. A larger callable is kept on the heap.
template <class Result, class... Args, std::size_t Capacity>
class InlineFunction<Result(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    // The type itself is excluded so that copying a non-const InlineFunction picks the copy
    // constructor instead of wrapping it. A callable must be copyable even if it is never copied,
    // since both tables hold a copy function.
    template <class Callable>
    requires(!std::is_same_v<std::decay_t<Callable>, InlineFunction> &&
             std::is_invocable_r_v<Result, std::decay_t<Callable>&, Args...>) InlineFunction(Callable&& callable)
    {
        using Stored = std::decay_t<Callable>;
        // An empty std::function or null pointer makes an empty one, as with std::function.
        if constexpr (std::is_constructible_v<bool, const Stored&> &&
                      !std::is_function_v<std::remove_reference_t<Callable>>)
            if (!static_cast<bool>(callable))
                return;
        if constexpr (fitsInside<Stored>) {
            ::new (static_cast<void*>(storage)) Stored(std::forward<Callable>(callable));
            ops = &insideOps<Stored>;
        } else {
            ::new (static_cast<void*>(storage)) Stored*(new Stored(std::forward<Callable>(callable)));
            ops = &outsideOps<Stored>;
        }
    }

    InlineFunction(const InlineFunction& other) : ops(other.ops)
    {
        if (ops)
            ops->copy(storage, other.storage);
    }

    InlineFunction(InlineFunction&& other) noexcept : ops(std::exchange(other.ops, nullptr))
    {
        if (ops)
            ops->move(storage, other.storage);
    }

    // The argument is already a separate object, so a copy that throws does so before the old
    // callable is destroyed, and self-assignment needs no test.
    InlineFunction& operator=(InlineFunction other) noexcept
    {
        Reset();
        if ((ops = std::exchange(other.ops, nullptr)))
            ops->move(storage, other.storage);
        return *this;
    }

    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return ops != nullptr; }

    Result operator()(Args... args) const
    {
        if (!ops)
            throw std::bad_function_call();
        return ops->call(storage, std::forward<Args>(args)...);
    }

private:
    struct Ops {
        Result (*call)(void* storage, Args&&... args);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from); // and ends `from`
        void (*destroy)(void* storage);
    };

    // Moves are noexcept, so a callable whose own move may throw goes to the heap, where a move
    // passes on just the pointer. With 48 bytes, a capture of six 8-byte pointers stays inside and
    // one of seven does not.
    template <class Stored>
    static constexpr bool
        fitsInside = sizeof(Stored) <= Capacity &&
                     alignof(Stored) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<Stored>;

    template <class Stored>
    static constexpr Ops insideOps{
        [](void* storage, Args&&... args) -> Result {
            return std::invoke(*static_cast<Stored*>(storage), std::forward<Args>(args)...);
        },
        [](void* to, const void* from) { ::new (to) Stored(*static_cast<const Stored*>(from)); },
        [](void* to, void* from) {
            ::new (to) Stored(std::move(*static_cast<Stored*>(from)));
            static_cast<Stored*>(from)->~Stored();
        },
        [](void* storage) { static_cast<Stored*>(storage)->~Stored(); }};

    template <class Stored>
    static constexpr Ops outsideOps{
        [](void* storage, Args&&... args) -> Result {
            return std::invoke(**static_cast<Stored**>(storage), std::forward<Args>(args)...);
        },
        [](void* to, const void* from) { ::new (to) Stored*(new Stored(**static_cast<Stored* const*>(from))); },
        [](void* to, void* from) { ::new (to) Stored*(*static_cast<Stored**>(from)); },
        [](void* storage) { delete *static_cast<Stored**>(storage); }};

    // The pointer is cleared before the callable is destroyed, so code that its destructor runs
    // finds this object already empty.
    void Reset()
    {
        if (ops)
            std::exchange(ops, nullptr)->destroy(storage);
    }

    alignas(std::max_align_t) mutable std::byte storage[Capacity];
    const Ops* ops = nullptr;
};

} // namespace qb
