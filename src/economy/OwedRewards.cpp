/*
 * Keeps the rewards that are still to be paid in a ledger in memory, and mirrors those that carry
 * saved terms in the save record. A claim is only an id into that ledger: paying or forgetting it
 * takes the entry out and strikes its copy from the record. At a start, whatever the record holds
 * without a matching entry in the ledger is taken out and paid from its terms.
 */
#include "economy/OwedRewards.h"

#include "core/data/DataManager.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <fmt/ranges.h>

#include <map>
#include <set>

namespace qb {
namespace {

struct Entry {
    std::function<void()> payment;
    // The record that keeps it, if any, and its id there.
    std::weak_ptr<UserData> record;
    std::int64_t savedId = 0;
};

struct Ledger {
    // Sorted by id, and ids only grow, so the first entry is the oldest.
    std::map<std::uint64_t, Entry> payments;
    // Raised before use, so the first id is 1 and the 0 of an empty claim matches nothing.
    std::uint64_t lastId = 0;
};

void Strike(const Entry& entry)
{
    // The link is weak: once the record has been dropped there is nothing left to strike.
    if (const std::shared_ptr<UserData> record = entry.record.lock())
        std::erase_if(record->owed_rewards, [&](const OwedRewardData& saved) { return saved.id == entry.savedId; });
}

void PayTerms(const OwedRewardData& saved)
{
    for (const std::string& reward : saved.rewards)
        Guard("an owed reward", [&] { BoosterManager::TakeEffect(reward, saved.from, saved.from_id); });
    if (saved.coffee_beans > 0) {
        Reactive<int>& beans = DataManager::Instance().coffeeBeans;
        // Added as doubles, since the sum of two ints could overflow before Saturate gets to see
        // it.
        beans.Set(Saturate(static_cast<double>(beans.Get()) + saved.coffee_beans));
    }
}

OwedRewardData TermsOf(OwedPayment payment)
{
    return {.rewards = std::move(payment.rewards),
            .from = std::move(payment.from),
            .from_id = std::move(payment.fromId),
            .coffee_beans = payment.coffeeBeans};
}

} // namespace

void OwedReward::Pay() const
{
    // Taking the entry out before it is paid is what makes a reward pay once: a payment that calls
    // its own claim again finds nothing. The extracted node keeps the function alive while it
    // runs.
    if (const auto entry = Global<Ledger>().payments.extract(id)) {
        // Struck first, so that a payment that stores the record at once stores it without the debt.
        Strike(entry.mapped());
        Guard("an owed reward", entry.mapped().payment);
    }
}

bool OwedReward::IsPending() const
{
    return Global<Ledger>().payments.contains(id);
}

void OwedReward::Forget() const
{
    if (const auto entry = Global<Ledger>().payments.extract(id))
        Strike(entry.mapped());
}

OwedReward OwedRewards::Owe(std::function<void()> payment)
{
    if (!payment)
        return {};
    Ledger& ledger = Global<Ledger>();
    ledger.payments.emplace(++ledger.lastId, Entry{.payment = std::move(payment)});
    return OwedReward(ledger.lastId);
}

OwedReward OwedRewards::Owe(OwedPayment saved, std::function<void()> payment)
{
    const OwedReward claim = Owe(std::move(payment));
    const std::shared_ptr<UserData>& record = DataManager::Instance().mainUserData;
    // Without a payment nothing is owed, and without a record the debt lives in memory only.
    if (!claim.IsPending() || !record)
        return claim;
    std::vector<OwedRewardData>& owed = record->owed_rewards;
    OwedRewardData terms = TermsOf(std::move(saved));
    // One above the highest id in the record, so that Strike hits only this entry: beside 4 and 7
    // the new one becomes 8.
    for (const OwedRewardData& other : owed)
        terms.id = std::max(terms.id, other.id);
    ++terms.id;
    Entry& entry = Global<Ledger>().payments.at(claim.id);
    entry.record = record;
    entry.savedId = terms.id;
    owed.push_back(std::move(terms));
    return claim;
}

OwedReward OwedRewards::Owe(OwedPayment saved)
{
    // Copied here, because the next statement moves the original away.
    OwedRewardData terms = TermsOf(saved);
    return Owe(std::move(saved), [terms = std::move(terms)] {
        PayTerms(terms);
        DataManager::Instance().SaveData();
    });
}

bool OwedRewards::PayAll()
{
    const auto& payments = Global<Ledger>().payments;
    const bool any = !payments.empty();
    // Starts from the front each time, as a payment may add or remove entries. Pay removes its
    // entry first, so a payment that fails is not tried again.
    while (!payments.empty())
        OwedReward(payments.begin()->first).Pay();
    return any;
}

bool OwedRewards::PaySaved()
{
    const std::shared_ptr<UserData> record = DataManager::Instance().mainUserData;
    if (!record)
        return false;
    // Ids are unique only within one record, so entries that belong to another record must not
    // hold back a debt here.
    std::set<std::int64_t> stillOwed;
    for (const auto& [id, entry] : Global<Ledger>().payments)
        if (entry.record.lock() == record)
            stillOwed.insert(entry.savedId);
    std::vector<OwedRewardData> due;
    // Everything due leaves the record before the first payment, so a payment may add new debts,
    // or save, without disturbing this loop or storing a debt that is being paid.
    std::erase_if(record->owed_rewards, [&](OwedRewardData& saved) {
        if (stillOwed.contains(saved.id))
            return false;
        due.push_back(std::move(saved));
        return true;
    });
    // No game leaves more than a handful of rewards waiting. A record may come from anywhere: one that owes more than
    // this is not honoured, rather than paid with a line in the log for each of its entries.
    constexpr std::size_t mostEntries = 100, mostRewards = 200;
    std::size_t rewardCount = 0;
    for (const OwedRewardData& saved : due)
        rewardCount += saved.rewards.size();
    // Exactly 100 entries or 200 rewards are still paid; 101 or 201 are not.
    if (due.size() > mostEntries || rewardCount > mostRewards) {
        Log::Warning("The record owes {} rewards in {} entries, more than a game leaves; none of them is paid",
                     rewardCount, due.size());
        // The refused entries are already out of the record, so the caller has a change to store.
        return true;
    }
    for (const OwedRewardData& saved : due) {
        // The record may come from anywhere: the log gets no more than the start of a long text.
        constexpr std::size_t most = 200;
        const std::string rewards = fmt::format("{}", fmt::join(saved.rewards, ";"));
        Log::Info("Paying what was owed when the game stopped: {}{}{}", std::string_view(rewards).substr(0, most),
                  rewards.size() > most ? "..." : "",
                  saved.coffee_beans > 0 ? fmt::format(" and {} beans", saved.coffee_beans) : "");
        PayTerms(saved);
    }
    return !due.empty();
}

} // namespace qb
