#pragma once

namespace qb {
class MeshBuilder;
}

namespace qb::art {

class YardGround;
struct YardStyle;

// The flat part of a yard: roads with their pavements, kerbs and markings, and the apron with its numbered bays.
void YardSurface(MeshBuilder& m, const YardGround& ground, const YardStyle& style);

} // namespace qb::art
