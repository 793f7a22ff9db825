/*
 * Serves files by plain name from one folder, reading them anew for each request, and answers 404
 * to everything else.
 */
#include "local/server/ConfigHost.h"

#include "core/data/ServerProtocol.h"
#include "core/foundation/Crypto.h"
#include "engine/json/JsonMapper.h"
#include "engine/storage/Files.h"

namespace qb::local {

HttpResponse ConfigHost::Handle(const HttpRequest& request, std::string_view path) const
{
    const size_t slash = path.find('/');
    if (request.method == HttpMethod::Get && slash != std::string_view::npos) {
        // "v7/levels.json?x=1" gives "levels.json". The query is cut off before unescaping, so an
        // escaped question mark stays part of the name, and the name is checked only in its final,
        // unescaped form.
        const std::string name = UnescapeDataString(WithoutQuery(path.substr(slash + 1)));
        if (Files::IsPlainName(name)) {
            if (std::optional<std::string> bytes = Files::TryRead(folder / name))
                return {.body = std::move(*bytes)};
            if (name == "version.json")
                return {.body = ListDigests()};
        }
    }
    return {404, "Not found"};
}

std::string ConfigHost::ListDigests() const
{
    // The map sorts by name, so the text does not depend on the order in which the folder is
    // listed.
    std::map<std::string, std::string> digests;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file())
            digests[entry.path().filename().string()] = Crypto::GetFileMD5(entry.path());
    }
    return ToJson(digests);
}

} // namespace qb::local
