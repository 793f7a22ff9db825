/*
 * Opens four boost panels and eleven store packages on an early save and takes a picture of each
 * in /tmp/store. Nothing here compares the pictures.
 */
#include "core/data/DataManager.h"
#include "core/ports/Panels.h"
#include "economy/store/ShopPackageManager.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
namespace qb {
using Tmp = GameTest;
TEST_F(Tmp, Shots)
{
    Launch("tests/saves/early.json");
    DataManager::Instance().coupon.Set(3);
    int n = 0;
    for (auto t : {PanelType::NoAdPanel, PanelType::DoubleIncomePanel, PanelType::DoubleOfflinePanel, PanelType::CoffeeBuffPackagePanel}) {
        Panels::Open(t);
        Play("wait 0.6\nshot /tmp/store/o" + std::to_string(n++) + ".png\nback\nwait 0.6");
    }
    for (int id : {1, 2, 3, 4, 11, 12, 13, 14, 15, 16, 17}) {
        DataManager::Instance().AddPackageShowNum(id);
        ShopPackageManager::Instance().ShopPackagePanel(id, false, false);
        // Adding 100 keeps the numbers at three digits, p101 to p117, so the names sort in id
        // order.
        Play("wait 0.6\nshot /tmp/store/p" + std::to_string(100 + id) + ".png\nback\nwait 0.6");
    }
}
}
