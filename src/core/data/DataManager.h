#pragma once

#include "core/data/BoxType.h"
#include "core/data/UserData.h"
#include "core/foundation/BigDouble.h"
#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"
#include "engine/reactive/ReactiveMap.h"

namespace qb {

struct ShopPackageConfig;

// Owns the save record while the game runs. The fields that screens and rules watch are mirrored in reactive values,
// which write each change back; the others are used directly through `userData` and `mainUserData`. It also writes the
// record out, to the device and to the server.
class DataManager : public Singleton<DataManager> {
public:
    // The number of art sets between which event rounds alternate.
    static constexpr int Event_Scene_Count = 2;

    // The record's life

    // Takes a record into use for the current scene, starts the mirrors anew (their subscribers hear no more), has
    // Port<ManagerStarter> start the managers, and saves. It throws for a record that cannot be played and passes on
    // what a manager throws; nothing is then saved until a later call succeeds.
    void InitUserData(std::shared_ptr<UserData> record);
    // From now until the next InitUserData, the mirrors write their values into the record.
    void InitDataEvent();
    // Moves on to the next prestige level, with the centre of a new player's record.
    void RebuildUserData(const UserData& initUserData);
    // Notes the scene that the next load opens.
    void SelectScene(SceneType sceneType);
    void SetTime(int64_t deviceSeconds);

    // Currencies. Spending does not test the balance; callers do.

    // Amounts count without their sign, except where noted.
    void AddGold(double num);
    void AddGold(BigDouble num); // signed
    void UseGold(double price);
    void AddGem(int num);
    // Both spend only when the flag is true.
    void UseGem(int price, bool isAdd = true);
    // Spends without the flag.
    void _useGem(int price);
    void CheckFromOffline(int num, bool isUse);
    void AddCoupon(int num); // signed
    void UseCoupon();
    void RefreshTotlaMultipleIncome();

    // Saving. Nothing is saved while either lock is set, except that the tutorial's own save passes its lock.

    // A full save once the calls have stopped for `saveGoldDelay` seconds.
    void SaveData();
    // Stores the record on the device now, and queues it for the server.
    void SaveDataToServer();
    // The same, past the tutorial's lock. An expired session stops it too: another device now plays the account, and a
    // newer copy here would win over its progress at the next start.
    void TutorialSaveDataToServer();
    // Stores it on the device only.
    void SaveDataCache();
    // Queues the gold alone for the server.
    void SaveCashToServer();
    // The preference key of a player's copy on the device.
    // The preference key of the device's copy of a player's record is this and the player's id.
    static constexpr std::string_view UserDataKey = "local_";
    static std::string LocalKey(std::string_view playerId);

    // Counters. These do not save, except where noted.

    // A push notice is on until the player turns it off. Setters answer the value now stored.
    bool GetNoticeSwitch(int id);
    bool SetNoticeSwitch(int id, bool value);
    bool SwitchNoticeSwitch(int id) { return SetNoticeSwitch(id, !GetNoticeSwitch(id)); }
    int64_t GetLastAskRightTick() const { return mainUserData->lastAskForRight; }
    void SetLastAskRightTick(TimeSpan value) { mainUserData->lastAskForRight = value.Ticks(); }
    bool GetIsFirstAskForRight() const { return mainUserData->isFirstAskForRight; }
    bool SetIsFirstAskForRight(bool value) { return mainUserData->isFirstAskForRight = value; }

    bool HasDial() const { return mainUserData->hasDial; }
    bool SetDial(bool value) { return mainUserData->hasDial = value; }
    // Spins are counted by the server's day.
    int GetSpinTimes();
    int AddSpinTimes();
    TimeSpan GetNextSpinRefresh();
    int GetSpinUnluckyTime() const { return userData->spinUnluckyTimes; }
    int SetSpinUnluckyTime(int value) { return userData->spinUnluckyTimes = value; }
    int AddSpinUnluckyTime() { return ++userData->spinUnluckyTimes; }

    // A package that has never been shown or bought has the count 0 and the date 1970-01-01.
    int GetPackageShowNum(int id);
    void SetPackageShowNum(int id, int num);
    int AddPackageShowNum(int id);
    DateTime GetPackageShowDate(int id);
    int GetPackageBuyNum(int id);
    void SetPackageBuyNum(int id, int num);
    int AddPackageBuyNum(int id);
    DateTime GetPackageBuyDate(int id);
    bool IsCanBuyPackage(const ShopPackageConfig& shopPackageConfig);

    // Times are server seconds.
    EventSceneStatus GetEventSceneStatus(double now) const;
    bool IsEventSceneNeedReset(double now) const;
    // The round, or -1 when there is none.
    int GetEventSceneId() const
    {
        return mainUserData && mainUserData->event_sceneData ? mainUserData->event_sceneData->roundId : -1;
    }
    BigDouble GetEventSceneGold() const;
    bool IsCanGetEventSceneReward() const;
    bool IsEventSceneRewardFinished(int id) const;
    int GetEventSceneRewardCount() const;
    void SetEventSceneReward(int id, const std::string& reward);
    // Collects a pending reward.
    void GetEventSceneRewardById(int id);
    // Opens a new round, and saves.
    void ResetEventSceneTime(const EventSceneTime& eventSceneTime);
    // Drops the round and its centre, and saves.
    void ResetEventSceneData();

    std::vector<BuffData>& GetUserBuffDatas() { return userData->buffs; }
    // Whether the cross-promotion icon may show. Its time runs from the first call.
    bool IsTarvoIconDisplay();
    int GetBoxCount(BoxType type) const;
    void SetBoxCount(BoxType type, int count);

    // The record that is stored and uploaded, and the one being played: the same, or its event record. Both are null
    // until the first InitUserData.
    std::shared_ptr<UserData> mainUserData;
    std::shared_ptr<UserData> userData;
    // When the game was last seen running, in device seconds.
    int64_t ts = 0;

    // The tutorial's lock, which the tutorial sets and clears.
    bool LockSaveData = false;
    // The lock of an expired session, which the app sets. It holds until the game quits: a later login, such as the
    // one of a reboot after an absence, does not bring this device's copy back into play.
    bool sessionExpired = false;

    // Mirrors of the main record.
    Reactive<int> gem;
    Reactive<int> coupon;
    Reactive<bool> musicToggle;
    Reactive<bool> soundToggle;
    Reactive<bool> noAd;
    Reactive<int> noAdPopupCounter;

    // Mirrors of the record being played.
    Reactive<BigDouble> gold;
    Reactive<BigDouble> maxGold;
    Reactive<BigDouble> offlineCache;
    Reactive<int> vanCargoLevel;
    Reactive<int> vanCountLevel;
    Reactive<int> conveyorLevel;
    Reactive<int> conveyorInStock;
    Reactive<int> conveyorOutStock;
    Reactive<int> taskRank;
    ReactiveMap<int, int> taskData;
    ReactiveMap<int, int> histroyTaskData;
    Reactive<int> adDoubleCount;
    Reactive<bool> newUser;
    Reactive<int> tutorialStep;
    Reactive<bool> optionalTutorial;
    Reactive<int> optionalTutorialStep;
    Reactive<bool> doubleIncome;
    Reactive<int> multipleIncomeA;
    Reactive<bool> offlineManager;
    Reactive<int64_t> offlineRevenue;
    Reactive<int> coffeeBeans;
    Reactive<bool> coffeeBuff;

    // Not saved; they start anew with each load like the mirrors.
    Reactive<int> buffMultipleIncomeA;
    Reactive<int> buffMultipleIncomeB;
    Reactive<int> totalMultipleIncomeA;
    Reactive<bool> eventSceneRewardShowRedPoint;

private:
    friend Singleton;
    DataManager() = default;

    template <class Visitor>
    void VisitPlainMirrors(Visitor visit);
    void LoadMirrors();

    bool CanSave() const { return playable && !LockSaveData && !sessionExpired; }
    // Answers the record as it was stored, which stays until the next store.
    const std::string& StoreLocally();
    void Upload(const std::string& json);

    void CheckSpinRefresh();
    void CheckPackageIndexData(int id);

    Scope load;
    Scope writeBacks;
    // The player for whom the record was loaded. It is saved under no other id.
    std::string owner;
    // False before and during a load, and after one that failed.
    bool playable = false;
    Subscription saveDataTimeId;
    // The last stored record and its key, kept so that the saves of every second reuse their room.
    std::string storedText;
    std::string storedKey;
    // The same for the uploads of the gold.
    std::string cashFigure;
    std::string cashText;
};

} // namespace qb
