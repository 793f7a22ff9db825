#pragma once

#include "logistics/scene/MapItemView.h"

namespace qb {

// Where the packed goods leave the hall. It has no panel, so a tap on it does nothing.
class TransportAreaView : public MapItemView {
public:
    void MouseUp() override {}
};

} // namespace qb
