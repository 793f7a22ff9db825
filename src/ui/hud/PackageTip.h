#pragma once

#include "engine/core/Global.h"
#include "engine/scene/Prefab.h"

#include <map>

namespace qb {

// The column of limited offers at the left edge, each an icon with its countdown. It also holds the cross-promotion
// icon.
class PackageTip final : public Component, public Current<PackageTip> {
public:
    explicit PackageTip(Prefab modelTipIcon) : modelTipIcon(std::move(modelTipIcon)) {}

    // Adds nothing for a package that has its icon, and throws for one that the table lacks.
    void AddPackageIcon(int packId, std::function<double()> secondsLeft, std::function<void()> openPanel);
    void RemoveIcon(int packId);
    void PackageIconOnClick(int packId);
    void ClearAllIcons();

    void ShowAdIcon();
    void AdIconOnClick();

private:
    void OnCreate() override;
    void OnStart() override;

    Prefab modelTipIcon;
    std::map<int, Ref<GameObject>> packIcons;
    std::map<int, std::function<void()>> openPanels;
};

} // namespace qb
