#pragma once

#include "core/data/SceneType.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <string>

// Small components by which a template dresses itself for the scene that is being played.
namespace qb {

// The sprites of which an event scene may have its own.
enum class AutomaticTarget {
    PanelBg,
    DiammondBg,
    DiamondBg_light,
    Money,
    Btn_Vip,
    Btn_Vip_Car1,
    Btn_Vip_Car2,
    Btn_Vip_Car2_Cash,
    Btn_Vip_Light,
    Btn_Second_White,
    Icon_Built_2,
    Icon_Data,
    Icon_Vip_Investor,
    Bg_Shense,
    Bg_Shense_shuju,
    Bg_Enty_2,
    Bg_Screen_1,
    Bg_Enty_1,
    Bg_Popup_White,
    Bg_Popup_Window,
    Icon_Shop_Robot_2,
    Btn_EventScene_Entrance,
    Bg_Below,
    Bg_Up,
};

// The path of the current scene's sprite; empty for a value that names none.
std::string SceneSprite(AutomaticTarget target);
// The same path, added to the end of `out`.
void AppendSceneSprite(fmt::memory_buffer& out, AutomaticTarget target);

// Shows its object in one kind of scene only.
class UIAutomaticDisplay final : public Copyable<UIAutomaticDisplay> {
public:
    explicit UIAutomaticDisplay(SceneType sceneType) : sceneType(sceneType) {}

private:
    void OnCreate() override;

    SceneType sceneType;
};

// Gives its object's image the scene's sprite.
class UIAutomaticSetting final : public Copyable<UIAutomaticSetting> {
public:
    explicit UIAutomaticSetting(AutomaticTarget targetType) : targetType(targetType) {}

private:
    void OnCreate() override;

    AutomaticTarget targetType;
};

// Shows the scene's coin in place of its image's own sprite.
class GoldIcon final : public Copyable<GoldIcon> {
    void OnCreate() override;
};

// In an event scene, shows that scene's panel background in place of its image's own sprite.
class PanelBg final : public Copyable<PanelBg> {
    void OnCreate() override;
};

} // namespace qb
