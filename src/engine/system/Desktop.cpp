/*
 * Opens web addresses through the desktop's opener and works out the player's language and country
 * from the environment. Both share one DesktopState, which holds the locale and the addresses
 * opened so far. A headless engine starts no process and reads no locale variables.
 */
#include "engine/system/Desktop.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpMessage.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace qb {
namespace {

// Takes its own copy of the address, because the argument list wants writable characters. No shell
// is involved, so an & in a query stays part of the address. True means that the opener started,
// not that a page is shown.
bool StartBrowser(std::string url)
{
    char opener[] = "xdg-open";
    char* arguments[] = {opener, url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) != 0)
        return false;
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool IsCode(std::string_view text, char firstLetter)
{
    const auto isLetter = [firstLetter](char c) { return c >= firstLetter && c < firstLetter + 26; };
    return text.size() >= 2 && text.size() <= 3 && std::ranges::all_of(text, isLetter);
}

bool IsHeadless()
{
    return Engine::Get().Options().headless;
}

DeviceLocale EnvironmentLocale()
{
    // The order is that of POSIX, where LC_ALL overrides the others. A variable set to nothing
    // counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* name = std::getenv(variable); name && *name)
            return DeviceLocale::Parse(name);
    return {};
}

struct DesktopState {
    DeviceLocale locale = IsHeadless() ? DeviceLocale() : EnvironmentLocale();
    std::vector<std::string> openedUrls;
};

} // namespace

DeviceLocale DeviceLocale::Parse(std::string_view name)
{
    // "pt_BR.UTF-8" becomes "pt_BR", then language "pt" and country "BR".
    name = name.substr(0, name.find_first_of(".@"));
    const std::string_view language = name.substr(0, name.find_first_of("_-"));
    // For "de" the country would start at 3, past the end, where substr throws; min makes it 2 and
    // the country empty.
    const std::string_view country = name.substr(std::min(language.size() + 1, name.size()));
    if (!IsCode(language, 'a'))
        return {};
    // The country is given even when empty, or "de" would get the default "US".
    return {std::string(language), std::string(IsCode(country, 'A') ? country : "")};
}

bool Desktop::OpenUrl(std::string_view url)
{
    // The address is checked before anything starts, and one whose opener fails to start is not
    // recorded.
    if (!IsWebAddress(url) || (!IsHeadless() && !StartBrowser(std::string(url)))) {
        Log::Warning("Cannot open the address \"{}\"", WithoutQuery(url));
        return false;
    }
    Global<DesktopState>().openedUrls.emplace_back(url);
    return true;
}

const std::vector<std::string>& Desktop::OpenedUrls()
{
    return Global<DesktopState>().openedUrls;
}

DeviceLocale& Desktop::Locale()
{
    return Global<DesktopState>().locale;
}

} // namespace qb
