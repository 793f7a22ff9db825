#pragma once

#include "engine/render/MeshBuilder.h"

// The paints that the scenery of all centres shares. What only one setting uses stays in that setting's file.
namespace qb::art::scenery {

using Shape = MeshBuilder::Shape;

constexpr Pigment ink = 0x22304a;
constexpr Pigment slate = 0x55627f;
constexpr Pigment steel = 0xaab6cc;
constexpr Pigment mist = 0xd5ddec;
constexpr Pigment white = 0xfafcff;
constexpr Pigment cream = 0xfdf0d5;

constexpr Pigment red = 0xef6156;
constexpr Pigment orange = 0xff9d03;
constexpr Pigment gold = 0xffc83d;
constexpr Pigment green = 0x1fbf6b;
constexpr Pigment teal = 0x22c3d6;
constexpr Pigment blue = 0x3f78ff;
constexpr Pigment violet = 0xb06cff;
constexpr Pigment pink = 0xff8fb8;

constexpr Pigment cardboard = 0xd9a066;
constexpr Pigment pine = 0xecc08c;
constexpr Pigment timber = 0xa9703f;
constexpr Pigment darkTimber = 0x74492c;
constexpr Pigment brick = 0xd9634e;
constexpr Pigment stone = 0xbfc3cf;
constexpr Pigment paving = 0xe6e0d4;
constexpr Pigment asphalt = 0x646e85;
constexpr Pigment glass = 0x9fd8ff;
constexpr Pigment lamplight = 0xffe9a0;

constexpr Pigment grass = 0x93d465;
constexpr Pigment leaf = 0x58bd55;
constexpr Pigment darkLeaf = 0x2f9c62;
constexpr Pigment lime = 0xa5d848;
constexpr Pigment soil = 0xa9784f;
constexpr Pigment straw = 0xf3cf62;
constexpr Pigment sand = 0xf8e3ac;
constexpr Pigment snow = 0xf6faff;
constexpr Pigment water = 0x54bdf5;

// One of the cheerful paints, for a row of things that should differ. Any number will do.
constexpr Pigment Bright(int number)
{
    constexpr Pigment paints[] = {red, gold, blue, green, orange, teal, pink, violet};
    return paints[static_cast<unsigned>(number) % std::size(paints)];
}

// The same, pale enough for a wall.
constexpr Pigment Pastel(int number)
{
    return Bright(number).Mix(cream, 0.62f);
}

} // namespace qb::art::scenery
