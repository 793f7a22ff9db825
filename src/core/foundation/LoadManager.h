#pragma once

#include "engine/net/HttpMessage.h"
#include "engine/reactive/Step.h"

// Loads files of the read-only asset folder, and web addresses with retries. Texts lose a leading byte-order mark.
namespace qb::LoadManager {

using LoadEvent = std::function<void()>;

// These answer in the next frame.
Step<std::string> LoadStreamingAssetsBytes(std::string fileName);
Step<std::string> LoadStreamingAssetsText(std::string fileName);

// `retry` attempts in all, a second apart; `OnResponseEvent` is called on success. After the last one the step fails
// with "HttpError: " and the address without its query.
Step<std::string> LoadWebAssetsBytes(std::string url, int retry, LoadEvent OnResponseEvent = {});
Step<std::string> LoadWebAssetsText(std::string url, int retry = 1, LoadEvent OnResponseEvent = {},
                                    HttpHeaders headers = {});

std::string AsText(std::string bytes);

} // namespace qb::LoadManager
