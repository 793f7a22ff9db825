#include "economy/OwedRewards.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <map>

namespace qb {
namespace {

struct Ledger {
    std::map<std::uint64_t, std::function<void()>> payments;
    std::uint64_t lastId = 0;
};

} // namespace

void OwedReward::Pay() const
{
    if (const auto entry = Global<Ledger>().payments.extract(id))
        Guard("an owed reward", entry.mapped());
}

bool OwedReward::IsPending() const
{
    return Global<Ledger>().payments.contains(id);
}

OwedReward OwedRewards::Owe(std::function<void()> payment)
{
    if (!payment)
        return {};
    Ledger& ledger = Global<Ledger>();
    ledger.payments.emplace(++ledger.lastId, std::move(payment));
    return OwedReward(ledger.lastId);
}

bool OwedRewards::PayAll()
{
    const auto& payments = Global<Ledger>().payments;
    const bool any = !payments.empty();
    while (!payments.empty())
        OwedReward(payments.begin()->first).Pay();
    return any;
}

} // namespace qb
