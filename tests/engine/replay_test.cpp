/*
 * Plays a small physics game, records its touches, and checks that the same touches and seed lead
 * to exactly the same poses. ToyBowl turns presses and releases into random toys and paddle moves,
 * and the fixture starts it, replays the recording frame by frame and collects the toys' matrices.
 * Before a replay the heap is scrambled, so that a result depending on addresses would differ. A
 * last run with another seed must give other poses.
 */
#include <memory>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/touch_recording.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "tests/engine/physics/physics_fixture.h"

namespace Hometide {
namespace {

/// A press flings a handful of random toys at the pressed spot of a bowl; a release sends a paddle
/// through them.
class ToyBowl : public Component {
public:
  std::vector<Handle<Object>> toys;

protected:
  void OnCreate() override {
    NewObject("Camera", {0, 9, 0}, {90, 0, 0}).Add<Camera>();
    AddBowl(kZero, 3);
    _paddle = NewObject("Paddle", {0, -2.5f, 0});
    _paddle->Add<BoxCollider>(Vec3(0.3f, 1, 2));
    _paddle->Add<RigidBody>().isKinematic = true;
  }

  void OnFrame() override {
    if (Input::Released()) TweenMove(*_paddle, {Random::Range(-1.0f, 1.0f), -2.5f, 0}, 0.4f);
    if (!Input::Pressed()) return;
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::Position()));
    // A press that misses the bowl flings nothing.
    for (int i = 0; hit && i < 12; ++i) Fling(hit->point);
  }

private:
  void Fling(Vec3 target) {
    // The random numbers are drawn in a fixed order, here and below. One more or one fewer would
    // change this toy and those after it.
    Object& toy = NewObject("Toy", Random::InsideUnitSphere()).SetRotation(Random::Rotation());
    toy.Add<MeshRenderer>(Mesh::Create(MeshData::Quad(Vec2(0.4f))), Material::Unlit());
    toy.Add<SphereCollider>(0.2f).bounce = Random::Value();
    if (Random::Value() < 0.5f) toy.Add<BoxCollider>(Vec3(0.6f, 0.2f, 0.2f));
    // Twice the distance per second would bring the toy to the target in half a second if nothing
    // else acted on it.
    toy.Add<RigidBody>().velocity = 2.0f * (target - toy.Position());
    toys.emplace_back(toy);
  }

  Handle<Object> _paddle;
};

class Replay : public EngineTest {
protected:
  void BeginGame() {
    Restart();
    _game = NewObject("Game").Add<ToyBowl>();
  }

  std::vector<Mat4> Poses() const {
    std::vector<Mat4> poses;
    for (const auto& toy : _game->toys) poses.push_back(toy->LocalToWorld());
    return poses;
  }

  std::vector<Mat4> PlayBack(const TouchRecording& recording, int64_t frames) {
    ScrambleHeap();
    BeginGame();
    while (Time::FrameCount() < frames) {
      // Recorded touches are filed under the number of the frame that read them, and the next step
      // is that frame, hence the + 1.
      input.fingers = recording.At(Time::FrameCount() + 1);
      RunFrames();
    }
    return Poses();
  }

private:
  /// Leaves holes in the heap, so that whatever is ordered by address comes in another order.
  void ScrambleHeap() {
    for (int i = 0; i < 20000; ++i) _ballast.emplace_back(_scrambler.Range(8, 1200));
    // Shuffling before half is freed spreads the holes over the heap instead of leaving one gap at
    // the end.
    _scrambler.Shuffle(_ballast);
    _ballast.resize(_ballast.size() / 2);
  }

  Handle<ToyBowl> _game;
  // A stream of its own, so that scrambling does not use up the game's random numbers.
  RandomStream _scrambler;
  std::vector<std::vector<char>> _ballast;
};

TEST_F(Replay, TheSameTouchesAndSeedGiveTheSameStateDrawnOrNot) {
  config.screenSize = {90, 160};
  BeginGame();
  TouchRecording recorded;
  AtPhase(Phase::Input, [&] { recorded.Add(Time::FrameCount(), Input::RawFingers()); });
  for (const Vec2 place : {Vec2(45, 80), Vec2(30.3f, 90), Vec2(60, 70.7f), Vec2(50, 95), Vec2(35, 65)}) {
    // The pause of 0.7 seconds lets the paddle finish its move of 0.4 seconds.
    Tap(place);
    RunSeconds(0.7f);
  }
  const int64_t frames = Time::FrameCount();
  const std::vector<Mat4> played = Poses();
  // Five taps with 12 toys each; fewer would mean that a tap missed.
  ASSERT_EQ(played.size(), 60u);

  // The trip through text must keep positions such as 30.3 exactly, or the replay would drift.
  const TouchRecording recording = TouchRecording::FromText(recorded.ToText()).value();
  EXPECT_TRUE(PlayBack(recording, frames) == played);
  draw = [] { DrawFrame(); };
  EXPECT_TRUE(PlayBack(recording, frames) == played);
  EXPECT_GT(LastFrameStats().triangles, 0);

  draw = nullptr;
  // Shows that the comparison can fail at all.
  config.seed += 1;
  EXPECT_FALSE(PlayBack(recording, frames) == played);
}

}  // namespace
}  // namespace Hometide
