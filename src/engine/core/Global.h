#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace qb {
namespace detail {

// Has the running engine call `release` when it closes, after those of everything made later.
void ReleaseWithEngine(void (*release)());
void RequireEngine();

template <class T>
inline T* globalInstance = nullptr;

template <class T>
T& KeepGlobal(T* made)
{
    globalInstance<T> = made;
    ReleaseWithEngine([] {
        delete globalInstance<T>;
        globalInstance<T> = nullptr;
    });
    return *made;
}

} // namespace detail

// The running engine's one T, made on first use. All process-wide state is held this way, so that a test can close
// the game and start it again with nothing left over.
template <class T>
T& Global()
{
    if (T* instance = detail::globalInstance<T>)
        return *instance;
    detail::RequireEngine();
    return detail::KeepGlobal(new T());
}

// The engine's T if something has made it, else null.
template <class T>
T* FindGlobal()
{
    return detail::globalInstance<T>;
}

// The base of a manager with one instance, made on first use. The manager keeps its constructor private and declares
// `friend Singleton;`.
template <class T>
class Singleton {
public:
    static constexpr std::string_view ErrorMessage =
        " must have a parameterless constructor and all constructors have to be NonPublic.";

    static T& Instance()
    {
        static_assert(!std::is_default_constructible_v<T>,
                      "A singleton must have a parameterless constructor and all constructors have to be NonPublic.");
        if (T* instance = detail::globalInstance<T>)
            return *instance;
        detail::RequireEngine();
        return detail::KeepGlobal(new T());
    }

    Singleton(const Singleton&) = delete;

protected:
    // A manager that can be made from outside is refused here too, when it is made.
    Singleton()
    {
        if constexpr (std::is_default_constructible_v<T>)
            throw std::logic_error(TypeName(typeid(T)) + std::string(ErrorMessage));
    }
};

// The base of a scene component of which one at a time is "the" instance. It calls MakeCurrent when it is created;
// Instance is empty before that and once it is gone.
template <class T>
class Current {
public:
    static Ref<T> Instance() { return instance; }

protected:
    void MakeCurrent() { instance = static_cast<T*>(this); }

private:
    static inline Ref<T> instance;
};

// Where a lower floor finds the upper floor's implementation of an interface:
//     if (auto* panels = Port<Panels>::Find()) panels->OpenPanel(...);
template <class Interface>
class Port {
public:
    // The implementation serves until its owner ends or another is provided.
    static void Provide(const Scope& owner, Interface& implementation)
    {
        provider = owner.GetToken();
        provided = &implementation;
    }

    // Null while nobody provides it, as between two views.
    static Interface* Find() { return provider.IsAlive() ? provided : nullptr; }

    // For callers to whom its absence is a fault.
    static Interface& Get()
    {
        if (Interface* implementation = Find())
            return *implementation;
        ThrowEmptyRef(typeid(Interface));
    }

private:
    static inline Token provider;
    static inline Interface* provided = nullptr;
};

} // namespace qb
