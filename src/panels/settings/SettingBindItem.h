#pragma once

#include "engine/reactive/Event.h"
#include "engine/ui/Text.h"

namespace qb {

// A row with one button that binds or unbinds an account, as the Chinese edition words it.
class SettingBindItem final : public Component {
public:
    explicit SettingBindItem(Ref<Text> buttonText) : ButtonText(buttonText) {}

    void SetBind(bool isBound) { ButtonText->SetText(isBound ? "取消绑定" : "绑定"); }
    void OnClickFun() { ClickEvent.Raise(*this); }

    Event<Ref<SettingBindItem>> ClickEvent;

private:
    Ref<Text> ButtonText;
};

} // namespace qb
