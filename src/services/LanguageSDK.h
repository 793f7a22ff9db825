#pragma once

#include "engine/core/Global.h"
#include "engine/locale/Language.h"

#include <string>

namespace qb {

// Decides the game's language. Until the player chooses one, it follows the device at every start and stores nothing;
// from then on each change is stored, and the stored language wins.
class LanguageSDK : public Singleton<LanguageSDK> {
public:
    // Selects the language to start with.
    void Init();
    // Selects the stored language again, if there is one, and tells the SDK the current language.
    void SetSDKLanguage();
    // The player is about to choose a language.
    void UserSave();
    // The game server's code for the current language.
    std::string GetLocalCode() const;

private:
    friend Singleton;
    LanguageSDK() = default;

    void OnLocalize();

    bool needSave = false;
    // The language that this class applied last.
    Language currentLanguage = Language::English;
    Scope scope;
};

} // namespace qb
