#pragma once

#include "art/family/look.h"
#include "art/modelling/model.h"
#include "art/rooms/rooms.h"
#include "minigames/arcade/track_puzzle/circuit.h"

namespace Hometide::SlotCar {

Art::Model Road(Color kerb, TrackPuzzle::PieceKind kind);
/// The pad a wrong section lies on until it is turned right: square like the section, in the kerb's colour.
Art::Model TurnPad(Color kerb);
/// It faces +z.
Art::Model RacingCar(Color color);
/// Spans the road, which runs along z.
Art::Model StartGate(Color color);
/// The lamps that sit on the start gate's bar, all of one colour.
Art::Model StartLights(Color color);
Art::Model Trackside(int number);
/// The crash barrier round a board of this size, whose top is at y 0.
Art::Model Barrier(Vec3 size, Color kerb);
/// The hand controller that drives the car, held by its grip; its cable hangs toward +z.
Art::Model Throttle(Color color);
/// What the board lies on, and who watches, in each level's room.
Art::TableKind Floor(int level);
Art::Who Watcher(int level);
/// Four things round the board, which lies on the floor at `floor`; each level's room has its own.
void AddPaddock(Vec3 floor, int level, int variant);

}  // namespace Hometide::SlotCar
