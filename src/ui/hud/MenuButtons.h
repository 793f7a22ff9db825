#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace qb {

// What a menu button stands for, for templates to wire up; the game neither raises nor reads it.
enum class MenuItem { Shop, Upgrade, Payment, Setting, Box, Else, Remove };
using MenuItemEvent = Event<MenuItem>;

// A button of the menu. It decides for itself when it shows and what it is marked with, and opens its panel.
class MenuButtonBase : public Component {
protected:
    // When the button starts.
    virtual void OnInit() {}
    virtual void OnClickButton() = 0;

    // Gives it the picture of this name from the current scene's art.
    void LoadSprite(std::string_view name);
    // The red dot shows, and the reminder pops up, while the flag is true.
    void FollowRedPoint(const Reactive<bool>& flag);
    void FollowReminder(const Reactive<bool>& flag);

private:
    void OnCreate() final;
    void OnStart() final { OnInit(); }
};

class MenuShopButton final : public MenuButtonBase {
    void OnInit() override;
    void OnClickButton() override;
};

class MenuCardButton final : public MenuButtonBase {
    void OnInit() override;
    void OnClickButton() override;
};

class MenuTechButton final : public MenuButtonBase {
    void OnClickButton() override;
};

class MenuSettingButton final : public MenuButtonBase {
    void OnInit() override;
    void OnClickButton() override;
    // An envelope hops over the button while the flag is true.
    void FollowMail(const Reactive<bool>& unread);

    Tween tweener;
};

// The double-income video, with the time for which its boost still runs.
class MenuVideoButton final : public MenuButtonBase {
    void OnInit() override;
    void OnClickButton() override;
    void Update() override;
    void UpdateStatus();

    bool isUpdateVideo = false;
    std::int64_t shownSeconds = -1;
    Tween slide;
};

class MenuAddOfflineTimeButton final : public MenuButtonBase {
    void OnInit() override;
    void OnClickButton() override;
};

class MenuDoubleMoneyButton final : public MenuButtonBase {
    void OnInit() override;
    void OnClickButton() override;
};

class MenuNoAdButton final : public MenuButtonBase {
    void OnInit() override;
    void OnClickButton() override;
};

class MenuEventScenePackageButton final : public MenuButtonBase {
    void OnInit() override;
    void OnClickButton() override;
    void Refresh();
};

// A place for a debug entry in the menu. It hides itself and does nothing.
class MenuDebugButton final : public MenuButtonBase {
    void OnInit() override { GetObject().SetActive(false); }
    void OnClickButton() override {}
};

class MenuEventSceneRewardButton final : public MenuButtonBase {
    void OnInit() override;
    void OnClickButton() override;
};

} // namespace qb
