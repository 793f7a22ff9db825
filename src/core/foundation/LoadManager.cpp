/*
 * Reads asset files and fetches web addresses as steps for a coroutine to await. The web forms
 * share GetWithRetries(), which calls the callback before it hands over the body, and the text
 * forms pass a step of bytes through ThenAsText(). A file system error is turned into StepError,
 * so that both sources report such failures alike.
 */
#include "core/foundation/LoadManager.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"

namespace qb::LoadManager {
namespace {

constexpr double secondsBetweenAttempts = 1;

Step<std::string> GetWithRetries(std::string url, int attempts, LoadEvent onResponse, HttpHeaders headers)
{
    std::optional<std::string> body;
    // The first request goes out even when `attempts` is 0 or less.
    for (int attempt = 1; !body; ++attempt) {
        // The pause sits here because C++ does not allow co_await inside a catch block. With 3
        // attempts there are at most 2 pauses.
        if (attempt > 1)
            co_await WaitSeconds(secondsBetweenAttempts);
        try {
            body = co_await Http::Get(url, headers);
        } catch (const StepError& cause) {
            if (attempt < attempts)
                continue;
            const std::string message = "HttpError: " + WithoutQuery(url);
            Log::Warning("{}", message);
            throw StepError(message, cause.Message());
        }
    }
    if (onResponse)
        onResponse();
    co_return std::move(*body);
}

// Takes the step by value, so that the coroutine owns it for as long as it waits.
Step<std::string> ThenAsText(Step<std::string> bytes)
{
    co_return AsText(co_await bytes);
}

} // namespace

Step<std::string> LoadStreamingAssetsBytes(std::string fileName)
{
    co_await NextFrame();
    try {
        co_return Files::Read(Files::AssetPath(fileName));
    } catch (const std::filesystem::filesystem_error& error) {
        throw StepError("Cannot read " + fileName, error.what());
    }
}

Step<std::string> LoadStreamingAssetsText(std::string fileName)
{
    return ThenAsText(LoadStreamingAssetsBytes(std::move(fileName)));
}

Step<std::string> LoadWebAssetsBytes(std::string url, int retry, LoadEvent OnResponseEvent)
{
    return GetWithRetries(std::move(url), retry, std::move(OnResponseEvent), {});
}

Step<std::string> LoadWebAssetsText(std::string url, int retry, LoadEvent OnResponseEvent, HttpHeaders headers)
{
    return ThenAsText(GetWithRetries(std::move(url), retry, std::move(OnResponseEvent), std::move(headers)));
}

std::string AsText(std::string bytes)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    return bytes.starts_with(byteOrderMark) ? bytes.substr(byteOrderMark.size()) : bytes;
}

} // namespace qb::LoadManager
