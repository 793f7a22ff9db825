/*
 * Turns a panel's kind into its name by using the kind's value as the index into a constant table.
 */
#include "core/ports/PanelType.h"

#include <array>

namespace qb {

std::string_view NameOf(PanelType type)
{
    // Position is the only link between a name and its kind, so the entries follow the enum's
    // order, read left to right and row by row: GeneratorPanel has the value 2 and finds the third
    // entry. The names are literals, so the returned view stays valid for the whole run.
    static constexpr std::array names{"DebugPanel",         "TestPanel",
                                      "GeneratorPanel",     "GenUnlockPanel",
                                      "OfflinePanel",       "ManagerPanel",
                                      "TaskPanel",          "PrestigePanel",
                                      "AdDoublePanel",      "AdVanPackagePanel",
                                      "ConveyorPanel",      "UnloadingPanel",
                                      "BuildingPanel",      "DataPanel",
                                      "TechPanel",          "SettingPanelIOS",
                                      "SettingPanel",       "TutorialPanel",
                                      "AdVipPanel",         "AdSpeedPanel",
                                      "NoAdPanel",          "DoubleIncomePanel",
                                      "ShopPanel",          "DoubleOfflinePanel",
                                      "CardPanel",          "WarningPanel",
                                      "ConfirmationPanel",  "SettingLanguagePanel",
                                      "SettingLoginPanel",  "SettingPushPanel",
                                      "AskForRightPanel",   "EventSceneRewardPanel",
                                      "ShopPackagePanel",   "ShopPackagePrimeDayPanel",
                                      "OpenBoxDependPanel", "AdDialPanel",
                                      "DialAwardPanel",     "CoffeeMachinePanel",
                                      "CoffeeGamePanel",    "CoffeeBuffPackagePanel",
                                      "EMailPanel",         "EMailContentPanel",
                                      "BoxDetailsPanel",    "AdGemPanel",
                                      "RealNamePanel",      "CommonNoticePanel",
                                      "DeleteAccountPanel"};
    // Stops the build when the table's length does not match the last kind, whose value is 46 for
    // 47 names. It cannot notice two swapped names, and a kind added at the end has to replace
    // DeleteAccountPanel here.
    static_assert(names.size() == static_cast<std::size_t>(PanelType::DeleteAccountPanel) + 1);
    // A value outside the enum throws std::out_of_range; a negative one becomes a huge index and
    // does so too.
    return names.at(static_cast<std::size_t>(type));
}

} // namespace qb
