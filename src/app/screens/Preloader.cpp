/*
 * Runs the loading screen: it moves the progress bar, shows one notice at a time in a shared tip
 * panel, and asks for consent and for the real-name check. Open makes the screen from its prefab,
 * OnCreate ties the fixed buttons and the network status to it, and Close ends it. The different
 * notices go through ShowTipPanel, which rewrites the same texts and buttons each time, so a new
 * notice takes the place of the one before.
 */
#include "app/screens/Preloader.h"

#include "app/AppCenter.h"
#include "core/foundation/Settings.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Prefab.h"
#include "engine/system/Desktop.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "panels/limits/RealNamePanel.h"
#include "services/NetManager.h"
#include "services/PrivacyPolicyManager.h"
#include "services/SDKManager.h"
#include "services/sdk/VLSmartHelp.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

void OnPrivacyPolicy()
{
    Desktop::OpenUrl(Settings::Get().privacyPolicyUrl);
}

void OnForceUpdateVersion()
{
    Desktop::OpenUrl(Settings::Get().storeUrl);
}

void OnSupportFun()
{
    VLSmartHelp::Instance().ShowHelpView(VLSmartHelpViewType::FAQ);
}

} // namespace

Preloader& Preloader::Open()
{
    return Instantiate(Prefab::Load("Quellbrook/Prefabs/PreloaderCanvas")).Get<Preloader>();
}

void Preloader::OnCreate()
{
    GameObject& screen = GetObject();
    screen.Get<Text>("VersionText").SetText("v" + AppVersion());
    screen.Get<Button>("PrivacyPanel/AllowButton").onClick.Subscribe(*this, [this] { AllowPrivacyPolicy(); });
    screen.Get<Button>("PrivacyPanel/PolicyButton").onClick.Subscribe(*this, &OnPrivacyPolicy);
    NetManager::NetEvent().Subscribe(*this, [this](NetStatus status) { OnNetStatus(status); });
}

void Preloader::Close()
{
    // The tween's setter holds a reference to the bar, so it is stopped before the bar goes.
    ptw.Kill();
    GetObject().Destroy();
}

void Preloader::SetProgress(float p, float delay)
{
    Slider& bar = GetObject().Get<Slider>("ProgressBar");
    ptw.Kill();
    // Starts from where the bar stands now, so a call made while it still moves does not make it
    // jump. A `p` of 60 ends at 0.6.
    ptw = tween::Value(bar, bar.Value(), p / 100, delay, [&bar](float value) { bar.SetValue(value); });
    ptw.WithEase(Ease::InOutQuad);
    // The caption goes as soon as 100 is asked for, not when the bar arrives.
    if (p >= 100)
        GetObject().At("LoadingText").SetActive(false);
}

void Preloader::SetUserId()
{
    GetObject().Get<Text>("UserIdText").SetText("UID:" + SDKManager::SDK_Ywid());
}

void Preloader::ShowTipPanel(const TipData& tip)
{
    // Hides the panel before it runs the action, because the action may show the next notice in
    // the same panel, which would otherwise be hidden at once. With an empty action the button
    // only closes the notice.
    const auto hideThen = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            GetObject().At("TipPanel").SetActive(false);
            if (action)
                action();
        };
    };
    GetObject().At("TipPanel").SetActive(true);
    ShowDescription("TipPanel/TipDesc", tip.Description);
    ShowDescription("TipPanel/TipDesc2", tip.Description2);
    ShowButton("TipPanel/TipNoButton", tip.ShowNo, tip.NoText, hideThen(tip.NoAction));
    ShowButton("TipPanel/TipYesButton", tip.ShowYes, tip.YesText, hideThen(tip.YesAction));
}

void Preloader::RetryLoadingGame()
{
    // Hidden first, so that a notice from the new attempt stays visible.
    GetObject().At("TipPanel").SetActive(false);
    if (const Ref<AppCenter> app = AppCenter::Instance())
        app->StartLoading();
}

void Preloader::ShowRealNamePanel(std::function<void(bool)> resultFunc)
{
    GameObject& shade = GetObject().At("RealNameShade");
    shade.SetActive(true);
    // A panel closes only once, so each showing has its own.
    auto& panel = Instantiate(Prefab::Load(TemplatePath(PanelType::RealNamePanel)), &shade).Get<RealNamePanel>();
    panel.SetData({});
    panel.SetFunction([&shade, &panel, resultFunc = std::move(resultFunc)](bool result) {
        shade.SetActive(false);
        panel.GetObject().Destroy();
        if (resultFunc)
            resultFunc(result);
    });
}

void Preloader::SetForceUpdate()
{
    ShowTipPanel({.Description = Localization::Get("ui_force_update_title"),
                  .YesText = Localization::Get("ui_force_update_btn"),
                  .ShowYes = true,
                  .YesAction = OnForceUpdateVersion});
}

// Unlike the others, this notice stays when its button is tapped.
void Preloader::SetBan()
{
    // The notice is shown with both buttons off, then the yes button is set up directly, past the
    // wrapper that would hide the panel. The other order would lose the button, since ShowTipPanel
    // switches it off.
    ShowTipPanel({.Description = Localization::Get("alert_check_data_failed")});
    ShowButton("TipPanel/TipYesButton", true, Localization::Get("ui_settings_support_btn"), OnSupportFun);
}

void Preloader::SetPrivacyPolicyStatus(PrivacyPolicyStatus status)
{
    GetObject().At("PrivacyPanel").SetActive(status == PrivacyPolicyStatus::Reject);
}

void Preloader::AllowPrivacyPolicy()
{
    SetPrivacyPolicyStatus(PrivacyPolicyStatus::Allow);
    PrivacyPolicyManager::Allow();
}

void Preloader::OnNetStatus(NetStatus status)
{
    // Any status but Failed takes down the tip panel, whichever call had shown it, and brings the
    // bar to 10 per cent in half a second.
    if (status == NetStatus::Failed) {
        ShowTipPanel({.Description = Localization::Get("ui_check_net_notice"),
                      .ShowYes = true,
                      .YesAction = NetManager::CheckNet});
    } else {
        GetObject().At("TipPanel").SetActive(false);
        SetProgress(10, 0.5f);
    }
}

void Preloader::ShowDescription(std::string_view path, const std::string& text)
{
    GetObject().At(path).SetActive(!text.empty());
    GetObject().Get<Text>(path).SetText(text);
}

void Preloader::ShowButton(std::string_view path, bool shown, const std::string& caption, std::function<void()> action)
{
    GameObject& button = GetObject().At(path);
    button.SetActive(shown);
    if (!caption.empty())
        button.Get<Text>("Text").SetText(caption);
    Event<>& onClick = button.Get<Button>().onClick;
    // The button outlives the notices, so the former action is dropped first. Otherwise one tap
    // would also run the actions of earlier notices.
    onClick.RemoveAll();
    onClick.Subscribe(*this, std::move(action));
}

} // namespace qb
