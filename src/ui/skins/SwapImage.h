#pragma once

#include "engine/ui/Image.h"

namespace qb {

// Shows one of several sprites, given by their paths, in its object's image.
class SwapImage final : public Copyable<SwapImage> {
public:
    explicit SwapImage(std::vector<std::string> sprites) : sprites(std::move(sprites)) {}

    // An index that names none brings back the image's own sprite.
    void Set(int index)
    {
        const bool known = index >= 0 && index < std::ssize(sprites);
        GetObject().Get<Image>().SetOverrideSprite(known ? Sprite::Load(sprites[index]) : Sprite());
    }

private:
    std::vector<std::string> sprites;
};

} // namespace qb
