#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

struct DeviceLocale {
    // Reads a POSIX locale name such as "pt_BR.UTF-8". One that names no language, such as "C", gives the default.
    static DeviceLocale Parse(std::string_view name);

    bool operator==(const DeviceLocale&) const = default;

    // Lower case.
    std::string language = "en";
    // Upper case; empty when the locale names none.
    std::string country = "US";
};

// What the game asks of the desktop around its window. A headless engine stays apart from the real one: addresses are
// only recorded, and the locale starts as the default whatever the machine's is.
class Desktop {
public:
    // Shows an http(s) address in the player's browser. Anything else is refused with a warning.
    static bool OpenUrl(std::string_view url);
    static const std::vector<std::string>& OpenedUrls();

    // A test may assign another.
    static DeviceLocale& Locale();
};

} // namespace qb
