#pragma once

#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <map>

namespace qb {

// The column of offers at the right edge. Each child is one tip, named by its key, that slides in when its offer
// begins and runs the offer's action when it is tapped.
class AdTip final : public Component, public Current<AdTip> {
public:
    // How far right of its place a tip is out of sight.
    static constexpr float hiddenX = 176;

    // Both throw for a key that the template lacks.
    void Show(std::string_view key, float duration, std::function<void()> onClick);
    void Hide(std::string_view key);

private:
    struct AdTipItem {
        Ref<GameObject> object;
        Tween slide;
        Tween drain;
        std::function<void()> onClick; // what its button does
    };

    void OnCreate() override;

    std::map<std::string, AdTipItem> AdTipItems;
};

} // namespace qb
