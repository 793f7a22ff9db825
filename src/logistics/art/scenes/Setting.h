#pragma once

#include "engine/render/Lighting.h"
#include "logistics/art/scenery/Hall.h"
#include "logistics/art/scenery/Landscape.h"
#include "logistics/art/yard/Yard.h"

namespace qb::art::scenery {

// All that makes one centre look unlike the others.
struct Setting {
    int lines;
    // The stars in the crest on the apron.
    int rank = 0;
    HallStyle hall;
    YardStyle yard;
    // Of the forecourt in front of the hall, from x = 38 to 80 and z = 14 to the near wall.
    Pigment forecourt = paving;
    Lighting lighting{};
    // Lays out the land. The hall, the forecourt and the lift van's road are there already.
    void (*dress)(Site&);
    // What has a life of its own in the scene, if anything.
    Node (*prop)() = nullptr;
};

Setting VillageDepot();
Setting MarketTown();
Setting RiversideWorks();
Setting OrchardJunction();
Setting HarbourTerminal();
Setting CanyonCrossing();
Setting AlpineHub();
Setting MetroGateway();
Setting Skyport();

Setting WinterWorkshop();
Setting BeachFestival();

// The setting of a centre, 1 to 9, or of an event's scene when `eventId` names one.
Setting SceneSetting(int centre, std::string_view eventId = {});

} // namespace qb::art::scenery
