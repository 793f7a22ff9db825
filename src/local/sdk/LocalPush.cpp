/*
 * Keeps the permission for notifications as a number in the preferences and asks for it on a
 * simulated sheet. Both the in-app request and the settings page go through Ask, and differ in
 * what they do with the answer: the request also tells the delegate, the settings page just stores
 * it.
 */
#include "local/sdk/LocalPush.h"

#include "engine/storage/Preferences.h"
#include "local/sdk/SimulatedSheet.h"

namespace qb::local {
namespace {

constexpr std::string_view allowedKey = "vl__notices_allowed";

void SetAllowed(bool allowed)
{
    Preferences::SetInt(allowedKey, allowed);
    Preferences::Save();
}

// The answer is a plain function pointer, so a lambda passed here must capture nothing. Going back
// counts as Deny and is stored as such.
void Ask(std::string title, void (*answer)(bool allowed))
{
    SimulatedSheet::Open(
        {.name = "NoticeSheet",
         .title = std::move(title),
         .text = "Allow Quellbrook to send you notifications? On this machine they are scheduled, but never shown.",
         .icon = "bell",
         .choices = {{"Allow", "Allow", [answer](const std::string&) { answer(true); }},
                     {"Deny", "Don't allow", [answer](const std::string&) { answer(false); }, kit::Tone::Slate}},
         .backChoice = "Deny"});
}

} // namespace

bool LocalPush::IsNotificationStatus()
{
    return Preferences::GetInt(allowedKey) != 0;
}

void LocalPush::RequestInAppNotificationAuthorization()
{
    Ask("Notifications", [](bool allowed) {
        using enum VLNotificationAuthorizationStatus;
        // Stored before the delegate hears of it, so that a listener asking IsNotificationStatus
        // gets the new answer.
        SetAllowed(allowed);
        Global<VLForwarder<VLPush::IDelegate>>().Send(&VLPush::IDelegate::OnNotificationAuthorizationStatus,
                                                      allowed ? Authorized : Denied);
    });
}

void LocalPush::ShowNotificationSettings()
{
    Ask("System settings", SetAllowed);
}

} // namespace qb::local
