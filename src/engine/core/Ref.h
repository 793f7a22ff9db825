#pragma once

#include "engine/core/Lifetime.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <vector>

namespace qb {

// Something that a Ref can name. It is also the scope of whatever it starts.
class Object : public Scope {
public:
    virtual ~Object() = default;

protected:
    Object();
    Object(const Object& original);

private:
    using Scope::Clear;
};

// While one exists, copies of the objects announced to it take identities reserved beforehand, and every Ref that is
// copied follows from an announced original to its copy. This is how a copied subtree refers to itself.
class CopyContext {
public:
    CopyContext();
    ~CopyContext();
    CopyContext(const CopyContext&) = delete;

    void Announce(const Object& original);

    static Token Follow(Token token) { return current ? current->Translate(token) : token; }

private:
    friend Object;

    struct Reservation {
        Token original;
        Token copy;
        Lifetime lifetime;
    };

    Token Translate(Token token) const;
    static Lifetime IdentityForCopyOf(const Object& original);

    static inline CopyContext* current = nullptr;
    CopyContext* outer;
    std::vector<Reservation> reservations;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

// A weak handle that reads as empty once its object is gone. Using an empty one throws, which stops one callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : token(object ? object->GetToken() : Token{}) {}
    Ref(T& object) : token(object.GetToken()) {}
    Ref(const Ref& other) noexcept : token(CopyContext::Follow(other.token)) {}
    Ref& operator=(const Ref&) = default;

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : token(other.GetToken())
    {
    }

    // The object, or null.
    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (T* object = Get())
            return *object;
        ThrowEmptyRef(typeid(T));
    }

    explicit operator bool() const { return Target() != nullptr; }
    bool operator==(const Ref& other) const { return Target() == other.Target(); }
    Token GetToken() const { return token; }

private:
    Object* Target() const
    {
        const detail::LifetimeSlot& slot = detail::lifetimeSlots[token.index];
        return slot.generation == token.generation ? slot.object : nullptr;
    }

    Token token;
};

} // namespace qb
