/*
 * Switches a badge between its bar and its flag, and keeps it sorted among its siblings by depth,
 * taken as x plus z. Only the badge that moves is placed anew; the others keep their order.
 */
#include "logistics/views/lines/GeneratorUI.h"

#include "engine/scene/GameObject.h"

namespace qb {
namespace {

constexpr float badgeHeight = 1.5f;

float Depth(Vec3 point)
{
    return point.x + point.z;
}

} // namespace

void GeneratorUI::OnStart()
{
    matureFlag->SetActive(false);
}

void GeneratorUI::SetMatureIcon(Sprite icon)
{
    if (auto* image = matureFlag->GetComponentInChildren<Image>())
        image->SetSprite(icon);
}

void GeneratorUI::ShowProgress()
{
    Show(true, false);
    UpdateProgress(0);
}

void GeneratorUI::HideProgress()
{
    productProgress->GetObject().SetActive(false);
}

void GeneratorUI::Show(bool progress, bool flag)
{
    productProgress->GetObject().SetActive(progress);
    matureFlag->SetActive(flag);
}

void GeneratorUI::UpdatePosition(Vec3 point)
{
    GameObject& badge = GetObject();
    badge.SetPosition(point + axis::up * badgeHeight);
    badge.SetAsFirstSibling();
    const GameObject* parent = badge.Parent();
    // The others move up by one as this badge leaves the first place.
    for (int i = parent ? parent->ChildCount() - 1 : 0; i > 0; --i) {
        // Stops at the last sibling that is deeper: with siblings at 9, 7, 4 and this badge at 5,
        // it stops at 7 and the order becomes 9, 7, 5, 4. With none deeper the badge stays first.
        if (Depth(parent->Child(i).Position()) > Depth(point)) {
            badge.SetSiblingIndex(i);
            return;
        }
    }
}

} // namespace qb
