#pragma once

#include "ui/popup/Panel.h"

namespace qb {

// The sixteen languages, each under its own name. Choosing one changes every text at once and is remembered.
class SettingLanguagePanel final : public Panel {
public:
    static constexpr const char* BtnPrefab = "Quellbrook/Prefabs/UI/Components/LanguageButton";

    static std::string_view CurrentLabel();

private:
    void Init() override;
    void OnOverlayClick() override { ClosePanel(); }
    void OnSetectLanguageFun(std::size_t index);
};

} // namespace qb
