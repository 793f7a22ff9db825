#pragma once

#include "core/data/SavedRecords.h"
#include "engine/core/Global.h"
#include "logistics/model/Generator.h"

#include <deque>

namespace qb {

// Owns the sorting lines of the current centre: it makes them from the save record at each load, writes them back, and
// holds what reaches all of them at once.
class GeneratorManager : public Singleton<GeneratorManager> {
public:
    void Initialize();

    // In the order of their ids, from 1.
    std::deque<Generator>& Generators() { return generators; }
    static int TotalGeneratorCount();
    // Null for a line that this centre, or the record, lacks.
    Generator* GetGenerator(int id);
    const GeneratorData* GetGeneratorData(int id) const;

    // Writes the lines into the record. Save also asks for the record to be stored.
    void SaveCache();
    void Save();

    // The packing speed-up, which ends with the load.
    void UpdateGeneratorsSpeed(bool speedUp);
    bool IsSpeedUp() const { return isSpeedUp; }
    // A `generator` of 0 or less means the whole centre. Profits add up; a reduction replaces the one before.
    void AddProfit(ProfitType type, int generator, float profit);
    void SetGeneratorUpgradeReduce(int generator, float ratio);

    // Packages a minute that all the lines can sort.
    double GetEfficiencyPerMinute() const;
    // Packages a minute that the lines sort as the cargo comes: each line the lesser of its speed and what reaches it.
    double GetPackedPerMinute() const;
    // Packages on all the in piles.
    double GetAllToBeCount() const;
    int GetUnlockedCount() const;
    // The highest line that is unlocked, or 1.
    int GetMaxGeneratorId() const;
    // The highest that ever was.
    int GetHistoryMaxGeneratorId() const;

private:
    friend Singleton;
    GeneratorManager() = default;

    Generator* FindBoostedLine(int id);

    std::deque<Generator> generators;
    float upgradeCostReduce = 0;
    bool isSpeedUp = false;
};

} // namespace qb
