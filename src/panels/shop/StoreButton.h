#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"

#include <functional>

namespace qb {

// A button that sells one product for real money. It shows the price, waits for a store that is not ready yet, holds
// the spinner while the store has the word, and takes it down whatever the answer. It grants nothing: by the time
// `bought` runs, the goods are in the record.
class StoreButton final : public Component {
public:
    struct Offer {
        std::string productId;
        std::string throughCargo;
        // The toast for a store that could not start.
        std::string errorKey = "buy_noad_error";
        // At every tap; as a purchase really begins; at its end.
        std::function<void()> tapped;
        std::function<void()> started;
        std::function<void()> bought;
        // A failure is reported to analytics under this package id, if there is one, and under the product's name
        // unless another is given.
        std::optional<int> reportedId;
        std::optional<std::string> reportedName;
    };

    // A green button with this behaviour. Child: Price.
    static ui::Widget Layout(std::string name, float width, float height);

    // Replaces the offer before, whose callbacks run no more.
    void Sell(Offer offer);

private:
    void OnClickFun();
    void BuyIfReady();
    void Buy();
    void OnFailed(std::int64_t code, const std::string& text) const;

    Offer offer;
    Scope selling;
    Scope waiting;
};

} // namespace qb
