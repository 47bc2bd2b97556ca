#include "minigames/hair/common/salon.h"

#include <utility>

#include "art/effects.h"
#include "art/props/toys.h"
#include "art/rooms/rooms.h"
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/tween/tweens.h"
#include "hair/strands/strand.h"
#include "hair/styling/wig.h"
#include "minigames/hair/common/looking_glass.h"
#include "minigames/hair/common/salon_props.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Hair {
namespace {

using namespace Art;

constexpr float kFieldOfView = 38;
// The end view looks over her head into the mirror, which shows her face above it, in the top of the
// screen: the middle is where the result card comes. The mirror stands close to her and the camera high
// enough to see over her hair, so that her face fills the strip between the top bar and the card, from
// the top of her hair to her chin, and the frame runs out past the top of the screen round it. The card
// and the view keep their width on a taller screen, so the strip only grows there.
constexpr Vec3 kMirrorPosition{0.08f, 1.55f, 0.55f};
constexpr Vec3 kEndCameraPosition{-0.1f, 1.3f, -2.4f};
constexpr Vec3 kEndCameraTarget{0.02f, 0.98f, 0};
// Far enough to see all her hair, looking down past her knees, so that her head fills the strip between the
// day's label and the result card in the middle, from crown to chin, clear of both; a 9:16 screen has room
// for no larger a head. A taller screen keeps that framing and shows less at the sides, since the card does
// not grow with it.
constexpr Vec3 kCloseUpPosition{0, 1.0f, -2.9f};
constexpr Vec3 kCloseUpTarget{0, 0.12f, 0};
constexpr float kCloseUpFieldOfView = 53;
constexpr Vec3 kHeadCenter{0, kHeadY, 0};
constexpr float kContentSmile = 60;  // Of a full smile, while she is being styled.
constexpr float kTossSwings = 3;
constexpr float kTossSeconds = 1.8f;
constexpr float kLockThickness = 0.012f;  // Metres a lying lock keeps clear of an edge.

void AddGirl(Salon& salon, int variant, Color hairColor, Spot spot) {
  Place("Stool", SalonSeat(spot, RoomTheme(variant)));  // Each room has its own seat.
  salon.girl = AddPerson({.outfit = variant, .hair = HairStyle::None, .hairColor = hairColor});
  // She swings her feet and breathes, but keeps her head still for the comb, scissors and paint.
  salon.girl->SitOn({0, kSeatHeight, 0}, Pose::SitQuiet);
  // She enjoys being styled: a little smile, open enough for her mouth to read from the side as well.
  salon.girl->GetHead().Face().SetBlendShapeWeight(kFaceSmile, kContentSmile);
  Object& skull = salon.girl->GetHead().object();
  salon.head = skull.AddChild("Hair").SetLocalScale(1 / salon.girl->Measurements().headSize);
  salon.hairPlane = Place(skull, "Hair Plane", ScalpCap()).Require<MeshRenderer>();
  salon.TintScalp(hairColor);
  Place(skull, "Hair Clip", HairClip(ToyColor(variant + 3)));
}

void AddCamera(Salon& salon, float side) {
  salon.cameraTR = AddStage({0, kHeadY, -2.4f}, kHeadCenter, kFieldOfView).object();
  const Vec3 shining = KeyLightRotation() * kForward * Vec3(side, 1, 1);
  salon.light = salon.cameraTR->AddChild("Light").SetLocalRotation(LookRotation(shining)).Add<Light>();
  // The light travels with the camera, so a shadow map would be drawn anew in every frame. The hair has its
  // own, and the furniture stands on soft spots.
  salon.light->settings.shadows = false;
}

/// Keeps its object turned as its parent is, about the upright only, however the parent is tipped.
class StandsUpright : public Component {
protected:
  void OnLateFrame() override {
    const Vec3 ahead = WithY(object().Parent()->Forward(), 0);
    if (Dot(ahead, ahead) > 1e-6f) object().SetRotation(LookRotation(Normalized(ahead)));
  }
};

void AddMirror(Salon& salon, int variant, float side) {
  const Vec3 flip(side, 1, 1);
  const Vec3 eye = kEndCameraPosition * flip;
  const Vec3 glass = kMirrorPosition * flip;
  salon.gameOverCameraPos = NewObject("Game Over Camera", eye).LookAt(kEndCameraTarget * flip);

  salon.mirror = NewObject("Mirror", glass);
  Place(*salon.mirror, "Stand", MirrorStand(RoomTheme(variant).accent, glass.y));
  Place(*salon.mirror, "Legs", MirrorLegs(RoomTheme(variant).accent, glass.y)).Add<StandsUpright>();
  salon.mirror->AddChild("Glass").Add<LookingGlass>(EllipseOutline(kGlassRadii));
  // Halfway between her face and the camera, so that each sees the other.
  const Vec3 facing = Normalized(eye - glass) + Normalized(kHeadCenter + kDown * 0.04f - glass);
  salon.mirror->SetRotation(LookRotation(-facing)).SetLayerRecursively(Layer("Mirror")).SetActive(false);
}

/// Goes round the girl: the straight way would pass through her hair.
void OrbitTo(Object& camera, const Object& pose, float seconds) {
  const Vec3 from = camera.Position();
  const Vec3 to = pose.Position();
  TweenRotate(camera, pose.Rotation(), seconds);
  TweenValue(camera, 0, 1, seconds, [&camera, from, to](float t) {
    const float angle = Lerp(Tressora::ScalpAngle(from), Tressora::ScalpAngle(to), t);
    const float radius = Lerp(Length(WithY(from, 0)), Length(WithY(to, 0)), t);
    camera.SetPosition(WithY(Tressora::ScalpDirection(angle) * radius, Lerp(from.y, to.y, t)));
  });
}

}  // namespace

Salon& Salon::Build(int variant, Color hairColor, bool oppositeSide, float roomYaw, Setting setting) {
  NewObject("Scene Settings").Add<MiniGame::SceneSettings>();
  Salon& salon = NewObject("Salon").Add<Salon>();
  const float side = oppositeSide ? -1 : 1;
  PlaceSalonRoom(variant, roomYaw, setting);
  AddGirl(salon, variant, hairColor, setting.spot);
  AddCamera(salon, side);
  // After dark the lamps light her, warmer and softer than the day.
  if (setting.hour == Props::Hour::Night)
    salon.light->settings = {.color = Hex(0xFFE2BE), .intensity = 0.9f, .shadows = false};
  AddMirror(salon, variant, side);
  return salon;
}

void RestingPlace::Place(Vec2 point, Vec2& at, Vec2& along, float& halfLength) const {
  if (ring) {
    const Vec2 offset = point - center;
    const float distance = Length(offset);
    Vec2 out = distance > 1e-4f ? offset / distance : Vec2(0, -1);
    const float outer = radii.y - kLockThickness;
    const float radius = Clamp(distance, std::min(radii.x + kLockThickness, outer), outer);
    // Round the band to behind its front.
    const float front = (frontmost - kLockThickness - center.y) / radius;
    if (out.y > front)
      out = Vec2(out.x < 0 ? -1 : 1, 0) * std::sqrt(std::max(1 - front * front, 0.0f)) +
            Vec2(0, std::max(front, -1.0f));
    // Along the band, as a chord whose ends stay on it, and behind its front.
    along = {-out.y, out.x};
    at = center + out * radius;
    halfLength = std::min(halfLength, std::sqrt(std::max(outer * outer - radius * radius, 0.0f)));
    if (std::abs(along.y) > 1e-3f) {
      halfLength =
          std::min(halfLength, std::max(frontmost - kLockThickness - at.y, 0.0f) / std::abs(along.y));
    }
    return;
  }
  along = reach.x >= reach.y ? Vec2(1, 0) : Vec2(0, 1);
  const Vec2 across(along.y, along.x);
  halfLength = std::min(halfLength, std::max(Dot(reach, along) - kLockThickness, 0.0f));
  const Vec2 room = reach - along * halfLength - across * kLockThickness;
  at = glm::clamp(point, center - glm::max(room, 0.0f), center + glm::max(room, 0.0f));
}

Vec2 RestingPlace::Keep(Vec2 low, Vec2 high) const {
  if (ring) {
    const Vec2 nearest = glm::clamp(center, low, high);
    const Vec2 offset = (low + high) / 2.0f - center;
    const float distance = Length(nearest - center);
    const Vec2 back(0, std::min(frontmost - high.y, 0.0f));
    if (distance >= radii.x) return back;
    const Vec2 out = Length(offset) > 1e-4f ? Normalized(offset) : Vec2(0, -1);
    return out * (radii.x - distance) + back;
  }
  const Vec2 shift = glm::max(center - reach - low, 0.0f) + glm::min(center + reach - high, 0.0f);
  const Vec2 larger = glm::greaterThan(high - low, 2.0f * reach);
  return glm::mix(shift, center - (low + high) / 2.0f, larger);
}

RestingPlace Salon::SurfaceBelow(const Bounds& box) {
  constexpr Vec2 kSeatCenter{0, -0.02f};
  // A lock that comes down by the rim is caught by it.
  constexpr float kSeatCatch = 0.26f;
  // Round her, behind and beside her, and behind her lap: the middle of the seat is hers.
  constexpr Vec2 kSeatBand{0.15f, 0.2f};
  constexpr Vec2 kLapMin{-0.15f, 0.02f};  // x and z: from the front of her tummy
  constexpr Vec2 kLapMax{0.15f, 0.34f};
  constexpr float kLapHeight = 0.12f;  // Above the seat.
  // Out from under the seat.
  constexpr Vec2 kFloorBand{0.3f, 2.5f};
  const Vec2 low(box.min.x, box.min.z);
  const Vec2 high(box.max.x, box.max.z);
  if (glm::all(glm::lessThan(low, kLapMax)) && glm::all(glm::greaterThan(high, kLapMin))) {
    return {.height = kSeatHeight + kLapHeight,
            .center = (kLapMin + kLapMax) / 2.0f,
            .reach = (kLapMax - kLapMin) / 2.0f};
  }
  if (Length(glm::clamp(kSeatCenter, low, high) - kSeatCenter) < kSeatCatch) {
    return {.height = kSeatHeight + 0.005f,
            .center = kSeatCenter,
            .ring = true,
            .radii = kSeatBand,
            .frontmost = kLapMin.y - 0.01f};
  }
  return {.height = 0.005f, .center = kSeatCenter, .ring = true, .radii = kFloorBand};
}

void Salon::HoldInLap(LapToy toy) {
  if (toy == LapToy::None) return;
  constexpr Vec3 kOnLap{0, kSeatHeight + 0.12f, 0.2f};
  constexpr float kHandsApart = 0.075f;
  // The model, facing away from her, and the height of the points her hands hold it by.
  const auto [model, grip] = [&] {
    switch (toy) {
      case LapToy::Teddy: return std::pair{Props::Teddy(kOak, kPink).Scaled(0.55f), 0.1f};
      case LapToy::Duck: return std::pair{Props::Duck().Scaled(1.5f), 0.07f};
      case LapToy::Rocket: return std::pair{Props::Rocket(kRed).Scaled(0.6f), 0.08f};
      case LapToy::Rings: return std::pair{Props::StackingRings().Scaled(0.8f), 0.06f};
      case LapToy::Block: return std::pair{Props::ToyBlock(kYellow, "B").Scaled(1.2f), 0.06f};
      default: return std::pair{Props::Ball(kBlue).Scaled(0.65f), 0.05f};
    }
  }();
  Object& held = Place("Lap Toy", model, kOnLap, {0, 180, 0});
  held.SetParent(&girl->object());
  for (const Side side : {Side::Left, Side::Right}) {
    Object& hold = NewObject("Hold", kOnLap + Vec3(SignOf(side) * kHandsApart, grip, -0.01f));
    hold.SetParent(&held);
    girl->Reach(side, hold, 0.9f).SetHand(side, HandPose::Hold, 0);
  }
}

void Salon::TintScalp(Color hairColor, float share) const {
  hairPlane->SetColor(Lerp(hairPlane->GetColor(), Darker(hairColor, 0.15f), share));
}

void Salon::Delight() {
  girl->SetMood(Mood::Smile).Play(Pose::SitClap);
  TweenValue(this, &_toss, kTossSwings * kPi, kTossSeconds).SetEase(Ease::Linear);
  // Round her shoulders, clear of her face in the mirror.
  PlayEffect(Effect::Sparkle, head->Position() + kDown * 0.3f, 0.4f);
}

void Salon::TurnRound() {
  TweenRotate(girl->object(), Vec3(0, 165, 0), 0.8f).SetEase(Ease::InOutSine);
  TweenMove(cameraTR, kCloseUpPosition, 0.8f).SetEase(Ease::InOutSine);
  TweenRotate(cameraTR, LookRotation(kCloseUpTarget - kCloseUpPosition), 0.8f).SetEase(Ease::InOutSine);
  Camera& camera = cameraTR->Require<Camera>();
  const float seen = 2 * std::atan(std::tan(glm::radians(camera.fieldOfView) / 2) *
                                   std::max(Camera::kDesignAspect / camera.Aspect(), 1.0f));
  camera.keepWidth = false;
  camera.fieldOfView = glm::degrees(seen);
  TweenValue(cameraTR, camera.fieldOfView, kCloseUpFieldOfView, 0.8f, [&camera](float degrees) {
    camera.fieldOfView = degrees;
  }).SetEase(Ease::InOutSine);
}

Routine Salon::ShowInMirror() {
  co_await Wait(0.25f);
  mirror->SetActive(true).SetLocalScale(0.6f);
  TweenScale(mirror, 1, 0.5f).SetEase(Ease::OutBack);
  OrbitTo(*cameraTR, *gameOverCameraPos, 0.5f);
  Delight();
  co_await Wait(2);
  Haptics::Play(Haptic::Success);
  MiniGame::ShowLevelCompleted();
}

// She sits as still as a child can.
void Salon::OnFrame() {
  const Vec3 ahead =
      mirror->IsActive() ? WithY(mirror->Position(), kHeadY + 0.15f) : kHeadCenter + girl->object().Forward();
  const float sway = 0.05f * std::sin(1.3f * Time::SinceSceneLoad()) + 0.4f * std::sin(_toss);
  girl->LookAt(ahead + girl->object().Right() * sway);
}

}  // namespace Hometide::Hair
