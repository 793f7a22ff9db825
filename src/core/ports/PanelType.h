#pragma once

#include <string_view>

namespace qb {

// The kinds of panel. A kind's name is also the name of its template, and its value is fixed.
enum class PanelType {
    DebugPanel,
    TestPanel,
    GeneratorPanel,
    GenUnlockPanel,
    OfflinePanel,
    ManagerPanel,
    TaskPanel,
    PrestigePanel,
    AdDoublePanel,
    AdVanPackagePanel,
    ConveyorPanel,
    UnloadingPanel,
    BuildingPanel,
    DataPanel,
    TechPanel,
    SettingPanelIOS,
    SettingPanel,
    TutorialPanel,
    AdVipPanel,
    AdSpeedPanel,
    NoAdPanel,
    DoubleIncomePanel,
    ShopPanel,
    DoubleOfflinePanel,
    CardPanel,
    WarningPanel,
    ConfirmationPanel,
    SettingLanguagePanel,
    SettingLoginPanel,
    SettingPushPanel,
    AskForRightPanel,
    EventSceneRewardPanel,
    ShopPackagePanel,
    ShopPackagePrimeDayPanel,
    OpenBoxDependPanel,
    AdDialPanel,
    DialAwardPanel,
    CoffeeMachinePanel,
    CoffeeGamePanel,
    CoffeeBuffPackagePanel,
    EMailPanel,
    EMailContentPanel,
    BoxDetailsPanel,
    AdGemPanel,
    RealNamePanel,
    CommonNoticePanel,
    DeleteAccountPanel,
};

std::string_view NameOf(PanelType type);

} // namespace qb
