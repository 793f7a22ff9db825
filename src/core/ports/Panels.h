#pragma once

#include "core/ports/PanelType.h"
#include "engine/core/Global.h"

#include <any>

namespace qb {

// How the rules and the centre open panels. Each panel casts `data` to the record that it expects. Between two views
// nobody serves it, and a request is dropped.
class Panels {
public:
    // Shows the panel at once, on top of whatever is open.
    static void Open(PanelType type, std::any data = {})
    {
        if (Panels* panels = Port<Panels>::Find())
            panels->OpenPanel(type, std::move(data));
    }

    // Shows it as soon as no other panel is open.
    static void Push(PanelType type, std::any data = {})
    {
        if (Panels* panels = Port<Panels>::Find())
            panels->PushPanel(type, std::move(data));
    }

    static bool AnyOpen()
    {
        const Panels* panels = Port<Panels>::Find();
        return panels && panels->HasPopup();
    }

    // While this is locked, opening and closing panels leaves the HUD as the tutorial has set it.
    static void LockHud(bool locked)
    {
        if (Panels* panels = Port<Panels>::Find())
            panels->LockOnlyShowCurrency = locked;
    }

    virtual void OpenPanel(PanelType type, std::any data) = 0;
    virtual void PushPanel(PanelType type, std::any data) = 0;
    virtual bool HasPopup() const = 0;

    bool LockOnlyShowCurrency = false;

protected:
    ~Panels() = default;
};

} // namespace qb
