/*
 * Keeps a list of permitted outcomes and a queue of scripted ones for each operation. An operation
 * must be offered before it is scripted or taken, since both look it up and throw when it is
 * absent.
 */
#include "local/sdk/ScriptedOutcomes.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace qb::local {

void ScriptedOutcomes::Offer(std::string operation, std::vector<std::string> outcomes)
{
    // Offering the same operation again replaces its outcomes but leaves what is already queued.
    operations[std::move(operation)].outcomes = std::move(outcomes);
}

void ScriptedOutcomes::Script(std::string_view operation, std::string_view outcome)
{
    const auto found = operations.find(operation);
    if (found == operations.end()) {
        std::vector<std::string_view> names;
        for (const auto& [name, offered] : operations)
            names.push_back(name);
        throw std::invalid_argument(
            fmt::format("the SDK has no operation \"{}\"; it has {}", operation, fmt::join(names, ", ")));
    }
    auto& [outcomes, scripted] = found->second;
    if (std::find(outcomes.begin(), outcomes.end(), outcome) == outcomes.end())
        throw std::invalid_argument(
            fmt::format("\"{}\" has no outcome \"{}\"; it has {}", operation, outcome, fmt::join(outcomes, ", ")));
    scripted.emplace_back(outcome);
}

std::string ScriptedOutcomes::Take(const std::string& operation)
{
    // With "ok" and "fail" offered and one "fail" scripted, the first call returns "fail" and the
    // next "ok". The offered list must not be empty, as front() needs an element.
    auto& [outcomes, scripted] = operations.at(operation);
    if (scripted.empty())
        return outcomes.front();
    std::string outcome = std::move(scripted.front());
    scripted.pop_front();
    return outcome;
}

} // namespace qb::local
