#pragma once

#include "ui/popup/Panel.h"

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
    // How many levels one step of a held button buys: the longer it is held, the more.
    struct Pace {
        static constexpr int AddSpeedCount = 12;
        static constexpr int MaxSpeed = 4;

        int levels = 1;
        int successes = 0;
    };

    void FollowUpgrades();
    void FollowRates();
    void Step(Pace& pace, bool (Generator::*upgrade)(int));
    void CelebrateMilestone() const;
    void DrawMilestoneReward();
    void DrawMilestoneBar();
    void SetText(std::string_view path, std::string_view text) const;

    Ref<Generator> generator;
    Pace countPace;
    Pace speedPace;
    Tween barTween;
    Tween tipTween;
    bool firstOpen = true;
};

} // namespace qb
