#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popup/Panel.h"

#include <array>

namespace qb {

class Generator;

// One page of the GeneratorPanel: a line's rates, the way to its next milestone, and its two upgrades.
class GeneratorSubpanel final : public Component {
public:
    static constexpr std::string_view templatePath = "Quellbrook/Prefabs/UI/GeneratorSubpanel";

    void Init(int id);
    // The button of the notice that the line has no outlet, and a tap on its words.
    void OnGotoUnloadingPanel();
    void OnTipUnlock();

    void Update() override;

    Ref<Panel> parentPanel;

private:
    // One of the rates at the top of the page.
    struct SpeedInfoView {
        Ref<Image> icon;
        Ref<Text> speed;
        Ref<Text> description;
    };

    // How many levels one step of a held button buys: the longer it is held, the more.
    static constexpr int AddSpeedCount = 12;
    static constexpr int MaxSpeed = 4;

    void FollowUpgrades();
    void FollowRates();
    void Step(int& levels, int& successes, bool (Generator::*upgrade)(int));
    void CelebrateMilestone() const;
    void DrawMilestoneReward();
    void DrawMilestoneBar();
    void SetText(std::string_view path, std::string_view text) const;

    Ref<Generator> genertator;
    // Gold a minute, parcels a minute, parcels waiting.
    std::array<SpeedInfoView, 3> speeds;
    // Levels that one step buys, and the steps bought since that last rose.
    int speedLevelCount = 1;
    int countLevelCount = 0;
    int speedLevelSpeed = 1;
    int countLevelSpeed = 0;
    Tween barTween;
    Tween tipTween;
    bool firstOpen = true;
};

} // namespace qb
