/*
 * Init turns the pixel size into design units once and stores the result in one shared Metrics,
 * which the other size methods read.
 */
#include "core/data/AppScreen.h"

#include "engine/core/Engine.h"

namespace qb {
namespace {

// The lowest ratio of height to width at which the layout matches the width.
constexpr float tallRatio = 1.66f;

// Until Init has run, these defaults give the design's own size.
struct Metrics {
    float width = AppScreen::DefaultWidth;
    float height = AppScreen::DefaultHeight;
    bool matchesHeight = false;
};

} // namespace

void AppScreen::Init()
{
    const Vec2 pixels = Engine::Get().screenSize.Get();
    // With 1536 by 2048 pixels the ratio is 1.33, so the height stays 1920 and the width becomes
    // 1536 / (2048 / 1920) = 1440.
    if (pixels.y / pixels.x < tallRatio)
        Global<Metrics>() = {pixels.x / (pixels.y / DefaultHeight), DefaultHeight, true};
    else
        Global<Metrics>() = {DefaultWidth, pixels.y / (pixels.x / DefaultWidth), false};
}

float AppScreen::Width()
{
    return Global<Metrics>().width;
}

float AppScreen::Height()
{
    return Global<Metrics>().height;
}

float AppScreen::match()
{
    return Global<Metrics>().matchesHeight ? 1 : 0;
}

float AppScreen::ConvertOrthographicSize(float size)
{
    return Global<Metrics>().matchesHeight ? size * DefaultWidth / Width() : size * DefaultHeight / Height();
}

bool AppScreen::IsLandscape()
{
    const glm::ivec2 pixels = Engine::Get().screenSize.Get();
    return pixels.x > pixels.y;
}

} // namespace qb
