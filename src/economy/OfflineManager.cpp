#include "economy/OfflineManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataHelper.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/data/SimpleDataManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/Settings.h"
#include "core/foundation/SystemTime.h"
#include "core/ports/Panels.h"
#include "core/ports/Restarts.h"
#include "economy/TimeProfitManager.h"
#include "economy/buffs/BuffManager.h"
#include "economy/store/Purchase.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/reactive/Timer.h"
#include "services/MediationAds.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

// Up to this many seconds, a gap between two frames is no absence.
constexpr std::int64_t longestHitch = 5;

std::int64_t Difference(std::int64_t later, std::int64_t earlier)
{
    return Saturate<std::int64_t>(static_cast<double>(later) - static_cast<double>(earlier));
}

std::int64_t Cap(bool withManager)
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    const double minutes = withManager ? misc.offlineMaxManagerTime : misc.offlineMaxTime;
    return Saturate(minutes * 60 + static_cast<double>(DataManager::Instance().offlineRevenue.Get()));
}

std::int64_t OfflineTimeBase()
{
    return Cap(DataManager::Instance().offlineManager.Get());
}

// An event has no manager but a package, whose hours are in the plain cap once it is bought.
std::int64_t ManagerCap()
{
    if (SceneManager::Instance().IsEventScene())
        return std::max(OfflineTimeBase(), OfflineManager::eventPackageHours * 3600);
    return Cap(true);
}

std::vector<BuffAddOfflineTime*> OfflineBuffs()
{
    return BuffManager::Instance().GetBuffListByType<BuffAddOfflineTime>(BuffType::BuffAddOfflineTime);
}

bool IsAnyTutorialRunning()
{
    return TutorialManager::Instance().IsActive || TutorialManager::Instance().IsEventActive;
}

} // namespace

OfflineManager::OfflineManager()
{
    DisableWhile(MediationAds::Instance().IsPlaying, "DisableOfflineReward1:");
    DisableWhile(Purchase::Instance().IsPayment, "DisableOfflineReward2:");
}

void OfflineManager::DisableWhile(const Reactive<bool>& flag, std::string_view logHead)
{
    flag.Subscribe(process, [this, logHead](bool away) {
        DisableOfflineReward = away;
        Log::Info("{}{}", logHead, away ? "True" : "False");
    });
}

void OfflineManager::Initialize()
{
    load.Clear();
    isInDelayMode = false;
    serverStamp.reset();
}

void OfflineManager::UpdateTime(bool initial)
{
    DataManager& data = DataManager::Instance();
    // At a load, the server's time between the logins; during play, since the last frame, on the server's clock as
    // the game keeps it, which a change of the device's date does not move.
    const std::optional<std::int64_t> serverSpan = initial ? StartNewLogin() : ServerSecondsSinceStamp();
    const std::int64_t now = GameTime::TimeSeconds();
    offlineBeginTime = data.ts;
    // The built-in server keeps the device's date, so at the first start of the game, when no real time has been
    // measured yet, it cannot tell an absence from a date moved forward: a date set back and then forward again
    // between starts would pay its span each time. What the device's date has shown already is not paid again.
    if (!hasMeasured && Settings::Get().gameHost.empty())
        offlineBeginTime = std::max(offlineBeginTime, data.userData->latest_ts);

    std::int64_t gap = IsAnyTutorialRunning() ? 0 : Difference(now, offlineBeginTime);
    if (ConfigManager::GetMiscConfig().cheatGemOffline && serverSpan && *serverSpan < gap) {
        gap = *serverSpan;
        if (gap > longestHitch)
            Log::Info("强制修改离线时间{}", gap);
    }
    if (gap <= longestHitch)
        return Stamp(now);

    Log::Info("离线:{}秒 -- {}", gap, OfflineStartTime());
    const bool isShort = gap <= OfflineStartTime();
    if (!isShort && !DisableOfflineReward && !initial)
        return Restarts::Get().RebootGame(); // which measures the same absence again

    Stamp(now);
    if (isShort)
        CreditSilently(gap);
    else if (DisableOfflineReward)
        CreditSilently(GetRealOfflineTime(gap, OfflineTimeBase()));
    else
        OfflineRevenue(gap, ConfigManager::GetMiscConfig().offlineMultipleGem);
}

// Pays what was offered last time and never claimed, and answers the server's seconds since the login before this,
// when there was one and they are some.
std::optional<std::int64_t> OfflineManager::StartNewLogin()
{
    DataManager& data = DataManager::Instance();
    if (const BigDouble unclaimed = data.offlineCache.Get(); unclaimed > 0) {
        data.offlineCache.Set(0);
        data.AddGold(unclaimed);
    }
    const std::int64_t login = SimpleDataManager::GetLastServerTs();
    const std::int64_t previous = std::exchange(data.userData->last_login_ts, login);
    const std::int64_t span = previous > 0 ? Difference(login, previous) / 1000 : 0;
    return span > 0 ? std::optional(span) : std::nullopt;
}

// None when the game's idea of the server's clock has been set back since, by a server that says otherwise.
std::optional<std::int64_t> OfflineManager::ServerSecondsSinceStamp() const
{
    if (!serverStamp)
        return std::nullopt;
    const std::int64_t span = Difference(SystemTime::GetTime(), *serverStamp);
    return span >= 0 ? std::optional(span) : std::nullopt;
}

void OfflineManager::Stamp(std::int64_t now)
{
    DataManager& data = DataManager::Instance();
    data.SetTime(now);
    data.userData->latest_ts = std::max(data.userData->latest_ts, now);
    hasMeasured = true;
    serverStamp = SystemTime::GetTime();
}

void OfflineManager::CreditSilently(std::int64_t time) const
{
    DataManager::Instance().AddGold(std::nearbyint(CalculateOfflineRevenue(time)));
}

void OfflineManager::OfflineRevenue(std::int64_t time, int offlineMultipleGem)
{
    // A buff that ran out during the absence still pays for the part that it covered, so the caps shown are never
    // below what is paid.
    const std::int64_t validTime = GetRealOfflineTime(time, OfflineTimeBase());
    const std::int64_t managerTime = GetRealOfflineTime(time, ManagerCap());
    OfflineData offer{.maxTime = std::max(GetRealMaxOfflineTime(), validTime),
                      .maxManagerTime = std::max(GetMaxOfflineTime(ManagerCap()), managerTime),
                      .time = time,
                      .validTime = validTime,
                      .hasManager = DataManager::Instance().offlineManager.Get(),
                      .gems = offlineMultipleGem};
    const double earning = CalculateOfflineRevenue(offer.validTime);
    const bool managerWouldHelp = !offer.hasManager && offer.validTime >= OfflineTimeBase();
    const double withManager = managerWouldHelp ? CalculateOfflineRevenue(managerTime) : 0;
    offer.earning = std::nearbyint(earning);
    offer.managerEarning = std::nearbyint(std::max(earning, withManager));

    SetOfflineEarnCache(earning);
    Timer::AfterFrames(load, 10, [offer] { Panels::Open(PanelType::OfflinePanel, offer); });
}

void OfflineManager::OnDelayTest()
{
    isInDelayMode = true;
    Timer::AfterFrames(load, 30, [this] { isInDelayMode = false; });
}

int OfflineManager::OfflineStartTime() const
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    return isInDelayMode ? misc.faqOfflineStartTime : misc.offlineStartTime;
}

std::int64_t OfflineManager::GetMaxOfflineTime(std::int64_t offlineMaxTime)
{
    for (const BuffAddOfflineTime* buff : OfflineBuffs())
        offlineMaxTime += buff->OfflineTime();
    return offlineMaxTime;
}

std::int64_t OfflineManager::GetRealMaxOfflineTime()
{
    return GetMaxOfflineTime(OfflineTimeBase());
}

std::int64_t OfflineManager::GetRealOfflineTime(std::int64_t totalOfflineTime, std::int64_t offlineMaxTime)
{
    if (offlineMaxTime >= totalOfflineTime)
        return totalOfflineTime;

    std::vector<BuffAddOfflineTime*> buffs = OfflineBuffs();
    std::ranges::sort(buffs, {}, &BuffBase::EndTime);
    std::int64_t uncovered = totalOfflineTime - offlineMaxTime;
    std::int64_t real = offlineMaxTime;
    for (const BuffAddOfflineTime* buff : buffs)
        buff->GetOfflineTime(totalOfflineTime, uncovered, real);
    return std::min(real, totalOfflineTime);
}

double OfflineManager::CalculateOfflineRevenue(std::int64_t time) const
{
    double gold = 0;
    TimeProfitManager::Instance().EnumerateRange(offlineBeginTime, offlineBeginTime + time, [&](float seconds) {
        gold += seconds * DataHelper::Instance().GetProductPerSecond();
    });
    return gold;
}

void OfflineManager::SetOfflineEarnCache(double earning)
{
    DataManager::Instance().offlineCache.Set(earning);
}

void OfflineManager::AddOfflineEarn(double earning)
{
    SetOfflineEarnCache(0);
    DataManager::Instance().AddGold(earning);
}

void OfflineManager::CheckForButton(int count)
{
    Log::Info("Check Button");
    Log::Info("Before Check Out Use");
    DataManager::Instance().CheckFromOffline(count, true);
    Log::Info("Cur TEMP Count{}", count);
}

} // namespace qb
