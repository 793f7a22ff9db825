#pragma once

#include "engine/ui/Graphic.h"

namespace qb {

enum class FillMethod { Horizontal, Radial };

// A sprite over its object's rectangle, tinted by `color`. A sprite with a border is nine-sliced, and with no sprite
// it is a plain rectangle. One whose sprite is missing shows nothing.
class Image final : public Copyable<Image, Graphic> {
public:
    Image() = default;
    explicit Image(std::string_view path) : sprite(Sprite::Load(path)), missing(!sprite) {}

    // Scales the border, and with it the radius of round corners.
    float borderScale = 1;
    bool keepAspect = false;
    bool additive = false;
    // The share that shows: from the left (the right where its rectangle is mirrored), or clockwise from the top. A
    // nine-sliced bar keeps both its ends.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    // It points a way, as an arrow does: where its rectangle is mirrored, so is the picture.
    bool showsDirection = false;

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    void SetSprite(std::string_view path) { SetSprite(Sprite::Load(path)); }
    // Shown in place of its own sprite, unless it is empty.
    void SetOverrideSprite(Sprite value);
    void SetOverrideSprite(std::string_view path) { SetOverrideSprite(Sprite::Load(path)); }
    Sprite ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Gives the rectangle the size at which the sprite was drawn.
    void SetNativeSize();

    void Draw(DrawList& list, const Rect& rect, const UiContext& context) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    Sprite sprite;
    Sprite overrideSprite;
    bool missing = false;
};

} // namespace qb
