/*
 * Parses a separated setting into integers, treating it as all or nothing.
 */
#include "economy/offers/OfferSettings.h"

#include "core/foundation/NumberText.h"
#include "core/foundation/StringUtils.h"
#include "engine/core/Log.h"

namespace qb {

std::vector<int> ReadNumberList(std::string_view name, std::string_view text, std::string_view separator)
{
    std::vector<int> numbers;
    try {
        for (const std::string& part : StringUtils::StringSplit(text, separator))
            numbers.push_back(NumberText::ParseInteger<int>(part));
    } catch (const std::exception&) {
        // Numbers read before the bad part are dropped as well: "3;x;20" gives an empty list, not
        // just 3. Text without any numbers ends in the same log entry below.
        numbers.clear();
    }
    if (numbers.empty())
        Log::Error("The setting {} is no list of whole numbers: \"{}\"", name, text);
    return numbers;
}

} // namespace qb
