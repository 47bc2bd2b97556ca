/*
 * Lets the player drag one strand end while a partner crosses the other way. A press settles which
 * end is held, which is paired and, among three, which remains; fixed steps then move the pair in
 * x and ease height and depth. Releasing sends the held end back towards the girl and, among
 * three, snaps the strands into a new order or back into the old one. The held handle writes its
 * partner's private depth.
 */
#include "minigames/hair/braiding/hair_handle.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/hair/braiding/game_manager.h"

namespace Hometide::Braiding {
namespace {

constexpr float kRadius = 0.075f;        // units
constexpr float kFollowDelay = 0.1f;     // s
constexpr float kSpeed = 5;              // units/s; halved while the partner moves twice as fast
constexpr float kDepthRate = 6;          // share of the way left, per second
constexpr float kHeldClearance = 0.65f;  // units in front of the girl
constexpr float kInnerGap = 0.35f;       // units from the middle strand to its nearer neighbour
constexpr float kSnapSeconds = 0.25f;

GameManager& Game() { return *GameManager::Instance; }

/// The depth `wanted`, or less if the girl is in the way of a strand end at `from`.
float ClearDepth(Vec3 from, float wanted, float clearance) {
  // The contact point plus one radius along the normal is the centre of the touching sphere.
  // Clearance comes off its z, as smaller z lies farther in front of the girl: contact at 0.5 with
  // clearance 0.65 gives -0.15, unless the wanted depth is less.
  const auto hit = Physics::SphereCast({from, kForward}, kRadius, 1, 1u << HairHandle::kColliderLayer);
  return hit ? std::min(wanted, (hit->point + hit->normal * kRadius).z - clearance) : wanted;
}

}  // namespace

Routine HairHandle::StartUp() {
  Game().AddHandle(*this);
  co_await TakeRope();
  object().SetPosition(WithZ(object().Position(), Game().hairMovementZone->Position().z));
  PointerReleased();
}

void HairHandle::OnMoveableAreaChanged(float xRange, float yLevel) {
  _xRange = xRange;
  _yLevel = yLevel;
}

HairHandle& HairHandle::PointerPressed() {
  std::vector<Handle<HairHandle>> others = Game().Handles();
  std::erase(others, this);
  if (others.size() == 1) {
    Hold(*others[0]);
    return *this;
  }
  const float toFirst = X() - others[0]->X();
  const float toSecond = X() - others[1]->X();
  const bool firstIsNearer = std::abs(toFirst) < std::abs(toSecond);
  HairHandle& nearer = *others[firstIsNearer ? 0 : 1];
  HairHandle& farther = *others[firstIsNearer ? 1 : 0];
  // Equal signs mean both others lie on one side, so this is an outer strand. Otherwise it is the
  // middle one, and the outer strand nearer to it is held instead. Either way the two outer
  // strands form the pair.
  if (Sign(toFirst) == Sign(toSecond)) {
    HoldAmongThree(farther, nearer);
    return *this;
  }
  nearer.HoldAmongThree(farther, *this);
  return nearer;
}

void HairHandle::Hold(HairHandle& paired) {
  _pairedHandle = &paired;
  _isHeld = true;
  _movementTime = Time::Now() + kFollowDelay;
}

// Either way the strand beside the middle one passes over it, and the far one passes over that: a plait.
void HairHandle::HoldAmongThree(HairHandle& paired, HairHandle& remaining) {
  _remainingHandle = &remaining;
  _start = {X(), _targetZ};
  _pairedStart = {paired.X(), paired._targetZ};
  if (std::abs(X() - remaining.X()) < std::abs(paired.X() - remaining.X())) {
    _roles = {.pairedSpeed = 0.5f, .pairedDepth = 1.5f};
  } else {
    // The far strand may go no further than x = 0 while its partner covers twice the way: -1.1 to
    // 0 against 1.1 to -1.1. This assignment resets both ranges to 1, so the zero must come after
    // it.
    _roles = {.pairedSpeed = 2, .pairedDepth = 0.65f};
    (X() < paired.X() ? _roles.rangeRight : _roles.rangeLeft) = 0;
  }
  Hold(paired);
}

void HairHandle::OnFixedStep() {
  if (Game().GameState() == GameManager::State::LevelCompleted) return;
  if (_isHeld && !Input::Held()) PointerReleased();
  const Vec3 position = object().Position();
  const float x = _isHeld && Time::Now() >= _movementTime ? FollowPointer() : position.x;
  object().SetPosition(
      {x, Lerp(position.y, _yLevel, Time::Delta()), Lerp(position.z, _targetZ, kDepthRate * Time::Delta())});
}

float HairHandle::FollowPointer() {
  const float movementZ = Game().hairMovementZone->Position().z;
  const float target = Clamp(PointerXAt(movementZ), -_xRange * _roles.rangeLeft, _xRange * _roles.rangeRight);
  const float x = MoveTowards(X(), target, (_roles.pairedSpeed > 1 ? kSpeed / 2 : kSpeed) * Time::Delta());
  _pairedHandle->object().Translate(kLeft * ((x - X()) * _roles.pairedSpeed));

  _targetZ = ClearDepth(WithX(object().Position(), x), movementZ, kHeldClearance);
  if (_roles.pairedDepth > 0) {
    // Unclamped because a share of 1.5 must carry the partner beyond the held strand: with rest at
    // 0 and the held target at -1 it goes to -1.5.
    _pairedHandle->_targetZ = LerpUnclamped(Game().hairRestZone->Position().z, _targetZ, _roles.pairedDepth);
  }
  return x;
}

void HairHandle::PointerReleased() {
  _isHeld = false;
  _targetZ = ClearDepth(object().Position(), Game().hairRestZone->Position().z, 0);
  if (_remainingHandle) LayOutThree();
  Game().mommyHands->SetTarget(nullptr, true);
}

void HairHandle::LayOutThree() {
  const auto snap = [](HairHandle& handle, float x) { TweenMoveX(handle.object(), x, kSnapSeconds); };
  for (HairHandle* handle : {this, &*_pairedHandle, &*_remainingHandle}) KillTweens(handle->object());

  const float side = Sign(X() - _pairedHandle->X());
  // A changed sign means the pair has crossed. With a range of 1.1, a held strand that began at
  // 1.1 beside a middle one at 0.75 settles at -1.1, the remaining one moves out to 1.1 and the
  // partner becomes the middle at 0.75.
  if (side != Sign(_start.x - _pairedStart.x)) {
    const float outer = side * _xRange;
    const float inner = side * (_xRange - kInnerGap);
    const bool passedBoth = _roles.pairedDepth > 1;
    snap(*this, passedBoth ? outer : inner);
    snap(*_remainingHandle, passedBoth ? -outer : outer);
    snap(*_pairedHandle, passedBoth ? -inner : -outer);
    _pairedHandle->_targetZ = _targetZ;
  } else {
    snap(*this, _start.x);
    snap(*_pairedHandle, _pairedStart.x);
    _targetZ = _start.targetZ;
    _pairedHandle->_targetZ = _pairedStart.targetZ;
  }
  _roles = {};
  // Picking waits for the snap to end, because PointerPressed() ranks the strands by their current
  // x.
  Game().handlesCooldownTime = Time::Now() + kSnapSeconds;
}

int HairHandle::FindClosestParticleIndexTo(Vec3 position) const {
  const std::vector<RopeParticle>& particles = GetRope().Particles();
  const auto distance = [position](const RopeParticle& particle) {
    return Distance(particle.position, position);
  };
  // Needs at least two particles; on a tie the lowest index wins.
  return static_cast<int>(std::ranges::min_element(particles.begin(), particles.end() - 1, {}, distance) -
                          particles.begin());
}

void HairHandle::EnableBowtie() {
  const Vec3 toCamera = -Camera::Main()->object().Forward();
  // Heights are dropped from both directions, so the bowtie turns about the vertical and keeps its
  // tilt.
  const float turn = SignedAngle(WithY(bowtie->Forward(), 0), WithY(toCamera, 0), kUp);
  bowtie->SetRotation(AngleAxis(turn, kUp) * bowtie->Rotation()).SetActive(true);
  hairTie->SetActive(false);
  bowtieParticles->object().SetPosition(hairTie->Position() + kBack * 0.5f);
  bowtieParticles->Play();
  TweenPunchScale(bowtie, bowtie->LocalScale() * 0.2f, 0.5f);
}

}  // namespace Hometide::Braiding
