/*
 * Builds one level of the train game and leaves its run ready to start. BuildScene picks a level,
 * has the playroom built round its circuit, then places three cars and a barrier on that circuit
 * and records the cars' motion in a clip. Handles to the smoke, barrier, train and watching girl
 * are bound into game.run, and Run plays them in turn.
 */
#include "minigames/arcade/train/scene.h"

#include "art/art.h"
#include "art/effects.h"
#include "engine/animation/animator.h"
#include "minigames/arcade/track_puzzle/playroom.h"
#include "minigames/arcade/train/levels.h"
#include "minigames/arcade/train/props.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::Train {

using namespace Art;
using namespace TrackPuzzle;

namespace {

constexpr float kEnginePlace = 2.15f;  // In cells along the circuit.
constexpr float kWagonGap = 0.7f;
constexpr float kRunSeconds = 4.6f;
constexpr float kShadowDistance = 10;

// The waits add up to 3 seconds, less than the 4.6 of the train's clip, so this routine ends while
// the train is still running.
Routine Run(Handle<ParticleSystem> smoke, Handle<Animator> barrier, Handle<Animator> train,
            Handle<Person> girl) {
  // She follows the engine round the track with her eyes.
  if (girl) girl->LookAt(train->object().Child(0).AddChild("Gaze", kUp * 4.0f));
  smoke->Play();
  barrier->Play("Barrier");
  // Slightly shorter than the barrier's 0.3 second swing, so the train sets off just as the arm
  // finishes.
  co_await Wait(0.25f);
  train->Play(train->object().name);
  co_await Wait(2.75f);
}

Animator& AddBarrier(const Circuit& circuit) {
  const float place = kEnginePlace + 0.8f;  // Clear of the engine's funnel, even on a bend.
  Object& post = NewObject("Barrier", circuit.PointAt(place), {0, circuit.YawAt(place) + 180, 0});
  Object& arm = Place(Place(post, "Post", BarrierPost(), kLeft * 0.42f), "Arm", BarrierArm(), kUp * 0.5f);
  return arm.Add<Animator>().AddState(Clip("Barrier", 0.3f).Rotation("", {{0, kZero}, {0.3f, {0, 0, -60}}}));
}

}  // namespace

void BuildScene() {
  const int index = MiniGame::ChooseLevelIndex(Levels().size());
  const Level& level = Levels()[index];
  const Circuit circuit(level.circuit);
  Person* watcher = nullptr;
  const TrackStyle style{.pieceTag = "Garbage",
                         .axis = kUp,
                         .board = level.meadow,
                         .piece = Rails,
                         .scenery = Countryside,
                         .floor = Floor(index),
                         .cover = [](Color color) { return Tiled(Grass(color), 1.4f, Mapping::Top); },
                         .props = AddToys,
                         .busy = [&girl = watcher](Person& person) { girl = &person; }};
  GameManager& game = BuildPlayroom(circuit, style, index, kShadowDistance);

  Object& train = NewObject(level.name);
  // The clip bears the train object's own name, because Run plays whatever state matches that
  // name.
  Clip run(level.name, kRunSeconds);
  for (int car = 0; car < 3; ++car) {
    // The engine stands at 2.15 cells, the wagons at 1.45 and 0.75. The engine goes first, since
    // Child(0) is taken for it here and in Run.
    const float place = kEnginePlace - kWagonGap * static_cast<float>(car);
    PlaceOnCircuit(train, std::to_string(car),
                   car == 0 ? Engine(level.engine) : Wagon(ToyColor(index + 2 * car), car), circuit, place);
    circuit.AddRun(run, std::to_string(car), place, 1);
  }
  game.run = std::bind_front(
      Run, Handle(AddEffect(train.Child(0), Effect::Smoke, {0, 0.66f, 0.16f}, 0.55f, kWhite)),
      Handle(AddBarrier(circuit)), Handle(train.Add<Animator>().AddState(run)), Handle(*watcher));
}

}  // namespace Hometide::Train
