/*
 * Moves the sample's characters by physics. In each frame a Player or an AI first sets
 * targetDirection, from the stick or the nearest opponent, and then calls Character::OnFrame,
 * which turns the body and works out the thrust that the fixed step applies. Contact with a
 * "Player" object swells the character and knocks it back, and a "Finish" trigger takes it out of
 * the game.
 */
#include "template/sample/character.h"

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/tween/tweens.h"
#include "template/animation/animation_system.h"
#include "template/sample/game_manager.h"

namespace Hometide::Demo {
namespace {

constexpr float kStickReach = 60;  // Pixels.

/// Swells and shrinks back.
struct CharacterScaleAnimation : JobOn<Object> {
  Vec3 initialScale{1};
  Vec3 targetScale{1};
  float duration = 1;
  float t = 0;

  bool Execute(float deltaTime) {
    // The value runs from 0 to 2 within the duration, and PingPong folds it into 0 to 1 and back:
    // with 0.5 seconds the peak is at 0.25. Stopping at exactly 2 makes the last step restore the
    // initial scale.
    t = std::min(t + 2 * deltaTime / duration, 2.0f);
    target->SetLocalScale(Lerp(initialScale, targetScale, PingPong(t, 1)));
    return t < 2;
  }
};

}  // namespace

void Character::OnFrame() {
  // The length is squared, so the limit is about 0.032, or 2 pixels of stick travel. Below it the
  // inputs ease out instead of stopping dead.
  if (Dot(targetDirection, targetDirection) <= 0.001f) {
    _inputHorizontal = Lerp(_inputHorizontal, 0, 0.25f);
    _inputVertical = Lerp(_inputVertical, 0, 0.25f);
    return;
  }
  const float angle = SignedAngle(WithY(object().Forward(), 0), WithY(targetDirection, 0), kUp);
  // Within 5 degrees of the target the turn eases to 0, which keeps the body from swinging about
  // it.
  _inputHorizontal = Lerp(_inputHorizontal, std::abs(angle) > 5 ? Sign(angle) : 0, 0.25f);
  // Thrust falls as the target lies further round: full straight ahead, half at 90 degrees, none
  // at 180.
  _inputVertical = 1 - std::abs(angle) / 180;
  object().SetRotation(AngleAxis(_inputHorizontal * 5, kUp) * object().Rotation());
}

void Character::OnFixedStep() {
  object().Require<RigidBody>().AddRelativeForce(kForward * _inputVertical * speed);
}

void Character::OnCollisionEnter(const Collision& collision) {
  if (collision.object.tag != "Player") return;
  // Ends a swell still running, so that two jobs do not set the scale at once.
  AnimationSystem<CharacterScaleAnimation>::StopAnimation(&object());
  StartJob(CharacterScaleAnimation{{object()}, object().LocalScale(), object().LocalScale() * 1.25f, 0.5f});
  // Strength divides the push: at 2, the impulse of 4 becomes 2.
  object().Require<RigidBody>().AddForce(collision.contacts.front().normal * 4.0f / strength,
                                         ForceMode::Impulse);
  CollidedWithCharacter();
}

void Character::OnTriggerEnter(Collider& other) {
  if (other.object().tag != "Finish") return;
  // Ends the steering and makes the AI skip this character. Lifting the constraints then lets the
  // body tumble freely.
  SetEnabled(false);
  object().Require<RigidBody>().constraints = Freeze::None;
  GameManager::Instance->OnCharacterDied(*this);
}

void Player::OnFirstFrame() {
  Camera::Main()->object().SetPosition(object().Position() + cameraOffset);
  joystick->PointerDrag.Add(this, [this](const PointerEvent& event) {
    // A drag of 30 pixels gives 0.5; from 60 on, the length stays at 1.
    _stick = ClampMagnitude({(event.position - event.pressPosition) / kStickReach, 0}, 1);
  });
  joystick->PointerUp.Add(this, [this](const PointerEvent&) { _stick = {0, 0}; });
}

void Player::OnFrame() {
  const Object& camera = Camera::Main()->object();
  // Flattened and normalised, so the camera's downward tilt does not weaken the forward direction.
  const Vec3 wanted = Normalized(WithY(camera.Forward(), 0)) * _stick.y + camera.Right() * _stick.x;
  targetDirection = GameManager::Instance->IsPlaying() ? wanted : kZero;
  Character::OnFrame();
}

void Player::OnFixedStep() {
  Character::OnFixedStep();
  Object& camera = Camera::Main()->object();
  camera.SetPosition(Lerp(camera.Position(), object().Position() + cameraOffset, 0.25f));
}

void Player::CollidedWithCharacter() {
  const Handle<Camera> camera = Camera::Main();
  // Finishes an earlier punch first, because the new one is relative and would otherwise start
  // from a size caught halfway.
  CompleteTweens(camera);
  TweenValue(camera, &camera->orthographicSize, 1, 1).SetRelative().SetEase(PunchCurve(1));
}

void AI::OnFrame() {
  // Reset in each frame, so an AI with no opponent left, or outside play, comes to rest instead of
  // chasing its last target.
  targetDirection = kZero;
  float nearest = kInfinity;
  for (const auto& enemy : FindAll<Character>()) {
    const Vec3 toEnemy = enemy->object().Position() - object().Position();
    if (!GameManager::Instance->IsPlaying() || enemy == this || !enemy->IsEnabled() ||
        Length(toEnemy) >= nearest)
      continue;
    nearest = Length(toEnemy);
    targetDirection = toEnemy;
  }
  Character::OnFrame();
}

}  // namespace Hometide::Demo
