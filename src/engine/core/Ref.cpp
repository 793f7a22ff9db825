/*
 * Enters each object's address in its lifetime slot, where Ref looks it up, and gives copies the
 * identities reserved for them. Originals must be announced before copying starts, so that a Ref
 * copied ahead of its target already names the target's copy. Contexts nest, and only the
 * innermost is asked.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

#include <algorithm>
#include <stdexcept>

namespace qb {

Object::Object()
{
    detail::lifetimeSlots[GetToken().index].object = this;
}

Object::Object(const Object& original) : Scope(CopyContext::IdentityForCopyOf(original))
{
    detail::lifetimeSlots[GetToken().index].object = this;
}

CopyContext::CopyContext() : outer(std::exchange(current, this)) {}

CopyContext::~CopyContext()
{
    current = outer;
}

void CopyContext::Announce(const Object& original)
{
    Lifetime lifetime;
    // Braces evaluate from left to right, so the token is read before the move empties `lifetime`.
    reservations.push_back({original.GetToken(), lifetime.GetToken(), std::move(lifetime)});
}

Token CopyContext::Translate(Token token) const
{
    const auto found = std::ranges::find(reservations, token, &Reservation::original);
    return found == reservations.end() ? token : found->copy;
}

Lifetime CopyContext::IdentityForCopyOf(const Object& original)
{
    if (current) {
        const auto found = std::ranges::find(current->reservations, original.GetToken(), &Reservation::original);
        // The first copy takes the reservation; a second copy of the same original finds it dead
        // and gets a new identity.
        if (found != current->reservations.end() && found->lifetime.IsAlive())
            return std::move(found->lifetime);
    }
    return Lifetime();
}

void ThrowEmptyRef(const std::type_info& type)
{
    throw std::logic_error("use of a " + TypeName(type) + " that does not exist");
}

} // namespace qb
