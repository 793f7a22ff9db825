#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace qb {

class Booster;
class BoosterProduct;
struct BuffGroupConfig;

// The picture of a reward that carries figures of its own, which it takes from the reward's booster. RewardWidgets.h
// has the templates.
class BoosterAwardIcon : public Copyable<BoosterAwardIcon> {
public:
    // A text that cannot be read changes nothing.
    void SetAward(std::string_view boosterAward);
    void UpdateView(const Booster& booster) { UpdateViewByAward(booster); }
    virtual void UpdateViewByAward(const Booster&) {}
};

// An income buff: the multiple and the duration of its group's first buff.
class BoosterAwardBuff final : public Copyable<BoosterAwardBuff, BoosterAwardIcon> {
public:
    void UpdateViewByAward(const Booster& boosterAward) override;
};

// A stretch of the centre's income: how long it is.
class BoosterAwardTimeProduct final : public Copyable<BoosterAwardTimeProduct, BoosterAwardIcon> {
public:
    void UpdateViewByAward(const Booster& boosterAward) override;
    void UpdateViewText(const BoosterProduct& boosterAward);
};

// The base for an icon that stands for a buff group. By itself it shows nothing.
class BuffTimerIcon : public Component {
public:
    void SetBuff(int buffGroupId);
    virtual void SetBuff(const BuffGroupConfig&) {}
};

} // namespace qb
