#pragma once

#include "services/sdk/VLTypes.h"

#include <functional>
#include <string>

namespace qb::local {

// Stands in for a social network's sign-in: it asks for the name of a local profile, and lists those that there are.
// `answer` gets the name as it is filed, or the empty text when the player cancels.
//
// A play script answers with `tap SignInSheet/Field`, `type NAME` and `tap SignInSheet/SignIn`.
void OpenSignInSheet(VLAccountType type, const std::string& prompt, const std::function<void(std::string)>& answer);

} // namespace qb::local
