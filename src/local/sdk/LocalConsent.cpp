/*
 * Asks for consent and keeps the answer under one preference key, whose presence alone marks the
 * question as answered. The conditional entry replies at once when there is an answer and
 * otherwise opens the form, which can also be opened directly to change it. The reply carries an
 * error only for a scripted failure, which stores nothing.
 */
#include "local/sdk/LocalConsent.h"

#include "engine/storage/Preferences.h"
#include "local/sdk/SimulatedSheet.h"

namespace qb::local {

namespace {

constexpr std::string_view answerKey = "vl__consent";
constexpr std::int64_t formFailedCode = 3301;

std::string Question()
{
    std::string text = "May adverts be chosen by how you play? You get the same rewards either way, and you can "
                       "change your mind in the settings.";
    // A refusal is stored as 0, so the key's presence is checked first to tell it from no answer.
    if (Preferences::HasKey(answerKey))
        text += Preferences::GetInt(answerKey) ? "\n\nAt present you allow it." : "\n\nAt present you do not allow it.";
    return text;
}

} // namespace

LocalConsent::LocalConsent(ScriptedOutcomes& outcomes) : outcomes(outcomes)
{
    outcomes.Offer("consent", {"ask", "unready", "fail"});
}

void LocalConsent::LoadAndPresentUMPFormIfRequired(Reply reply)
{
    if (Preferences::HasKey(answerKey))
        reply(std::nullopt);
    else
        DisplayUMPForm(std::move(reply));
}

void LocalConsent::DisplayUMPForm(Reply reply)
{
    if (const std::string outcome = outcomes.Take("consent"); outcome != "ask")
        return reply(VLError::Of(outcome == "unready" ? VLUMP::formNotReadyCode : formFailedCode,
                                 "Simulated failure of the consent form"));
    // The outer lambda runs before this method returns and may refer to the reply; the handlers it
    // makes run later and hold copies.
    const auto answer = [&reply](bool allowed) {
        return [reply, allowed](const std::string&) {
            Preferences::SetInt(answerKey, allowed);
            reply(std::nullopt);
        };
    };
    SimulatedSheet::Open({.name = "ConsentSheet",
                          .title = "Your privacy",
                          .text = Question(),
                          .icon = "shield",
                          .choices = {{"Allow", "Allow", answer(true), kit::Tone::Blue},
                                      {"Refuse", "Do not allow", answer(false), kit::Tone::Blue}}});
}

} // namespace qb::local
