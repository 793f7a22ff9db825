/*
 * Reads a JSON bundle from the assets or from the configured address and puts its picture on the
 * screen. Both loaders pass their text to ShowImage, which throws on unusable content, and they
 * turn the exception into a logged warning. The button's handler only lists the hashes of the
 * local index.
 */
#include "logistics/views/tryouts/LoadAb.h"

#include "core/foundation/LoadManager.h"
#include "core/foundation/Settings.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/ui/Builders.h"

namespace qb {
namespace {

constexpr const char* indexFile = "bundles/index.json";
constexpr const char* bundleFile = "bundles/images.json";

struct BundledPicture {
    std::string sprite;
    float size = 0;
    JSON_FIELDS(sprite, size)
};

struct Bundle {
    int version = 0;
    std::map<std::string, BundledPicture> templates;
    std::map<std::string, std::string> manifest;
    JSON_FIELDS(version, templates, manifest)
};

void LogFailure(const std::exception& error)
{
    Log::Warning("The bundle cannot be loaded: {}", error.what());
}

} // namespace

void LoadAb::OnBtn()
{
    try {
        const auto index = FromJson<Bundle>(Files::Read(Files::AssetPath(indexFile)));
        for (const auto& [name, hash] : index.manifest)
            Log::Info("{}", hash);
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

Routine LoadAb::LoadRemoteBundle()
{
    // With no address configured there is nothing to fetch, and nothing is logged.
    if (Settings::Get().bundleUrl.empty())
        co_return;
    try {
        Step<std::string> download = Http::Get(Settings::Get().bundleUrl);
        const std::string bytes = co_await download;
        // Checked over the whole download before any of it is parsed; a mismatch leaves through
        // the same handler as a failed download.
        if (Crc32(bytes) != expectedChecksum)
            throw std::runtime_error("its checksum is not the expected one");
        ShowImage(bytes);
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

Routine LoadAb::LoadLocalBundle()
{
    try {
        ShowImage(co_await LoadManager::LoadStreamingAssetsText(bundleFile));
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

// Throws when the version differs or when there is no Img1 template, so callers must catch. Each
// successful call adds another picture.
void LoadAb::ShowImage(std::string_view bundleText)
{
    const auto bundle = FromJson<Bundle>(bundleText);
    if (bundle.version != bundleVersion)
        throw std::runtime_error("it is of another version");
    const BundledPicture& picture = bundle.templates.at("Img1");
    Instantiate(ui::Picture("Img1", picture.sprite).Size(picture.size).On(ui::Anchor::Center), &GetObject());
}

// The common reflected CRC-32, taken bit by bit from the lowest: it starts with all ones and is
// inverted at the end. Empty input gives 0, and the text 123456789 gives 0xcbf43926.
std::uint32_t LoadAb::Crc32(std::string_view bytes)
{
    constexpr std::uint32_t polynomial = 0xedb88320;
    std::uint32_t crc = ~0u;
    // Unsigned, because a negative char such as 0x80 would be widened with ones and disturb the
    // upper 24 bits.
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? polynomial : 0);
    }
    return ~crc;
}

} // namespace qb
