#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace qb {

enum class NetStatus;
enum class PrivacyPolicyStatus;

// The loading screen. It stands over everything while the loading chain runs, with the progress bar, the notices that
// stop the chain, and the request for consent.
class Preloader : public Component {
public:
    // One notice. An empty description is left out, and an empty caption keeps the one that the button had.
    struct TipData {
        std::string Description;
        std::string Description2;
        std::string YesText;
        std::string NoText;
        bool ShowYes = false;
        bool ShowNo = false;
        std::function<void()> YesAction;
        std::function<void()> NoAction;
    };

    static Preloader& Open();
    void Close();

    // Moves the bar to `p` per cent over `delay` seconds.
    void SetProgress(float p, float delay);
    void SetUserId();

    void ShowTipPanel(const TipData& tip);
    // The retry of a loading error's notice.
    void RetryLoadingGame();
    void ShowRealNamePanel(std::function<void(bool)> resultFunc);
    void SetForceUpdate();
    void SetBan();
    void SetPrivacyPolicyStatus(PrivacyPolicyStatus status);

private:
    void OnCreate() override;
    void ShowDescription(std::string_view path, const std::string& text);
    void ShowButton(std::string_view path, bool shown, const std::string& caption, std::function<void()> action);
    void OnNetStatus(NetStatus status);
    void AllowPrivacyPolicy();

    Tween ptw;
};

} // namespace qb
