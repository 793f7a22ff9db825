#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qb::local {

// Lets a test or a play script decide how the local SDK answers next: `Script("login", "fail")`. Each module offers
// its operations when it is made, and takes an outcome each time it carries one out. Several outcomes for one
// operation are used in turn; after them it goes back to its usual way.
class ScriptedOutcomes {
public:
    // The first outcome is the usual one.
    void Offer(std::string operation, std::vector<std::string> outcomes);
    // Throws std::invalid_argument, with the choices in its message, for what no module offers.
    void Script(std::string_view operation, std::string_view outcome);
    std::string Take(const std::string& operation);

private:
    struct Operation {
        std::vector<std::string> outcomes;
        std::deque<std::string> scripted;
    };

    std::map<std::string, Operation, std::less<>> operations;
};

} // namespace qb::local
