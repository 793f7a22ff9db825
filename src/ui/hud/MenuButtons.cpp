/*
 * Connects the menu's buttons to the state held by the game's managers. The base hooks the click
 * when the component is created and calls OnInit when it starts; there a button picks its picture,
 * subscribes to the flags that mark or hide it, or does neither. A click opens a panel, and in
 * several buttons also clears the flag behind the marker and reports an analytics event. The
 * markers are not touched by the click handlers themselves: setting the flag to false reaches them
 * through the subscription made in OnInit.
 */
#include "ui/hud/MenuButtons.h"

#include "core/config/ConfigManager.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/ports/Panels.h"
#include "economy/BoxManager.h"
#include "economy/CardManager.h"
#include "economy/events/EventSceneManager.h"
#include "economy/offers/AdDoubleManager.h"
#include "economy/store/IAPManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "logistics/model/MapManager.h"
#include "services/EMailManager.h"
#include "services/YarrowinHelpShiftBehaviour.h"
#include "services/analytics/CardEvents.h"
#include "services/analytics/CentreEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/EventSceneEvents.h"
#include "services/analytics/SettingsEvents.h"
#include "services/analytics/StoreEvents.h"
#include "ui/hud/Countdown.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/SceneImagePath.h"

namespace qb {
namespace {

bool InEvent()
{
    return SceneManager::Instance().IsEventScene();
}

} // namespace

// The handler calls the virtual OnClickButton, so the derived button's version runs. An object
// without a Button component is accepted and simply gets no click.
void MenuButtonBase::OnCreate()
{
    if (auto* button = GetObject().GetComponent<Button>())
        button->onClick.Subscribe(*this, [this] { OnClickButton(); });
}

// The path is put together once, from the scene current at the time of the call. For "btn_shop" it
// is "Quellbrook", the scene's resourceId, then "/Images/Main/btn_shop". The child "Tile/Icon" is
// the one that kit::face::Menu builds.
void MenuButtonBase::LoadSprite(std::string_view name)
{
    GetObject().Get<Image>("Tile/Icon").SetSprite(SceneImagePath("Main/").append(name));
}

void MenuButtonBase::FollowRedPoint(const Reactive<bool>& flag)
{
    flag.Subscribe(*this, [this](bool shown) { GetObject().At("RedDot").SetActive(shown); });
}

// Needs a child called Reminder, just as FollowRedPoint needs one called RedDot.
void MenuButtonBase::FollowReminder(const Reactive<bool>& flag)
{
    flag.Subscribe(*this, [this](bool shown) {
        GameObject& reminder = GetObject().At("Reminder");
        reminder.SetActive(shown);
        // The pop starts from a fifth of the full size on every true that arrives; without the
        // reset a second showing would start at scale 1 and have nothing to grow. A false just
        // hides the object.
        if (shown) {
            reminder.SetLocalScale(0.2f);
            tween::Scale(reminder, 1, 0.6f, Ease::OutElastic);
        }
    });
}

void MenuShopButton::OnInit()
{
    LoadSprite("btn_shop");
    FollowReminder(BoxManager::Instance().ShowAdBoxNotify);
}

void MenuShopButton::OnClickButton()
{
    // Hides the reminder by way of the subscription in OnInit.
    BoxManager::Instance().ShowAdBoxNotify.Set(false);
    Panels::Open(PanelType::ShopPanel);
    DataAnalysis::TraceEvent(analytics::ShopHUDIconTap{});
}

void MenuCardButton::OnInit()
{
    // Read once at the start, so the button does not react if the scene kind changes while it
    // lives.
    GetObject().SetActive(!InEvent());
    FollowReminder(CardManager::Instance().ShowReminder);
    FollowRedPoint(CardManager::Instance().ShowNotify);
}

void MenuCardButton::OnClickButton()
{
    CardManager& cards = CardManager::Instance();
    // Must be read before the flag is cleared, because the panel is told whether the player came
    // by way of the reminder. Read after the Set below, it would be false on every click.
    const bool wasReminded = cards.ShowReminder.Get();
    cards.ShowReminder.Set(false);
    cards.ShowNotify.Set(false);
    Panels::Open(PanelType::CardPanel, wasReminded);
    DataAnalysis::TraceEvent(analytics::CardHUDIconTap{});
}

void MenuTechButton::OnClickButton()
{
    Panels::Open(PanelType::TechPanel);
}

void MenuSettingButton::OnInit()
{
    FollowRedPoint(YarrowinHelpShiftBehaviour::Instance().hasUnreadMessages);
    FollowMail(EMailManager::Instance().unreadStatus);
}

// Each new value starts from a clean state: the running hop is stopped, then scale and shift go
// back to rest, and a new hop begins if there is unread mail.
void MenuSettingButton::FollowMail(const Reactive<bool>& unread)
{
    unread.Subscribe(*this, [this](bool shown) {
        GameObject& icon = GetObject().At("EmailIcon");
        auto& rect = icon.Get<RectTransform>();
        // Stopped before the resets below, since a hop still running would write its own scale and
        // shift over them.
        tweener.Kill();
        icon.SetActive(shown);
        icon.SetLocalScale(1);
        rect.SetShift(Vec2(0));
        // The shift runs from 0 to 0.4 s and the widening from 0.15 to 0.45 s, so one pass lasts
        // 0.45 s before the yoyo turns it round.
        if (shown)
            tweener = Sequence(*this)
                          .Append(tween::Shift(rect, {0, -16}, 0.4f, Ease::InOutSine))
                          .Insert(0.15f, tween::ScaleX(icon, 1.1f, 0.3f, Ease::InOutSine))
                          .Yoyo();
    });
}

void MenuSettingButton::OnClickButton()
{
    Panels::Open(PanelType::SettingPanel);
    DataAnalysis::TraceEvent(analytics::SettingHUDIconTap{});
}

// UpdateStatus is reached in four ways: from here, from the manager's event, when the HUD stops
// showing only the currencies, and from Update when the time runs out.
void MenuVideoButton::OnInit()
{
    LoadSprite("btn_ad");
    FollowReminder(AdDoubleManager::Instance().ShowReminder);
    AdDoubleManager::Instance().UpdateEvt.Subscribe(*this, [this] { UpdateStatus(); });
    UpdateStatus();
    MainUI::Of(*this).OnlyShowCurrency.OnChange(*this, [this](bool only) {
        if (!only)
            UpdateStatus();
    });
}

// Decides from the time left whether the tip is out, and slides and fades it there: to x -100 and
// opaque while the boost runs, to x 0 and clear otherwise. It also sets isUpdateVideo, which
// switches the countdown in Update on or off.
void MenuVideoButton::UpdateStatus()
{
    constexpr float seconds = 0.4f, shownX = -100;
    GameObject& tip = GetObject().At("VideoTip");
    isUpdateVideo = AdDoubleManager::LeftTicks() > 0;
    // No time left that Update displays equals -1, so the next Update is sure to write the text.
    shownSeconds = -1;
    if (!isUpdateVideo)
        tip.Get<Text>("Text").SetText({});
    // An earlier slide may still be under way, and two sequences would pull the same tip in
    // different directions.
    slide.Kill();
    slide = Sequence(*this)
                .Append(tween::AnchorPosX(tip.Get<RectTransform>(), isUpdateVideo ? shownX : 0, seconds))
                .Join(tween::Fade(tip.Get<CanvasGroup>(), isUpdateVideo ? 1 : 0, seconds));
    // Comes last and overrides everything above: in a verified configuration the whole button
    // goes, whatever the boost.
    if (ConfigManager::IsVerified())
        GetObject().SetActive(false);
}

// Asks for the time every frame but rewrites the text only when the whole second changes. With
// half a second left the text stands at 0 seconds; once the ticks reach zero, UpdateStatus clears
// isUpdateVideo and the later frames return at once.
void MenuVideoButton::Update()
{
    if (!isUpdateVideo)
        return;
    const TimeSpan left = TimeSpan::FromTicks(AdDoubleManager::LeftTicks());
    if (left.Ticks() <= 0) {
        UpdateStatus();
    } else if (left.WholeSeconds() != shownSeconds) {
        shownSeconds = left.WholeSeconds();
        GetObject().Get<Text>("VideoTip/Text").SetText(countdown::TwoUnits(shownSeconds));
    }
}

void MenuVideoButton::OnClickButton()
{
    Panels::Open(PanelType::AdDoublePanel);
    AdDoubleManager::Instance().ShowReminder.Set(false);
}

// The two flags act on different things. An event scene or a new user hides the whole button,
// while the purchase hides only its plus sign and leaves the button to open the panel.
void MenuAddOfflineTimeButton::OnInit()
{
    DataManager& data = DataManager::Instance();
    data.newUser.Subscribe(*this, [this](bool isNew) { GetObject().SetActive(!InEvent() && !isNew); });
    data.offlineManager.Subscribe(*this, [this](bool bought) { GetObject().At("Plus").SetActive(!bought); });
}

void MenuAddOfflineTimeButton::OnClickButton()
{
    Panels::Open(PanelType::DoubleOfflinePanel);
    DataAnalysis::TraceEvent(analytics::OfflineIapBuyBtnTap{.is_offline_board = false});
}

void MenuDoubleMoneyButton::OnInit()
{
    // One reason is enough to hide it. A user who is no longer new but has bought the doubling
    // gives true, true and false outside an event, so the button is hidden.
    const auto show = [this](bool isNew, bool bought) { GetObject().SetActive(!InEvent() && !isNew && !bought); };
    CombineLatest(*this, show, DataManager::Instance().newUser, DataManager::Instance().doubleIncome);
}

void MenuDoubleMoneyButton::OnClickButton()
{
    Panels::Open(PanelType::DoubleIncomePanel);
    DataAnalysis::TraceEvent(analytics::DoubleIncomeIapBuyBtnTap{.diamonds = DataManager::Instance().gem.Get()});
}

void MenuNoAdButton::OnInit()
{
    // Both values come from the two flags below, while IsVerified is asked again each time either
    // of them is delivered.
    const auto show = [this](bool isOffered, bool bought) {
        GetObject().SetActive(isOffered && !bought && !ConfigManager::IsVerified());
    };
    CombineLatest(*this, show, IAPManager::Instance().ActiveNoAdPopup, DataManager::Instance().noAd);
}

void MenuNoAdButton::OnClickButton()
{
    Panels::Open(PanelType::NoAdPanel);
    DataAnalysis::TraceEvent(
        analytics::NoAdIapBuyBtnTap{.is_popup = false, .ad_coupon_balance = DataManager::Instance().coupon.Get()});
}

void MenuEventScenePackageButton::OnInit()
{
    LoadSprite("bg_event_scene_package");
    Refresh();
    // The package can become available after this button has started, so a new entry in
    // DisplayInfos triggers another look. The entry itself is ignored.
    MapManager::Instance().DisplayInfos.added.Subscribe(*this, [this](auto&&...) { Refresh(); });
}

void MenuEventScenePackageButton::Refresh()
{
    // Null when there is no package to show, hence the test before IsMainMenuShow is called.
    const EventPackageInfo* packages = EventSceneManager::Instance().GetCurrentEventPackageInfo();
    GetObject().SetActive(InEvent() && packages && packages->IsMainMenuShow());
}

void MenuEventScenePackageButton::OnClickButton()
{
    Panels::Open(PanelType::ShopPanel);
}

void MenuEventSceneRewardButton::OnInit()
{
    GetObject().SetActive(InEvent());
    LoadSprite("btn_reward");
    FollowRedPoint(DataManager::Instance().eventSceneRewardShowRedPoint);
}

void MenuEventSceneRewardButton::OnClickButton()
{
    DataManager& data = DataManager::Instance();
    // Opening the panel counts as having seen the reward, so the dot goes even if nothing is
    // collected there.
    data.eventSceneRewardShowRedPoint.Set(false);
    Panels::Open(PanelType::EventSceneRewardPanel);
    DataAnalysis::TraceEvent(analytics::EventQuestButtonTap{.eventId = data.GetEventSceneId()});
}

} // namespace qb
