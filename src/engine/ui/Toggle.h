#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/ui/Button.h"

namespace qb {

// A button that each tap switches on or off. Its mark, if it has one, shows while it is on.
class Toggle final : public Copyable<Toggle, Button> {
public:
    explicit Toggle(Ref<GameObject> mark = nullptr) : mark(mark) {}

    Reactive<bool> isOn{false};

private:
    void OnCreate() override
    {
        onClick.Subscribe(*this, [this] { isOn.Set(!isOn.Get()); });
        isOn.Subscribe(*this, [this](bool on) {
            if (mark)
                mark->SetActive(on);
        });
    }

    Ref<GameObject> mark;
};

} // namespace qb
