#pragma once

#include "core/data/SavedRecords.h"
#include "core/ports/HudView.h"

#include <vector>

namespace qb {

enum class BuffType { None, BuffAddOfflineTime, BuffMultipleIncome, BuffMultipleIncomeA };

// An effect that begins at a moment of the server's clock, runs for some seconds and then undoes itself. Only its
// record is saved: each load makes it anew and activates it again.
class IBuff {
public:
    virtual ~IBuff() = default;

    virtual const BuffData& Data() const = 0;
    // Its time has not run out.
    virtual bool IsEffective() const = 0;
    // Its effect is in force.
    virtual bool IsActive() const = 0;
    // Throws for parameters that are missing or malformed.
    virtual void Init(BuffData record) = 0;
    virtual void ActiveBuff() = 0;
    virtual void DeactiveBuff() = 0;
};

class BuffBase : public IBuff {
public:
    void Init(BuffData record) override;
    void ActiveBuff() override;
    void DeactiveBuff() override;

    const BuffData& Data() const override { return _buffData; }
    std::int64_t Duration() const { return _durationTime; }
    std::int64_t EndTime() const;
    bool IsEffective() const override;
    bool IsActive() const override { return active; }

    virtual BuffType Type() const = 0;
    virtual std::vector<std::string> ParamsToText() const = 0;
    // Shows it on the screen, if there is one yet.
    virtual void DoView() {}

protected:
    virtual void Serialize(const std::vector<std::string>& parameters) = 0;
    virtual void DoEffect() = 0;
    virtual void UndoEffect() = 0;

    std::int64_t _durationTime = 0;

private:
    BuffData _buffData;
    bool active = false;
};

// Lengthens the absence that offline earnings pay for: "seconds more|duration|decoration", where -1 is no decoration.
class BuffAddOfflineTime final : public BuffBase {
public:
    BuffType Type() const override { return BuffType::BuffAddOfflineTime; }
    // Whole hours more, and whole days that it lasts.
    std::vector<std::string> ParamsToText() const override;

    std::int64_t OfflineTime() const { return IsEffective() ? _offlineTime : 0; }
    // Moves as much of an absence as it covers from `canUseTime` to `realOfflineTime`.
    void GetOfflineTime(std::int64_t totalOfflineTime, std::int64_t& canUseTime, std::int64_t& realOfflineTime) const;

private:
    void Serialize(const std::vector<std::string>& parameters) override;
    void DoEffect() override { ShowDecoration(true); }
    void UndoEffect() override { ShowDecoration(false); }
    void ShowDecoration(bool shown) const;

    std::int64_t _offlineTime = 0;
    int _displayId = -1;
};

// Adds to the second profit term of every line, with a countdown on the HUD: "multiple|duration".
class BuffMultipleIncome : public BuffBase {
public:
    ~BuffMultipleIncome() override;

    BuffType Type() const override { return BuffType::BuffMultipleIncome; }
    // The multiple, and whole minutes that it lasts.
    std::vector<std::string> ParamsToText() const override;
    void DoView() override;

    int Multiple() const { return _multiple; }

protected:
    virtual void AddToMultiplier(int amount);

private:
    void Serialize(const std::vector<std::string>& parameters) override;
    void DoEffect() override { AddToMultiplier(_multiple); }
    void UndoEffect() override { AddToMultiplier(-_multiple); }

    int _multiple = 0;
    AdTimerBadge badge;
    Scope _timerDispose;
};

// The coffee buff. It adds to the permanent income multiplier instead, and has no countdown.
class BuffMultipleIncomeA final : public BuffMultipleIncome {
public:
    BuffType Type() const override { return BuffType::BuffMultipleIncomeA; }
    void DoView() override {}

private:
    void AddToMultiplier(int amount) override;
};

} // namespace qb
