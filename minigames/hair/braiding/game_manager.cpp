/*
 * Runs a braiding level from laying out the strand ends to the completed screen, as routines that
 * share fields. KeepHandleHeight measures `_maxHairStretch`, which CalculateScore reads; KeepScore
 * counts the measures that reach the target, and that count ends the picking loop in Play. Play
 * then moves `_state` on through the bowties and the finale, while KeepScore and Fidget stop once
 * they see that it is no longer Playing.
 */
#include "minigames/hair/braiding/game_manager.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/hair/rope_common/crossing_score.h"
#include "minigames/hair/rope_common/nearest_to_pointer.h"
#include "minigames/kit/level_flow.h"
#include "shell/game_master.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide::Braiding {
namespace {

constexpr float kPickRadius = 0.2f;        // share of the screen's width
constexpr float kMeasureInterval = 0.25f;  // s
constexpr int kLastParticleOnHead = 9;
constexpr float kBowtieCameraY = 0.9f;
constexpr Color kTieGlow = Hex(0x8C8070);

}  // namespace

bool GameManager::IsAnyHandleHeld() const {
  return std::ranges::any_of(_handles, [](const auto& handle) { return handle->IsHeld(); });
}

int GameManager::CalculateScore() const {
  // Particles 0 to 9 get the direction from themselves to the head's centre, since what counts as
  // behind changes around the head. Those further along share one fixed direction.
  const auto behind = [head = girl->HeadCenter()](int index, Vec3 position) {
    return index <= kLastParticleOnHead ? head - position : kForward;
  };
  return RopeGames::CrossingScore(RopeGames::ParticlesOf(_handles),
                                  {knotMaxDistance, _maxHairStretch <= 1 ? 2 : 1, behind});
}

Routine GameManager::SetUp() {
  referenceImage->SetActive(GameMaster::Flags().PreviewHairKnitting);
  StartRoutine(KeepScore());
  StartRoutine(Fidget());
  StartRoutine(Play());
  co_await NextFrame();
  LayOutHandles();
  // The handles wake in the next frame, and must know their height by then.
  StartRoutine(KeepHandleHeight());
  co_await PulseHairTies();
}

void GameManager::LayOutHandles() {
  // The front and back handles are taken as the leftmost and rightmost below, so the sort comes
  // first.
  HairHandle::SortByX(_handles);
  const bool isPlait = _handles.size() > 2;
  // Two ends land half the initial distance to either side of the head. With three, the span is
  // 1.5 times as wide and the ends lie at -0.75, -0.375 and +0.75 of that distance: the middle one
  // starts left of centre.
  const float span = handlesInitialDistance * (isPlait ? 1.5f : 1);
  const auto place = [&](HairHandle& handle, float share) {
    Object& end = handle.object();
    end.SetPosition(WithX(end.Position(), girl->HeadCenter().x + span * (share - 0.5f)));
  };
  place(*_handles.front(), 0);
  if (isPlait) place(*_handles[1], 0.25f);
  place(*_handles.back(), 1);
}

Routine GameManager::PulseHairTies() {
  const auto glow = [this](float power) {
    for (const auto& handle : _handles) {
      handle->hairTie->Require<Renderer>().OwnMaterial().SetColor(Material::kEmission, kTieGlow * power);
    }
  };
  while (!IsAnyHandleHeld()) {
    // One rise and fall of the glow takes a second. The loop ends for good at the first strand
    // picked up.
    glow(PingPong(2 * Time::Now(), 1));
    co_await NextFrame();
  }
  glow(0);
}

Routine GameManager::KeepHandleHeight() {
  // Taken once, from the first handle's rope, and used as the base height for all the handles.
  const float restY = girl->hairStartPos->Position().y - _handles[0]->GetRope().RestLength();
  while (true) {
    // Starting from 0 means that ropes shorter than their rest length count as unstretched.
    _maxHairStretch = 0;
    for (const auto& handle : _handles) {
      const Rope& hair = handle->GetRope();
      _maxHairStretch = std::max(_maxHairStretch, hair.CurrentLength() - hair.RestLength());
    }
    // The more the hair is stretched, the less room the handles have sideways. A stretch of 0.5
    // gives Lerp(1, 0.4, 0.375), so 0.775 of the full range.
    const float xRange = handlesXMovementRange * Lerp(1, 0.4f, 0.75f * _maxHairStretch);
    for (const auto& handle : _handles) {
      handle->OnMoveableAreaChanged(xRange, restY + _maxHairStretch * stretchMultiplier);
    }
    co_await Wait(kMeasureInterval);
  }
}

Routine GameManager::KeepScore() {
  co_await Wait(0.5f);
  while (_state == State::Playing) {
    _score = CalculateScore();
    scoreText->text = fmt::format("Score: {}", _score);
    // Hits add up over the level and need not follow one another: a measure below the target
    // leaves the count as it is.
    if (_score >= (_handles.size() == 2 ? targetScore2Hairs : targetScore3Hairs)) ++_targetScoreCurrHitCount;
    co_await Wait(kMeasureInterval);
  }
}

Routine GameManager::Fidget() {
  while (_state == State::Playing) {
    co_await Wait(Random::Range(3.0f, 7.0f));
    // The state is checked again after each wait, as play may have ended meanwhile. Otherwise a
    // late call could undo the stillness that PlaceBowties asks for.
    if (_state == State::Playing) girl->SetSitStill(true);
    co_await Wait(Random::Range(3.5f, 6.5f));
    if (_state == State::Playing) girl->SetSitStill(false);
  }
}

Routine GameManager::Play() {
  while (_targetScoreCurrHitCount < targetScoreMinimumHitCount) {
    if (Input::Pressed() && Time::Now() >= handlesCooldownTime) PickStrand();
    co_await NextFrame();
  }
  // Changed before the wait, so that scoring and fidgeting end even while the player still holds
  // the last strand.
  _state = State::PendingPointerReleaseForVictory;
  co_await WaitWhile([this] { return IsAnyHandleHeld(); });
  for (const auto& handle : _handles) handle->bowtieParticles->Play();
  _state = State::PlacingBowties;
  co_await PlaceBowties();
  _state = State::LevelCompleted;
  co_await Finale();
}

void GameManager::PickStrand() {
  // A finger that lifts and lands again between two fixed steps has never let its strand go.
  if (IsAnyHandleHeld()) return;
  // The radius follows the screen: at a width of 1080 pixels, a touch up to 216 pixels from an end
  // can pick it.
  HairHandle* touched = RopeGames::NearestToPointer(
      _handles, kPickRadius * Screen::Width(), [](const HairHandle& end) { return end.object().Position(); });
  if (!touched) return;
  HairHandle& held = touched->PointerPressed();
  mommyHands->SetTarget(&held.GetRope(), held.X() > 0);
  Haptics::Play(Haptic::LightImpact);
}

Routine GameManager::PlaceBowties() {
  girl->SetSitStill(true);
  TweenMoveY(Camera::Main()->object(), kBowtieCameraY, 0.75f);
  co_await Wait(1);

  // Braiding has moved the ends past one another, so they are sorted again; each then slides to
  // its place without crossing a neighbour.
  HairHandle::SortByX(_handles);
  // Centres the row on x 0: three ends stand at -1, 0 and 1 times the final distance, two at -0.5
  // and 0.5.
  float x = -handlesFinalDistance * static_cast<float>(_handles.size() - 1) / 2;
  for (const auto& handle : _handles) {
    TweenMoveX(handle->object(), x, 0.75f);
    x += handlesFinalDistance;
  }
  co_await Wait(1);

  Tessary::UI().SetTapToDoStuffTutorialLabel("Tap to Place Bowties!");
  Tessary::UI().Show(UIElementType::TapToDoStuffTutorial);
  for (const auto& handle : _handles) {
    co_await WaitUntil(Input::Pressed);
    if (placeBowtiesWithMommysHand) {
      Tessary::UI().Hide(UIElementType::TapToDoStuffTutorial);
      mommyHands->object().SetPose(mommyHandsBowtiePosition->Position(),
                                   mommyHandsBowtiePosition->Rotation());
      co_await mommyHands->PlaceBowtie(&Instantiate(handle->bowtieTemplate), handle);
    } else {
      handle->EnableBowtie();
    }
    // Lets the frame of this tap pass, or the same press could place the next bowtie too.
    co_await NextFrame();
  }
  for (const auto& handle : _handles) handle->object().SetParent(&handle->GetRope().object());
  girl->handleRestZone->SetParent(&girl->object());
  Tessary::UI().Hide(UIElementType::TapToDoStuffTutorial);
}

Routine GameManager::Finale() {
  co_await Wait(0.5f);
  TweenPose(Camera::Main()->object(), *cameraReferencePosition, 1);
  co_await Wait(1);

  girl->handleRestZone->Translate(girl->handleRestZone->Forward() * 0.25f);
  girl->StartSmiling();
  mommyHands->object().SetPose(mommyHandsMirrorPosition->Position(), mommyHandsMirrorPosition->Rotation());
  mirror->SetActive(true);
  // Started without being awaited, so the mirror is held up while the smile and the head turn go
  // on.
  mommyHands->StartRoutine(mommyHands->HoldMirror(mirror, mirrorHoldPosition));
  co_await Wait(0.35f);

  girl->person->GetAnimator().speed = 0.75f;
  girl->SetSitStill(false);
  co_await Wait(0.5f);

  girl->StartTurningHead(*headLookAtPosition);
  // Leaves time for the head turn to be seen before the completed screen comes up.
  co_await Wait(1.5f);

  Haptics::Play(Haptic::Success);
  MiniGame::ShowLevelCompleted();
}

}  // namespace Hometide::Braiding
