#pragma once

#include "engine/net/HttpMessage.h"

#include <filesystem>

namespace qb::local {

// The config host: it serves the files of one folder as "<config version>/<name>", whatever the version. Where the
// folder has no "version.json", it makes one from the digests of the files as they are now.
class ConfigHost {
public:
    explicit ConfigHost(std::filesystem::path folder) : folder(std::move(folder)) {}

    // `path` is what follows the host's "/".
    HttpResponse Handle(const HttpRequest& request, std::string_view path) const;

private:
    std::string ListDigests() const;

    std::filesystem::path folder;
};

} // namespace qb::local
