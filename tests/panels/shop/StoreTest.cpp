/*
 * Buys from the shop, the single offers and the packages on a running game, and checks that a paid
 * order is granted once, however late it arrives and whatever is closed, killed or damaged in
 * between. A test picks the store's next answer with "sdk buy", taps a button, and compares the
 * game's data or the built-in server's copy of the record. Open orders live in a book in
 * SdkStorage, under a key that ends in the player's id, and several tests edit that book or the
 * preferences between two starts. Other tests change the loaded config tables to check which
 * offers, rows and old prices are shown.
 */
#include "core/config/ConfigTables.h"
#include "core/data/DataManager.h"
#include "core/foundation/StringUtils.h"
#include "core/ports/Panels.h"
#include "core/ports/Restarts.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/store/IAPManager.h"
#include "economy/store/Purchase.h"
#include "economy/store/ShopPackageManager.h"
#include "engine/json/JsonMapper.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "local/sdk/LocalStore.h"
#include "local/sdk/SdkStorage.h"
#include "local/server/BuiltInServer.h"
#include "logistics/model/MapManager.h"
#include "panels/shop/ShopPackagePanel.h"
#include "services/SDKManager.h"
#include "services/sdk/VLPayment.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace qb {
namespace {

namespace fs = std::filesystem;

class StoreTest : public GameTest {
protected:
    static constexpr const char* early = "tests/saves/early.json";
    static constexpr const char* gemPack = "Gems1/BuyButton";

    static DataManager& Data() { return DataManager::Instance(); }
    // A reference into the loaded tables, so a test can change prices and rules for the running
    // game. The next start after a kill reads them afresh, and the change is gone.
    static SharedTables& Tables() { return Global<ConfigTables>().sets.shared; }
    static int Purchases() { return Data().mainUserData->iap_purchase_count; }
    // True while the loading cover is up or a payment counts as running. A purchase that has
    // ended, in whatever way, has to leave both off.
    static bool IsStuck() { return PopupManager::Instance()->IsShowLoading() || Purchase::Instance().IsPayment.Get(); }
    // Reads the server's store directly, so a value found here has already left the game's own
    // memory.
    static Json Uploaded()
    {
        return Global<local::BuiltInServer>().Server().Store().DownloadRecord(SDKManager::SDK_Ywid());
    }

    void Open(PanelType type)
    {
        Panels::Open(type);
        Play("wait 0.5");
    }
    // The outcome has to be set before the tap that uses it. The short wait is enough for an "ok"
    // to be granted, but not for "slow" or "later".
    void Buy(std::string_view button, std::string_view outcome = "ok")
    {
        Play(fmt::format("sdk buy {}\ntap {}\nwait 0.1", outcome, button));
    }
    // Restarts the engine without CloseGame, so the game gets no orderly end in which to save. The
    // wait afterwards gives open orders time to be granted.
    void KillAndLaunch()
    {
        RestartEngine();
        Launch();
        Play("wait 1.5");
    }
};

TEST_F(StoreTest, EachUpgradeIsBoughtByTapsAndUploadedAtOnce)
{
    Launch(early);
    const int gems = Data().gem.Get();
    const std::pair<PanelType, const char*> upgrades[] = {{PanelType::NoAdPanel, "no_ad"},
                                                          {PanelType::DoubleIncomePanel, "double_income"},
                                                          {PanelType::DoubleOfflinePanel, "offline_manager"},
                                                          {PanelType::CoffeeBuffPackagePanel, "coffee_buff"}};
    for (const auto& [panel, field] : upgrades) {
        Open(panel);
        // Pays on the sheet itself, without an outcome set in advance, and looks at the server
        // after 0.1 to see that the upload didn't wait for a later save.
        Play("tap BuyButton\nwait 0.4\ntap PaymentSheet/Pay\nwait 0.1");
        EXPECT_TRUE(Uploaded()[field].AsBool()) << field;
        Play("wait 0.5");
        EXPECT_FALSE(Panels::AnyOpen() || IsStuck()) << field;
    }
    EXPECT_EQ(Uploaded()["iap_purchase_count"].AsInt(), 4);
    EXPECT_EQ(Data().gem.Get(), gems + 100);
    EXPECT_EQ(Data().totalMultipleIncomeA.Get(), 6);
}

TEST_F(StoreTest, ARestoreHearsTheStoreOnceAndGrantsNothingByItself)
{
    Launch(early);
    const int gems = Data().gem.Get();
    int successes = 0;
    int failures = 0;
    Purchase::Instance().RestoreAllPurchase([&] { ++successes; },
                                            [&](std::int64_t, const std::string&) { ++failures; });
    Play("wait 0.1");
    // Makes the store report once more. The callbacks of the finished restore must not be called
    // again for it.
    VLPayment::Instance().checkOngoingSubscriptOrders();
    Play("wait 0.1");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Data().gem.Get(), gems);
}

TEST_F(StoreTest, CouponsAreBoughtAndBecomeGemsWithNoAds)
{
    Launch(early);
    const int gems = Data().gem.Get(), coupons = Data().coupon.Get() + 30;
    Open(PanelType::ShopPanel);
    // Scrolls down to the coupons, as a button out of view can't be tapped.
    Play("drag 270 900 270 200\nwait 1");
    Buy("Coupons12/BuyButton");
    EXPECT_EQ(Uploaded()["coupon"].AsInt(), coupons);

    Open(PanelType::NoAdPanel);
    Buy("NoAdPanel/BuyButton");
    Play("wait 0.6\ntap \"Collect\"\nwait 3");
    EXPECT_EQ(Data().coupon.Get(), 0);
    // Each coupon left over becomes five gems, the 30 just bought included.
    EXPECT_EQ(Data().gem.Get(), gems + coupons * 5);

    Open(PanelType::ShopPanel);
    Play("drag 270 900 270 200\nwait 1\ngone Coupons12 0.1\ngone \"Video coupons\" 0.1");
}

TEST_F(StoreTest, CouponsBecomeGemsEvenIfTheGameIsClosedOrKilledOnTheDialog)
{
    // The second round starts without a save and continues the game of the first, so the upgrade
    // is taken away and the coupons are set anew each time.
    for (const bool killed : {true, false}) {
        Launch(killed ? early : "");
        const int gems = Data().gem.Get();
        Data().noAd.Set(false);
        Data().coupon.Set(4);
        Open(PanelType::NoAdPanel);
        Buy("BuyButton");
        // The dialog is open but nobody confirms it. The four coupons must still turn into 20 gems
        // by the next start.
        Play("until WarningPanel 1\nwait 2");
        killed ? RestartEngine() : CloseGame();
        Launch();
        EXPECT_EQ(Data().coupon.Get(), 0) << killed;
        EXPECT_EQ(Data().gem.Get(), gems + 20) << killed;
        CloseGame();
    }
}

TEST_F(StoreTest, AnUpgradeThatArrivesLateCannotBePaidForAgain)
{
    Launch(early);
    Open(PanelType::DoubleIncomePanel);
    Buy("BuyButton", "later");
    Play("back\nwait 1");
    Open(PanelType::DoubleIncomePanel);
    // The order arrives while the panel is open for the second time.
    Play("wait 20\nexpect double_income == true");
    // Whether the button can still be tapped doesn't matter, only that no payment sheet follows.
    Tries("tap BuyButton");
    EXPECT_FALSE(Tries("until PaymentSheet 1"));
}

TEST_F(StoreTest, WhateverTheStoreAnswersAPackIsGrantedOnceOrNotAtAll)
{
    Launch(early);
    Open(PanelType::ShopPanel);
    // The store's answer, the commands played after it, and the number of packs that must have
    // arrived when they are done.
    struct Case {
        const char* outcome;
        const char* then;
        int packs;
    };
    // All rows run in one game, so their order matters: the "slow" order stays open at the end of
    // its row and arrives during the last one.
    const Case cases[] = {{"ok", "", 1},
                          {"cancel", "", 0},
                          {"fail", "", 0},
                          {"ask", "wait 0.4\nback\nwait 0.5", 0},
                          {"ask", "away 2\nwait 6\ntap PaymentSheet/Pay\nwait 0.5", 1},
                          {"slow", "away 2\nwait 5.1", 0},
                          // The order before is still open, so this one is refused, and then that one arrives.
                          {"ok", "wait 0.4\ntap PaymentSheet/Close\nwait 15", 1}};
    const int before = Data().gem.Get();
    int packs = 0;
    for (const Case& given : cases) {
        Buy(gemPack, given.outcome);
        Play(given.then);
        packs += given.packs;
        // Counts from the start and not per row. After the fifth row two packs make 160 gems, the
        // "slow" row leaves it there, and the last one brings it to 240.
        EXPECT_EQ(Uploaded()["gem"].AsInt(), before + 80 * packs) << given.outcome << " " << given.then;
        EXPECT_FALSE(IsStuck()) << given.outcome << " " << given.then;
    }
}

TEST_F(StoreTest, AKillBeforeOrAfterTheGrantLeavesOnePack)
{
    Launch(early);
    const int before = Data().gem.Get();
    Open(PanelType::ShopPanel);
    Buy(gemPack, "slow");
    EXPECT_EQ(Data().gem.Get(), before);
    // The first kill comes before the grant and the second one after it. Both starts have to end
    // with the same single pack.
    for (int start = 0; start < 2; ++start) {
        KillAndLaunch();
        EXPECT_EQ(Data().gem.Get(), before + 80);
        EXPECT_EQ(Purchases(), 1);
    }
}

// The store keeps its open orders apart from the game's preferences, as a phone's does: a damaged preferences file
// between the payment and the grant costs no paid order, and a kill between the grant and the closing of the order
// does not grant it twice.
TEST_F(StoreTest, APaidOrderOutlivesADamagedPreferenceFileAndIsGrantedOnce)
{
    Launch(early);
    // Puts the record on the server first, because the local copy is about to be destroyed.
    Data().SaveDataToServer();
    Play("wait 5");
    const int before = Data().gem.Get();
    Open(PanelType::ShopPanel);
    Buy(gemPack, "slow");
    RestartEngine();
    const fs::path preferences = options.dataFolder / "preferences.db";
    // Overwrites the file at its full length, so it is there but can't be read.
    Files::Replace(preferences, std::string(Files::Read(preferences).size(), '?'));
    Launch();
    ExpectError("set aside");
    Play("wait 1.5");
    EXPECT_EQ(Data().gem.Get(), before + 80);
    EXPECT_EQ(Purchases(), 1);

    // Granted and stored, but the order is still open: as after a kill before the store heard of it.
    Open(PanelType::ShopPanel);
    Buy(gemPack, "slow");
    const std::string book = "vl__orders_" + SDKManager::SDK_Ywid();
    // A copy of the book while the order is still open. Once the order is granted, the book no
    // longer holds it.
    const std::string open = local::SdkStorage().GetString(book);
    Play("wait 21");
    ASSERT_EQ(Data().gem.Get(), before + 160);
    // Puts the order back as open although its gems have arrived, and saves it, since the coming
    // kill would lose a change held in memory.
    local::SdkStorage().SetString(book, open);
    ASSERT_TRUE(local::SdkStorage().Save());
    // The record names the order as granted, which is what must stop the next start from granting
    // it again.
    Data().mainUserData->granted_orders = {FromJson<std::vector<local::LocalStore::Order>>(open).at(0).id};
    Data().SaveDataCache();
    for (int start = 0; start < 2; ++start) {
        KillAndLaunch();
        EXPECT_EQ(Data().gem.Get(), before + 160);
        EXPECT_EQ(Purchases(), 2);
    }
    // The starts didn't just skip the order: they also closed it, so the book is an empty list.
    EXPECT_EQ(local::SdkStorage().GetString(book), "[]");
}

// An install from before kept the open orders among the preferences; the first start moves them, also when a kill
// had cut the move short and left them in both files.
TEST_F(StoreTest, AnOpenOrderFromBeforeIsMovedOnceAndGranted)
{
    Launch(early);
    Data().SaveDataToServer();
    Play("wait 5");
    const int before = Data().gem.Get();
    Open(PanelType::ShopPanel);
    Buy(gemPack, "slow");
    const std::string book = "vl__orders_" + SDKManager::SDK_Ywid();
    // The first round leaves the orders in the preferences alone, the second in both files. The
    // order has been granted by the second round, so the gems must stay at 80 more.
    for (const bool cutShort : {false, true}) {
        RestartEngine();
        // Done between two engine restarts with no game running, so that nothing but the files
        // carries the orders into the launch.
        Preferences::SetString(book, local::SdkStorage().GetString(book));
        Preferences::SetString("vl__order_count", local::SdkStorage().GetString("vl__order_count"));
        if (!cutShort) {
            local::SdkStorage().DeleteKey(book);
            ASSERT_TRUE(local::SdkStorage().Save());
        }
        ASSERT_TRUE(Preferences::Save());
        RestartEngine();
        Launch();
        // The old place must be emptied, or the next start would move the same orders again.
        EXPECT_FALSE(Preferences::HasKey(book)) << cutShort;
        EXPECT_FALSE(Preferences::HasKey("vl__order_count")) << cutShort;
        EXPECT_TRUE(local::SdkStorage().HasKey(book)) << cutShort;
        Play("wait 1.5");
        EXPECT_EQ(Data().gem.Get(), before + 80) << cutShort;
    }
}

// Runs its test once for each save named below, one from the early game and one with an event.
class BoughtDecoration : public StoreTest, public testing::WithParamInterface<const char*> {};

TEST_P(BoughtDecoration, StaysOnTheMap)
{
    const auto shown = [] { return MapManager::Instance().DisplayInfos.Entries(); };
    Launch(GetParam());
    ShopPackageManager::Instance().TryBuyPackage(103);
    Data().SaveDataCache();
    KillAndLaunch();
    // Wants exactly these two entries, so a missing decoration fails the test and so does an extra
    // one.
    EXPECT_THAT(shown(), testing::ElementsAre(testing::Pair("drone", false), testing::Pair("robot", false)));
    CloseGame();
    Launch();
    // An orderly close and another start neither lose the entries nor add them again.
    EXPECT_EQ(shown().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(StoreTest, BoughtDecoration,
                         testing::Values("tests/saves/early.json", "tests/saves/event.json"));

TEST_F(StoreTest, ALateOrderDoesNotAnswerTheBuyerOfAnotherProduct)
{
    Launch(early);
    Open(PanelType::ShopPanel);
    Buy(gemPack, "later");
    EXPECT_FALSE(IsStuck());
    Open(PanelType::DoubleIncomePanel);
    // Stays unanswered on its payment sheet while the gem pack, ordered earlier, is on its way.
    Buy("DoubleIncomePanel/BuyButton", "ask");
    Play("wait 21\nuntil DoubleIncomePanel 0.1");
    EXPECT_EQ(Purchases(), 1);
    // The gem pack has been granted, but the payment for the other product goes on and its panel
    // is still open.
    EXPECT_TRUE(Purchase::Instance().IsPayment.Get());
}

TEST_F(StoreTest, ABuyerWhoHasGoneHearsNothingAndAPurchaseThatCannotStartEnds)
{
    Launch(early);
    const int before = Data().gem.Get();
    int heard = 0;
    // Counts either answer, so a buyer who should hear nothing is caught by both.
    const Purchase::Buyer counting{.success = [&](const ProductInfo&) { ++heard; },
                                   .fail = [&](std::int64_t, const std::string&) { ++heard; }};
    auto owner = std::make_unique<Scope>();
    Play("sdk buy slow");
    Purchase::Instance().Buy(*owner, "quellbrook.gems_80", "1", counting);
    // The buyer is tied to this scope. Ending it before the order arrives silences the callbacks
    // but not the grant.
    owner.reset();
    Play("wait 21");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Data().gem.Get(), before + 80);

    const std::string book = "vl__orders_" + SDKManager::SDK_Ywid();
    // Not a readable list of orders, so the next purchase can't be noted and has to end at once
    // with a failure.
    local::SdkStorage().SetString(book, "torn");
    Purchase::Instance().Buy(scope, "quellbrook.gems_80", "1", counting);
    ExpectError("Purchase");
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(IsStuck());

    // Nor does a torn book keep a record that notes an order from loading.
    Data().mainUserData->granted_orders = {"local-1-1"};
    Data().SaveDataCache();
    // The damaged book must be on disk, since the kill that follows drops what is held in memory.
    ASSERT_TRUE(local::SdkStorage().Save());
    KillAndLaunch();
    ExpectError("open orders");
    ExpectError("timer");
    EXPECT_EQ(Data().gem.Get(), before + 80);
    local::SdkStorage().DeleteKey(book);
}

TEST_F(StoreTest, AnOrderWaitsForARecordThatCanKeepIt)
{
    Launch("tests/saves/event.json");
    Open(PanelType::DoubleIncomePanel);
    // Paid during the event, but the upgrade belongs to the main game, so the order stays open
    // until that scene is loaded.
    Buy("BuyButton");
    EXPECT_FALSE(IsStuck());
    // With saving locked, a grant couldn't be kept. The order has to wait, and the purchase count
    // stays at zero.
    Data().LockSaveData = true;
    Open(PanelType::NoAdPanel);
    Buy("NoAdPanel/BuyButton");
    Play("wait 1.5");
    EXPECT_EQ(Purchases(), 0);

    Data().LockSaveData = false;
    Play("wait 1.5\nexpect no_ad == true\nexpect iap_purchase_count == 1");
    Restarts::Get().SelectScene(SceneType::MainScene);
    // The waiting order now reaches the main record and leaves the event's own field untouched.
    Play("ready\nwait 1.5\nexpect double_income == true\nexpect event_userdata.double_income == false");
}

TEST_F(StoreTest, ARobotThatArrivesLateWaitsForItsEvent)
{
    Launch("tests/saves/event.json");
    Open(PanelType::ShopPanel);
    Buy("Robot101/BuyButton", "later");
    // Leaves the event before the order arrives. The robot counts for the event alone, so the
    // order has to stay open in the main scene.
    Restarts::Get().SelectScene(SceneType::MainScene);
    Play("ready\nwait 21");
    EXPECT_EQ(Purchases(), 0);
    Restarts::Get().SelectScene(SceneType::EventScene);
    Play("ready\nwait 1.5\nexpect event_userdata.multiple_income == 2\nexpect iap_purchase_count == 1");
}

TEST_F(StoreTest, AnOrderThatTheTablesCannotExplainGivesNothingAndStaysOpen)
{
    Launch(early);
    const int before = Data().gem.Get();
    // The first reward can be read and the second can't. The package must then give nothing at
    // all, not just the 150 gems.
    Tables().shopPackagesA.at(1).value = "addToGems|150,nonsense";
    for (IAPConfig& row : Tables().iapConfigList)
        if (row.package_type == "no_ads")
            row.package_type = "nonsense";
    int failures = 0;
    for (const auto& [product, cargo] : {std::pair("quellbrook.starter_pack", "1"), {"quellbrook.no_ads", "no_ads"}}) {
        Play("sdk buy ok");
        Purchase::Instance().Buy(scope, product, cargo, {.fail = [&](auto, auto) { ++failures; }});
        Play("wait 0.1");
    }
    ExpectError("unknown reward");
    ExpectError("no known package type");
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(Data().gem.Get(), before);
    // Neither number can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(Data().GetPackageBuyNum(1) + Purchases(), 0);

    // The new start loads the tables unchanged, so both orders can be explained now and are
    // granted.
    KillAndLaunch();
    EXPECT_EQ(Data().gem.Get(), before + 150);
    EXPECT_TRUE(Data().noAd.Get());
}

TEST_F(StoreTest, AnOrderPaidBeforeTheProductListIsGrantedOnceTheListArrives)
{
    // Set before the launch, so that the product list is already late when the game starts.
    Play("sdk store slow");
    Launch(early);
    const int before = Data().gem.Get();
    std::vector<std::int64_t> failures;
    Play("sdk buy ok");
    Purchase::Instance().Buy(scope, "quellbrook.gems_80", "1",
                             {.fail = [&](std::int64_t code, const std::string&) { failures.push_back(code); }});
    Play("wait 0.5");
    // The buyer is told early that it failed, with code -1, because the paid product isn't known
    // yet. The order itself stays open.
    EXPECT_EQ(failures, std::vector<std::int64_t>{-1});
    EXPECT_EQ(Data().gem.Get(), before);
    Play("wait 20");
    // The list has arrived and the order is granted without another tap.
    EXPECT_EQ(Uploaded()["gem"].AsInt(), before + 80);
    EXPECT_EQ(Purchases(), 1);
    KillAndLaunch();
    EXPECT_EQ(Data().gem.Get(), before + 80);
}

TEST_F(StoreTest, AButtonWaitsForASlowStoreAndExplainsAFailedOne)
{
    Play("sdk store slow");
    Launch(early);
    Open(PanelType::NoAdPanel);
    Buy("BuyButton");
    // The tap isn't refused: the game waits under its loading cover until the store answers, and
    // then buys by itself.
    EXPECT_TRUE(IsStuck());
    Play("wait 20\nexpect no_ad == true");
    EXPECT_FALSE(IsStuck());

    CloseGame();
    Play("sdk store fail");
    Launch();
    Restarts::Get().RebootGame();
    Play("ready");
    Open(PanelType::DoubleIncomePanel);
    Play("tap BuyButton\nuntil \"The store can't be reached right now.\" 1");
    EXPECT_FALSE(IsStuck());
}

TEST_F(StoreTest, TheNoAdsReminderComesOnlyWithAnUninhibitedVideo)
{
    Launch(early);
    Tables().miscConfig.adRemindNumber = "9;2;7";
    Tables().miscConfig.adRemindPro = "0;1";
    // Has to follow the two changes above, so that the manager works with the new values.
    IAPManager::Instance().Initialize();
    Data().noAdPopupCounter.Set(2);
    // "i" is an inhibited video, "v" another, and "!" one that brings the offer.
    for (const char video : std::string_view("ii!vv!iiiv!")) {
        IAPManager::Instance().AfterAd(video == 'i');
        EXPECT_EQ(Panels::AnyOpen(), video == '!') << Data().mainUserData->total_ads_amount;
        // Closes an offer at once, or the check after the next video would still find it open.
        PopupManager::Instance()->ClosePanel(PanelType::NoAdPanel);
    }
    // Each popup is reported as one.
    Play("wait 0.1");
    std::istringstream events(Files::Read(folder.Path() / "analytics.jsonl"));
    int popups = 0;
    // The file holds one JSON object per line, and each matching event adds one. The three "!"
    // above give the expected three.
    for (std::string line; std::getline(events, line);)
        popups += Json::Parse(line)["event"].AsString() == "NoAdIapIconShow";
    EXPECT_EQ(popups, 3);
}

TEST_F(StoreTest, APackageIsOfferedOnlyByItsRules)
{
    Launch(early);
    using Row = ShopPackageConfig;
    Row& row = Tables().shopPackagesA.at(1);
    // Narrows the range to the single generation of this save, so that moving either end by one
    // step shuts the package out.
    row.start_presitge_gen = row.end_presitge_gen = "1-1";
    // Package 2 now counts as shown. That is why the exclusion "3,2" below blocks the offer while
    // "3" alone doesn't.
    Data().AddPackageShowNum(2);
    const Row fitting = row;
    // Each function breaks or changes one rule of a row that otherwise fits, and the flag says
    // whether the package is still offered. An end time equal to the present counts as over, one
    // 60 seconds later doesn't.
    const std::pair<void (*)(Row&), bool> cases[] = {
        {[](Row&) {}, true},
        {[](Row& r) { r.is_open = false; }, false},
        {[](Row& r) { r.players_type = 2; }, false},
        {[](Row& r) { r.times_limit = 0; }, false},
        {[](Row& r) { r.start_presitge_gen = "1-2"; }, false},
        {[](Row& r) { r.end_presitge_gen = "0-9"; }, false},
        {[](Row& r) { r.package_exclusion = "3"; }, true},
        {[](Row& r) { r.package_exclusion = "3,2"; }, false},
        {[](Row& r) { r.type = 5, r.end_time = startUnixSeconds; }, false},
        {[](Row& r) { r.type = 5, r.end_time = startUnixSeconds + 60; }, true},
    };
    for (const auto& given : cases) {
        // Copies the fitting row back before each change, so no case inherits the one before.
        given.first(row = fitting);
        // The difference of the two addresses is the case's index, which names it in a failure.
        EXPECT_EQ(ShopPackageManager::Instance().CanShowPackage(1), given.second) << &given - cases;
    }
}

TEST_F(StoreTest, APackageOpensItselfOnceKeepsItsIconAcrossARestartAndIsBought)
{
    Launch(early);
    Tables().shopPackagesA.at(1).start_presitge_gen = "1-1";
    ShopPackageManager::Instance().TryShowPackageByType(ShopPackageManager::afterBuilding);
    // Closing the offer leaves an icon behind, and after 43200 seconds, half a day, that icon is
    // gone.
    Play("until \"$5.99\" 1\nwait 0.5\nback\nuntil Package1 1\naway 43200\nready\ngone Package1 1");
    // Closes whatever else has opened in the meantime, one panel at a time, so that the check
    // below sees just the result of its own call.
    while (const Ref<Panel> panel = PopupManager::Instance()->CurrentPanel())
        panel->CloseOver();
    ShopPackageManager::Instance().TryShowPackage(1);
    EXPECT_FALSE(Panels::AnyOpen());

    CloseGame();
    Launch();
    while (const Ref<Panel> panel = PopupManager::Instance()->CurrentPanel())
        panel->CloseOver();
    const int gems = Data().gem.Get(), boxes = Data().GetBoxCount(BoxType::Gem);
    Play("wait 0.5\ntap Package1\nwait 0.5");
    Buy("BuyButton");
    EXPECT_EQ(Uploaded()["gem"].AsInt(), gems + 150);
    EXPECT_EQ(Uploaded()["gemBoxCount"].AsInt(), boxes + 2);
    Play("gone ShopPackagePanel 1\nwait 0.5\ngone Package1 0.1");
}

TEST_F(StoreTest, AFestivalComesRoundInLaterYearsAndWaitsForTheOfflinePanel)
{
    // Unix seconds at the start of that day in UTC.
    constexpr std::int64_t halloween2036 = 2'109'024'000;
    Launch("tests/saves/cards.json");
    // Stays away for the whole span in one go. The offline panel comes first, and the package must
    // not push in while it is open.
    Play(fmt::format("away {}\nuntil OfflinePanel\nwait 4\ngone ShopPackagePanel 0", halloween2036 - startUnixSeconds));
    Play("tap ClaimButton\nwait 1");
    // This panel may or may not come in between, so a failed tap is fine.
    Tries("tap AskForRightPanel/Title/CloseBtn");
    Play("until \"Spooky Gift\" 3");
    EXPECT_LT(Data().userData->packageShowNum.size(), 15u);
}

TEST_F(StoreTest, EveryPackageCanBeDescribedAndKept)
{
    Launch(early);
    for (const auto* packages : {&Tables().shopPackagesA, &Tables().shopPackagesB}) {
        for (const auto& [id, row] : *packages) {
            const std::vector<BoosterPtr> rewards = ShopPackageManager::RewardsOf(row);
            const std::vector<std::string> keys = StringUtils::StringSplit(row.desc, ",");
            // The description needs one text for each reward. The loop below uses one index for
            // both lists, so a difference has to stop the test here.
            ASSERT_EQ(keys.size(), rewards.size()) << id;
            for (std::size_t i = 0; i < keys.size(); ++i)
                EXPECT_TRUE(Localization::Has(keys[i]) && !BoosterManager::IsLostAtLoad(*rewards[i])) << id;
            EXPECT_TRUE(Localization::Has(row.name)) << id;
        }
    }
}

TEST_F(StoreTest, TheEventShopSkipsWhatIsBrokenAndSellsTheRest)
{
    Launch("tests/saves/event.json");
    SceneTables& tables = Global<ConfigTables>().sets.event;
    // Spoils three rows after the launch but before the shop opens, as the panel reads them when
    // it is built. Each is reported as an error of its own below.
    tables.shopPanelConfigs.at(1).logicName = "Nonsense";
    tables.shopPanelConfigs.at(2).logicParams = "3";
    tables.gemShopConfigs.at(2).value = "addToGems|5";
    Open(PanelType::ShopPanel);
    for (const char* error : {"Nonsense", "ShopTitleItem error param", "error shopGemConfig data"})
        ExpectError(error);

    // The broken offer may be missing altogether. If it can be tapped, the unchanged 120 gems show
    // that it sold nothing.
    Tries("tap Income2/BuyButton");
    Play("expect gem == 120\ntap Income1/BuyButton\nexpect gem == 90");
    const BigDouble gold = Data().gold.Get();
    Play("away 0");
    // The offer took 30 gems and has to leave more than twice the gold from before.
    EXPECT_GT(Data().gold.Get(), gold * 2);

    Buy("Robot101/BuyButton");
    EXPECT_FALSE(Panels::AnyOpen());
    EXPECT_EQ(Uploaded()["event_userdata"]["multiple_income"].AsInt(), 2);
}

TEST_F(StoreTest, TheShopListsItsRowsInOrderAndSellsCouponsOnlyWhereTheyServe)
{
    Launch(early);
    // Five rows are listed, but the offer wall is expected in none of the cases. Without coupons
    // their group goes, and one of the three titles with it.
    Global<ConfigTables>().sets.main.shopPanelConfigs = {
        {1, {1, "ShopTitleItem", "1|shop_box_title"}},
        {2, {2, "ShopTitleItem", "6|shop_ad_coupon_title"}},
        {3, {3, "ShopOfferWallItem", ""}},
        {4, {4, "ShopCouponGroup", "11|12|13"}},
        {5, {5, "ShopTitleItem", "2|shop_ad_coupon_title"}},
    };
    const std::vector<std::string> all = {"ShopTitleItem", "ShopTitleItem", "ShopCouponGroup", "ShopTitleItem"};
    const std::vector<std::string> withoutCoupons = {"ShopTitleItem", "ShopTitleItem"};
    // Coupons are sold while ads are still shown and the switch is on. Either one alone takes them
    // out.
    const std::tuple<bool, bool, std::vector<std::string>> cases[] = {
        {false, true, all}, {true, true, withoutCoupons}, {false, false, withoutCoupons}};
    for (const auto& [noAd, couponSwitch, rows] : cases) {
        Data().noAd.Set(noAd);
        Tables().miscConfig.adCouponSwitch = couponSwitch;
        Open(PanelType::ShopPanel);
        // Looked up in each round, since the panel of the round before has been closed.
        const RectTransform& content =
            *PopupManager::Instance()->CurrentPanel()->GetObject().At("List").Get<ScrollView>().content;
        std::vector<std::pair<float, std::string>> shown;
        // Takes the rows by where they stand on screen and not by their order as children. Heights
        // count upwards, so the sign is turned to make the topmost row the smallest. Hidden rows
        // are skipped.
        for (int i = 0; i < content.GetObject().ChildCount(); ++i)
            if (const GameObject& row = content.GetObject().Child(i); row.IsActiveSelf())
                shown.emplace_back(-row.Get<RectTransform>().Shift().y, row.name);
        std::ranges::sort(shown);
        std::vector<std::string> names;
        for (const auto& [top, name] : shown)
            names.push_back(name);
        EXPECT_EQ(names, rows) << noAd << couponSwitch;
        // The old panel has to be gone before the next round opens the shop with other settings.
        Play("back\ngone ShopPanel 1");
    }
}

TEST(OldPrice, ShowsOnlyForARealDiscountOnAPriceThatCanBeRead)
{
    // With 50 percent off, 4.99 comes from 9.98, which is shown as 9.99. A discount of 0 gives the
    // price itself, without the trailing star. A comma price, a discount of 100, which would
    // divide by zero, a negative one and an empty one give no old price.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"$4.99", "50", "$9.99"}, {"US$ 4.99*", "0", "US$ 4.99"}, {"4.99 kr", "50", "9.99"}, {"4,99 €", "50", "none"},
        {"$4.99", "100", "none"}, {"$4.99", "-5", "none"},        {"$4.99", "", "none"}};
    for (const auto& [price, off, old] : cases)
        EXPECT_EQ(ShopPackagePanel::OldPrice(price, 4.99f, off).value_or("none"), old) << price << " " << off;
}

} // namespace
} // namespace qb
