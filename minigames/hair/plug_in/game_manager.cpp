/*
 * Drives a level with two routines that run side by side. One tangles the cables, lets the player
 * act frame by frame until the win test passes, and then plays the ending; the other measures the
 * tangle every quarter of a second. They meet in `_state` and `_score`: the state tells the
 * measuring loop when a clean result counts and when to stop, and the count of clean results holds
 * back the win. Each press becomes a release of the plug in hand, the taking up of another, or
 * both.
 */
#include "minigames/hair/plug_in/game_manager.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "minigames/hair/rope_common/crossing_score.h"
#include "minigames/hair/rope_common/nearest_to_pointer.h"
#include "minigames/kit/level_flow.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide::PlugIn {
namespace {

constexpr float kPickRadius = 0.2f;    // share of the screen's width
constexpr float kSwipeLength = 0.1f;   // likewise
constexpr float kSlotTapDrop = 0.06f;  // units below a slot
constexpr float kWhirlStep = 0.005f;   // s
constexpr int kMaxWhirls = 5;
/// A whirl and its settling run behind the black, at this many times the game's pace: the rules keep their
/// game-time lengths, and the player waits a fifth as long for the cables.
constexpr float kWhirlTimeScale = 5;
constexpr float kGoalSeconds = 1.5f;        // how long the goal shows once the screen clears
constexpr float kGoalHiddenSeconds = 0.9f;  // a black as long as this hid most of the shell's showing

/// Whether the ends of `other` lie on either side of the line through the ends of `cable`, in x and y.
bool CablesIntersect(const CableHandle& cable, const CableHandle& other) {
  const Vec3 start = cable.cableStartPos->Position();
  const auto sideOf = [&](const Object& end) {
    // The sign of z tells the side. For a cable from (0, 0) to a slot at (0, 1), an end at x = -1
    // gives -1 and an end at x = 1 gives 1, so the two lie on either side.
    return Sign(Cross(start - cable.pluggedSocket->Position(), end.Position() - start).z);
  };
  return sideOf(*other.cableStartPos) != sideOf(*other.pluggedSocket);
}

}  // namespace

void GameManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  if (cablePositions) cablePositions->Validate();
  // This widens the field itself, from 1 to 1.25 with the default, so it must run once for each
  // object.
  if (socket->slots.size() >= 6) handlesXRange *= 1.25f;
  const CameraPose& opening = cameraOpening.pose ? cameraOpening : cameraLookAtTable;
  Camera::Main()->object().SetPose(opening.pose->Position(), opening.pose->Rotation());
  Camera::Main()->fieldOfView = opening.fieldOfView;
}

void GameManager::Restart() { Scenes::Load(Scenes::ActiveIndex()); }

void GameManager::OnFirstFrame() {
  Tessary::UI().FadeOut(0);
  mommyHands->object().SetActive(showHands);
  StartRoutine(KeepScore());
  StartRoutine(Run());
}

Routine GameManager::Run() {
  co_await Tangle();
  Tessary::UI().FadeIn(0.25f);
  // The shell shows the goal as the scene opens; a long whirl hid it behind the black.
  if (Time::SinceSceneLoad() > kGoalHiddenSeconds) StartRoutine(ShowGoalAgain());
  co_await Wait(0.75f);
  MoveCamera(cameraGamePlay);
  co_await Wait(1);

  _takesInput = true;
  while (!IsWinScenario()) {
    HandleInput();
    co_await NextFrame();
  }
  _takesInput = false;
  // Leaving `Playing` also ends the loop in `KeepScore` at its next test.
  _state = State::PendingPointerReleaseForVictory;
  co_await WaitUntil([this] { return !GetHeldCable(); });
  _state = State::LevelCompleted;
  co_await Celebrate();
}

Routine GameManager::ShowGoalAgain() {
  // The goal may still be up from the scene's opening. Waiting for that to end gives this showing
  // its full time.
  co_await WaitUntil([] { return !Tessary::UI().IsVisible(UIElementType::CalloutText); });
  Tessary::UI().Show(UIElementType::CalloutText);
  co_await Wait(kGoalSeconds);
  Tessary::UI().Hide(UIElementType::CalloutText);
}

Routine GameManager::Tangle() {
  co_await WaitFrames(5);
  for (int whirl = 0; whirl < kMaxWhirls; ++whirl) {
    co_await Shuffle();
    // A set tangle is taken as it lies, whatever it scores. A whirled one must score at least 1,
    // or it is whirled again; after the last try the level starts all the same.
    if (cablePositions || CalculateScore() >= 1) co_return;
  }
  LogWarning("The cables are still not tangled after {} whirls.", kMaxWhirls);
}

Routine GameManager::Shuffle() {
  _state = State::ShufflingCables;
  if (cablePositions) {
    cablePositions->ApplyTo(handles);
  } else {
    co_await Whirl();
  }
  std::vector<Handle<CableHandle>> order = handles;
  Random::Stream().Shuffle(order);
  // `OwnerOf` goes by `pluggedSocket`, so clearing them all first leaves every slot free before
  // the first plug is released. The random order then decides which plug goes first.
  for (const auto& plug : order) plug->pluggedSocket = nullptr;
  for (const auto& plug : order) plug->PointerReleased(plug->X());
  // The state changes only after the releases, because `FindSocketForHandle` searches without a
  // limit while the cables are being shuffled.
  _state = State::Playing;
  if (!cablePositions) co_await Wait(0.75f);
  // The wait above still runs at the hurried pace: at five times normal, 0.75 s of game time
  // passes in 0.15 s. After a set tangle nothing was saved, and this does nothing.
  RestoreTimeScale();
}

Routine GameManager::Whirl() {
  Vec3 center = kZero;
  for (const auto& plug : handles) center += plug->object().Position() / static_cast<float>(handles.size());
  // The flip changes the field, so a repeated whirl starts from the last sense and may turn it
  // again.
  if (Random::Value() < 0.5f) cablesShuffleSpeed = -cablesShuffleSpeed;
  const int turns = handles.size() == 2   ? cablesShuffleAmount2Cables
                    : handles.size() == 3 ? cablesShuffleAmount3Cables
                                          : cablesShuffleAmount4Cables;

  // Saved before the change, so that `OnDisable` can put the step back if the whirl is cut short.
  _savedFixedStep = Time::FixedDelta();
  Time::SetFixedDelta(kWhirlStep);
  // With the defaults, each turn after the first moves the plugs by 2500 * 0.005 = 12.5 degrees.
  // Two cables get 99 of these, 1237.5 degrees in all; four cables get 44, or 550 degrees.
  for (int turn = 0; turn < turns; ++turn) {
    for (const auto& plug : handles)
      plug->object().RotateAround(center, kUp, cablesShuffleSpeed * Time::Delta());
    co_await NextFixedStep();
    // The first turn took a frame's time; from the second on each is one fixed step.
    if (turn == 0) HurryTimeScale();
  }
  co_await Wait(0.5f);
  RestoreFixedStep();
}

// Clearing the saved value makes a second call do nothing, so both the end of the whirl and
// `OnDisable` may call this.
void GameManager::RestoreFixedStep() {
  if (_savedFixedStep) Time::SetFixedDelta(*_savedFixedStep);
  _savedFixedStep.reset();
}

// The pace is saved once and the new one is worked out from it, so a second call before the
// restore still gives 5 times the first pace, not 25.
void GameManager::HurryTimeScale() {
  if (!_savedTimeScale) _savedTimeScale = Time::Scale();
  Time::SetScale(*_savedTimeScale * kWhirlTimeScale);
}

void GameManager::RestoreTimeScale() {
  if (_savedTimeScale) Time::SetScale(*_savedTimeScale);
  _savedTimeScale.reset();
}

Routine GameManager::KeepScore() {
  co_await Wait(0.5f);
  while (_state == State::ShufflingCables || _state == State::Playing) {
    _score = CalculateScore();
    scoreText->text = fmt::format("Score: {}", _score);
    // A worse result does not reset the count; `IsWinScenario` asks separately that the latest
    // score is 0. With the default of 4, the first and the last clean result are at least 0.75 s
    // apart.
    if (_state == State::Playing && _score == 0) ++_targetScoreCurrHitCount;
    co_await Wait(0.25f);
  }
}

Routine GameManager::Celebrate() {
  socket->EnableSwitch();
  co_await Wait(1);
  MoveCamera(cameraLookAtTable);
  // The camera takes 1 s to arrive, so the devices come on after it has. Counted from the switch,
  // they start at 2.25 s, the celebration at 3.9 s and the end screen at 4.9 s.
  co_await Wait(1.25f);
  for (const auto& effect : poweredEffects) effect->SetActive(true).GetInChildren<ParticleSystem>()->Play();
  onPowered();
  co_await Wait(1.65f);
  Haptics::Play(Haptic::Success);
  MiniGame::PlayCelebration();
  co_await Wait(1);
  MiniGame::ShowLevelCompleted();
}

// Pose and field of view change together over 1 s, and the routines that call this wait at least
// that long before their next step.
void GameManager::MoveCamera(const CameraPose& to) {
  const Handle<Camera> camera = Camera::Main();
  TweenPose(camera->object(), *to.pose, 1);
  TweenValue(camera, &camera->fieldOfView, to.fieldOfView, 1);
}

int GameManager::CalculateScore() const {
  return RopeGames::CrossingScore(RopeGames::ParticlesOf(handles), {knotMaxDistance});
}

// Each pair is tested once. Every plug must be in a slot, since the test reads the slot's position
// through `pluggedSocket`.
bool GameManager::AnyCablesIntersect() const {
  for (size_t i = 0; i < handles.size(); ++i) {
    for (size_t j = i + 1; j < handles.size(); ++j) {
      if (CablesIntersect(*handles[i], *handles[j])) return true;
    }
  }
  return false;
}

bool GameManager::IsWinScenario() const {
  const auto isPluggedIn = [](const auto& plug) { return !plug->IsHeld() && plug->pluggedSocket; };
  // The order matters: the crossing test may run only once all plugs are known to be in slots.
  return _targetScoreCurrHitCount >= targetScoreMinimumHitCount && _score == 0 &&
         std::ranges::all_of(handles, isPluggedIn) && !AnyCablesIntersect();
}

CableHandle* GameManager::GetHeldCable() const {
  const auto held = std::ranges::find_if(handles, [](const auto& plug) { return plug->IsHeld(); });
  return held == handles.end() ? nullptr : &**held;
}

CableHandle* GameManager::OwnerOf(const Object& slot) const {
  const auto owner =
      std::ranges::find_if(handles, [&](const auto& plug) { return plug->pluggedSocket == &slot; });
  return owner == handles.end() ? nullptr : &**owner;
}

Object* GameManager::FindSocketForHandle(const CableHandle& handle, float x) const {
  // A whirl may leave a plug anywhere, and the level must still begin with every plug in a slot.
  float reach = _state == State::ShufflingCables
                    ? kInfinity
                    : cableSocketCalculationMaxDistance * cableSocketCalculationMaxDistance;
  Object* nearest = nullptr;
  for (const auto& slot : socket->slots) {
    const float distance = std::abs(x - slot->Position().x);
    const CableHandle* owner = OwnerOf(*slot);
    // `reach` shrinks to each nearer slot, so the last one kept is the nearest; of two equally
    // near, the later wins. The plug's own slot counts as free.
    if (distance > reach || (owner && owner != &handle)) continue;
    reach = distance;
    nearest = &*slot;
  }
  return nearest;
}

void GameManager::HandleInput() {
  if (Input::Pressed()) {
    _pointerPressPos = Input::Position();
    _pointerDownTime = Time::Now();
    _swipeInput = false;
    HandlePress();
  } else if (Input::Released()) {
    _pointerDownTime = kInfinity;
    // A tap leaves the plug in hand when the finger lifts, and the next press near a slot places
    // it. Only a drag drops it here.
    if (CableHandle* held = GetHeldCable(); held && _swipeInput) held->PointerReleased(held->X());
  } else if (Input::Held()) {
    // Once a drag, the press stays one even if the finger comes back. On a screen 1000 wide,
    // moving 100 sideways is enough.
    _swipeInput |= Time::Now() - _pointerDownTime >= swipeInputHoldTime ||
                   std::abs(Input::Position().x - _pointerPressPos.x) >= kSwipeLength * Screen::Width();
  }
}

void GameManager::HandlePress() {
  // On a screen 1000 wide this is 200 for a plug, and about 316 for a slot after the widening
  // below.
  const float radius = kPickRadius * Screen::Width();
  const Object* slot =
      RopeGames::NearestToPointer(socket->slots, radius * std::sqrt(2.5f),
                                  [](const Object& it) { return it.Position() + kDown * kSlotTapDrop; });
  if (!slot) return;

  CableHandle* held = GetHeldCable();
  CableHandle* taken = OwnerOf(*slot);
  // The held plug's own slot counts as free, so pressing it puts the plug back instead of taking
  // it up again.
  if (taken == held) taken = nullptr;
  if (held) {
    // Over a free slot the plug is released at the slot's x. Over another plug's slot it is
    // released where it is, and that other plug is taken up below.
    held->PointerReleased(taken ? held->X() : slot->Position().x);
  } else if (!taken) {
    // With nothing in hand, a press near an empty slot still takes the nearest plug within the
    // smaller radius, if there is one.
    taken = RopeGames::NearestToPointer(
        handles, radius, [](const CableHandle& plug) { return plug.handleCenter->Position(); });
  }
  if (taken) {
    taken->PointerPressed();
    onPicked(*taken);
  }
  Haptics::Play(Haptic::LightImpact);
}

}  // namespace Hometide::PlugIn
