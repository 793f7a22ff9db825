#pragma once

#include "engine/locale/Language.h"
#include "engine/reactive/Event.h"

#include <fmt/core.h>

#include <span>
#include <string>

namespace qb {

// The texts that the player sees, by key and language. A text that the current language lacks is given in English.
// A key that the table lacks is reported as an error and stands for itself.
class Localization {
public:
    // Adds the rows of a CSV text (see docs/tables.md). A row replaces any earlier one of its key, so the texts that
    // ship with the app can be imported at once and updated ones later.
    static void Import(std::string_view csv);

    static bool Has(std::string_view key);
    static std::string Get(std::string_view key);

    // The key's text with "{0}", "{1}", ... replaced by the arguments, which are texts or numbers.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args)
    {
        const std::array<std::string, sizeof...(Args)> texts{fmt::format("{}", args)...};
        return FormatList(key, texts);
    }
    static std::string FormatList(std::string_view key, std::span<const std::string> arguments);

    static Language CurrentLanguage();
    // A number that names no language, as from a damaged preference, selects English.
    static void SetLanguage(Language language);
    // Raised when the current language has become another.
    static Event<>& LanguageChanged();
};

// Replaces "{0}", "{1}", ... by the arguments, and "{{" and "}}" by single braces. Arguments may go unused; a
// placeholder without one is reported as an error and left as it stands. With `isolated`, each argument, together with
// the sign before it and the percent after it, is set apart as its own run of the bidirectional text, so that "25%" or
// "44.8K" reads the same in a right-to-left text as anywhere.
std::string FormatText(std::string_view pattern, std::span<const std::string> arguments, bool isolated = false);

} // namespace qb
