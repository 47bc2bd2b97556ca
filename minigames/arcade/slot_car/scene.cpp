#include "minigames/arcade/slot_car/scene.h"

#include "art/art.h"
#include "engine/animation/animator.h"
#include "minigames/arcade/slot_car/levels.h"
#include "minigames/arcade/slot_car/props.h"
#include "minigames/arcade/track_puzzle/playroom.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::SlotCar {

using namespace Art;
using namespace TrackPuzzle;

namespace {

constexpr float kCarPlace = 1.5f;  // In cells along the circuit.
constexpr float kRunSeconds = 4;
constexpr int kLaps = 2;
constexpr float kCarLane = 0.13f;  // The car runs in the lane on its right of the road's middle.

Routine Run(Handle<Animator> car, Handle<Person> driver, Handle<Object> stop, Handle<Object> go) {
  // Every piece is in: the start lights go from red to green.
  stop->SetActive(false);
  go->SetActive(true);
  // The driver's eyes follow the car round the track.
  if (driver) driver->LookAt(car->object().Child(0).AddChild("Gaze", kUp * 4.0f));
  car->Play(car->object().name);
  co_await Wait(2);
}

/// The watcher drives: the car's controller in the right hand, held out over the board.
void HoldThrottle(Person& driver, Color color) {
  const Physique& body = driver.Measurements();
  driver.SetHand(Side::Right, HandPose::Grip, 0)
      .Reach(Side::Right,
             driver.object().TransformPoint({0.1f, body.shoulderY - 0.16f, body.ArmReach() * 0.7f}), 1,
             HandRotation(Side::Right, Normalized(Vec3(-0.2f, -1, -0.3f)), Normalized(Vec3(1, 0, -0.2f))));
  Art::Place(driver.Grip(Side::Right), "Throttle", Throttle(color), kZero, {70, 180, 0}, 1.8f);
}

}  // namespace

void BuildScene() {
  const int index = MiniGame::ChooseLevelIndex(Levels().size());
  const Level& level = Levels()[index];
  const Circuit circuit(level.circuit);
  Person* watcher = nullptr;
  // A race mat on the foam tiles of the play corner, with the father watching.
  const TrackStyle style{.pieceTag = "Track",
                         .axis = kForward,
                         .board = level.infield,
                         .piece = std::bind_front(Road, level.kerb),
                         .scenery = Trackside,
                         .floor = Floor(index),
                         .cover =
                             [](Color color) {
                               return Art::Tiled(Art::Tiles(color, Art::Lighter(color, 0.5f)), 0.7f,
                                                 Art::Mapping::Top);
                             },
                         .watcher = Watcher(index),
                         .props = [index](Vec3 floor, int variant) { AddPaddock(floor, index, variant); },
                         .edge = [&level](Vec3 size) { return Barrier(size, level.kerb); },
                         .busy =
                             [&level, &watcher](Person& driver) {
                               HoldThrottle(driver, level.car);
                               watcher = &driver;
                             },
                         .marker = [&level] { return TurnPad(level.kerb); }};
  GameManager& game = BuildPlayroom(circuit, style, index + 2);
  Object& gate = Art::Place("Start", StartGate(level.kerb), circuit.PointAt(kCarPlace + 0.7f),
                            {0, circuit.YawAt(kCarPlace), 0});
  Object& stop = Art::Place(gate, "Stop", StartLights(kRed));
  Object& go = Art::Place(gate, "Go", StartLights(kGreen)).SetActive(false);

  Object& race = NewObject(level.name);
  PlaceOnCircuit(race, "Car", RacingCar(level.car).Moved(kRight * kCarLane), circuit, kCarPlace);
  Clip run(level.name, kRunSeconds);
  circuit.AddRun(run, "Car", kCarPlace, kLaps);
  game.run = std::bind_front(Run, Handle(race.Add<Animator>().AddState(run)), Handle(*watcher), Handle(stop),
                             Handle(go));
}

}  // namespace Hometide::SlotCar
