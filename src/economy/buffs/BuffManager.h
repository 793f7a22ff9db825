#pragma once

#include "economy/SecondTicker.h"
#include "economy/buffs/Buffs.h"
#include "engine/core/Global.h"

#include <memory>
#include <optional>

namespace qb {

// Owns the running buffs. Once a second it activates those that are new and drops those that have run out.
class BuffManager : public Singleton<BuffManager> {
public:
    // At each load: makes the buffs of the record anew, and activates them.
    void Initialize();
    // When a view has been built.
    void InitView();
    void UpdateData(float deltaTime);
    void Update();

    // A record of no known class, or with parameters that cannot be read, is skipped.
    void AddBuffData(const BuffData& buffData, bool needSave);
    // Its buffs take effect at the next check.
    void AddBuffGroup(int buffGroupId);
    void RemoveBuff(BuffType buffType);
    void Save();

    // Oldest first; with `isEffective`, only those that have time left, or only those that have none.
    template <class Kind = BuffBase>
    std::vector<Kind*> GetBuffListByType(BuffType buffType, std::optional<bool> isEffective = {}) const
    {
        std::vector<Kind*> found;
        for (const auto& buff : buffList)
            if (buff->Type() == buffType && (!isEffective || buff->IsEffective() == *isEffective))
                found.push_back(&dynamic_cast<Kind&>(*buff));
        return found;
    }

    // The first buff that a group would start now, to be described. Null when there is none.
    static std::unique_ptr<BuffBase> PreviewFirstBuff(int buffGroupId);

private:
    friend Singleton;
    BuffManager();

    std::unique_ptr<BuffBase> MakeBuff(const BuffData& buffData) const;
    template <class Condition>
    void RemoveBuffs(Condition condition);
    void Activate();

    std::vector<std::unique_ptr<BuffBase>> buffList;
    SecondTicker ticker;
};

} // namespace qb
