#pragma once

#include "art/modelling/model.h"
#include "minigames/arcade/track_puzzle/circuit.h"

namespace Hometide::SlotCar {

Art::Model Road(Color kerb, TrackPuzzle::PieceKind kind);
/// It faces +z.
Art::Model RacingCar(Color color);
/// Spans the road, which runs along z.
Art::Model StartGate(Color color);
Art::Model Trackside(int number);
/// Tyres, a cup, cones and a spare car round the board, which lies on the floor at `floor`.
void AddPaddock(Vec3 floor, int variant);

}  // namespace Hometide::SlotCar
