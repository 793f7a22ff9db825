#pragma once

#include "logistics/art/lines/LineStyle.h"
#include "logistics/art/scenery/Palette.h"

#include <array>
#include <span>

// The things that the lines pack. Each stands on the origin, about one unit in size, with its best side towards -z.
namespace qb::art::goods {

struct Article {
    void (*model)(MeshBuilder&, Pigment paint);
    Pigment paint;
};

// What one line packs. The first article is also the emblem on its machine.
using Assortment = std::array<Article, 3>;

// By line. A line beyond a theme's last starts again at the first.
std::span<const Assortment> EverydayGoods();
std::span<const Assortment> WinterGoods();
std::span<const Assortment> SummerGoods();
const Assortment& OfLine(LineTheme theme, int line);

// These also turn up in the events and on the machines.
void Envelope(MeshBuilder& m, Pigment paint);
void Book(MeshBuilder& m, Pigment paint);
void OpenBook(MeshBuilder& m, Pigment paint);
void BookPile(MeshBuilder& m, Pigment paint);
void Teddy(MeshBuilder& m, Pigment paint);
void ToyTrain(MeshBuilder& m, Pigment paint);
void Shirt(MeshBuilder& m, Pigment paint);
void Apple(MeshBuilder& m, Pigment paint);
void Pineapple(MeshBuilder& m, Pigment paint);
void Boot(MeshBuilder& m, Pigment paint);
void Daisy(MeshBuilder& m, Pigment paint);
void Tulip(MeshBuilder& m, Pigment paint);
void Racket(MeshBuilder& m, Pigment paint);
void Cupcake(MeshBuilder& m, Pigment paint);
void Gem(MeshBuilder& m, Pigment paint);
void Gear(MeshBuilder& m, Pigment paint);
void Star(MeshBuilder& m, Pigment paint);
void Gift(MeshBuilder& m, Pigment paint);
void CandyCane(MeshBuilder& m, Pigment paint);

// An upright cross about the origin, one unit wide and seen from the front.
void Cross(MeshBuilder& m, Pigment paint);
// A whole outline from its right half, which runs from the bottom to the top.
std::vector<Vec2> Symmetric(std::vector<Vec2> half);

} // namespace qb::art::goods
