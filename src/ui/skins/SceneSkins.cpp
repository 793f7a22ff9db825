/*
 * Builds the sprite paths of the scene being played and puts them to use in small components.
 * AppendSceneSprite does the work: it looks up the target's name in a table and puts a scene's
 * folder before it, and SceneSprite wraps the result in a string. The components read SceneManager
 * once, in OnCreate, so the scene must be settled before their objects are created, and a later
 * change of scene does not reach them.
 */
#include "ui/skins/SceneSkins.h"

#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

#include <array>

namespace qb {
namespace {

// In the order of AutomaticTarget.
constexpr std::array spriteNames{"Common/bg",
                                 "IAP/bg_diamond",
                                 "IAP/bg_diamond_light",
                                 "Common/icon_money",
                                 "Main/btn_VIP",
                                 "Vip/btn_VIP2_car1",
                                 "Vip/btn_VIP2_car2",
                                 "Vip/btn_VIP2_car2_cash",
                                 "Vip/btn_VIP2_light",
                                 "Main/btn_second_white",
                                 "Main/icon_built_2",
                                 "Main/icon_data",
                                 "Vip/pic_VIP_investor",
                                 "Common/bg_shense",
                                 "Common/bg_shense_shuju",
                                 "Common/bg_enty_2",
                                 "Common/bg_screen_1",
                                 "Common/bg_enty_1",
                                 "Common/bg_popup_white",
                                 "PubPopup/popup-window-pane",
                                 "Shop/activity_shop_robot2",
                                 "EventScene/btn_eventscene_entrance",
                                 "Common/bg-light-below",
                                 "Common/bg-light-up"};
// Stops the build when a target is added without its name. It compares only the lengths, so the
// order has to be kept by hand, and a new last target must be named here in place of Bg_Up.
static_assert(spriteNames.size() == static_cast<std::size_t>(AutomaticTarget::Bg_Up) + 1);

} // namespace

std::string SceneSprite(AutomaticTarget target)
{
    fmt::memory_buffer path;
    AppendSceneSprite(path, target);
    return fmt::to_string(path);
}

// The resourceId brings its own leading slash: with "/Event2", Money gives
// "Quellbrook/Event2/Images/Common/icon_money".
void AppendSceneSprite(fmt::memory_buffer& out, AutomaticTarget target)
{
    // A negative value turns into a huge index here, so the one comparison below catches values
    // beyond either end and leaves the buffer untouched.
    const auto index = static_cast<std::size_t>(target);
    if (index >= spriteNames.size())
        return;
    // The way into an event wears that event's art, though it stands in the main scene.
    if (target == AutomaticTarget::Btn_EventScene_Entrance)
        fmt::format_to(fmt::appender(out), "Quellbrook/Event{}/Images/{}",
                       DataManager::Instance().mainUserData->event_resourceId, spriteNames[index]);
    else
        fmt::format_to(fmt::appender(out), "Quellbrook{}/Images/{}", SceneManager::Instance().resourceId,
                       spriteNames[index]);
}

void UIAutomaticDisplay::OnCreate()
{
    GetObject().SetActive(sceneType == SceneManager::Instance().currentScene);
}

void UIAutomaticSetting::OnCreate()
{
    // GetComponent may give null, which is logged with the object's name so that the template can
    // be found. An empty path leaves the image as it is.
    Image* image = GetObject().GetComponent<Image>();
    if (!image)
        Log::Error("error target add code, target = {}", GetObject().name);
    else if (const std::string path = SceneSprite(targetType); !path.empty())
        image->SetSprite(path);
}

void GoldIcon::OnCreate()
{
    GetObject().Get<Image>().SetOverrideSprite(SceneSprite(AutomaticTarget::Money));
}

void PanelBg::OnCreate()
{
    if (SceneManager::Instance().IsEventScene())
        GetObject().Get<Image>().SetOverrideSprite(SceneSprite(AutomaticTarget::PanelBg));
}

} // namespace qb
