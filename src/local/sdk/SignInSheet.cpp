/*
 * Builds a sheet with a name field and two buttons, and turns either choice into one call of
 * `answer`. Closing the sheet from code with Close() calls nothing, so a caller that waits for
 * `answer` would then wait on.
 */
#include "local/sdk/SignInSheet.h"

#include "engine/ui/InputField.h"
#include "local/sdk/AccountRegister.h"
#include "local/sdk/SimulatedSheet.h"
#include "ui/kit/Texts.h"

#include <fmt/format.h>

namespace qb::local {

void OpenSignInSheet(VLAccountType type, const std::string& prompt, const std::function<void(std::string)>& answer)
{
    constexpr int longestName = 24;
    const auto signIn = [answer](const std::string& typed) { answer(AccountRegister::ProfileName(typed)); };
    const auto cancel = [answer](const std::string&) { answer({}); };
    SimulatedSheet& sheet = SimulatedSheet::Open(
        {.name = "SignInSheet",
         .title = "Sign in",
         .text = prompt,
         .icon = "account",
         .field = "Profile name",
         .choices = {{"SignIn", "Sign in", signIn}, {"Cancel", "Cancel", cancel, kit::Tone::Slate}},
         .backChoice = "Cancel"});

    // A forgotten name would be a lost game.
    if (const auto names = AccountRegister::ProfileNames(type); !names.empty())
        sheet.Add(kit::Note("Profiles", kit::Literal(fmt::format("On this computer: {}", fmt::join(names, ", ")))));

    // Both calls find their widgets by name, so "Field" depends on `.field` being set above and
    // "SignIn" on the name of the first choice.
    sheet.GetObject().Get<InputField>("Field").characterLimit = longestName;
    sheet.NeedField("SignIn");
}

} // namespace qb::local
