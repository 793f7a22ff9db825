#pragma once

#include "engine/reactive/Step.h"
#include "engine/scene/GameObject.h"

namespace qb {

// Tries out resource bundles; no scene of the game carries it. A bundle is JSON that describes pictures made of the
// game's own sprites, and holds nothing that runs:
//
//     {"version": 101, "templates": {"Img1": {"sprite": "Quellbrook/Images/Icons/gem", "size": 200}},
//      "manifest": {"name of a bundle": "its content hash"}}
//
// Whatever goes wrong is logged, and nothing is shown.
class LoadAb : public Component {
public:
    static constexpr int bundleVersion = 101;

    // Logs the hash of each bundle in the index.
    void OnBtn();
    // Each shows the bundle's "Img1" in the middle of this object. The first does nothing without the setting
    // `bundleUrl`, and uses a download only if its checksum is the expected one.
    Routine LoadRemoteBundle();
    Routine LoadLocalBundle();

    static std::uint32_t Crc32(std::string_view bytes);

    std::uint32_t expectedChecksum = 252190377;

private:
    void ShowImage(std::string_view bundleText);
};

} // namespace qb
