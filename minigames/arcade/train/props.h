#pragma once

#include "art/modelling/model.h"
#include "art/rooms/rooms.h"
#include "minigames/arcade/track_puzzle/circuit.h"

namespace Hometide::Train {

// Vehicles face +z.
Art::Model Rails(TrackPuzzle::PieceKind kind);
Art::Model Engine(Color color);
Art::Model Wagon(Color color, int cargo);
Art::Model BarrierPost();
/// Hinged at its origin, and lying along +x.
Art::Model BarrierArm();
Art::Model Countryside(int number);
/// What the board lies on in the level's room.
Art::TableKind Floor(int variant);
/// Four things round the board, which lies on the floor at `floor`: each room has its own.
void AddToys(Vec3 floor, int variant);

}  // namespace Hometide::Train
