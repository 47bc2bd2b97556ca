/*
 * Builds the court from parts that are seen and parts that are solid, kept apart where they must
 * move differently. A hoop's ring and cloth net hang on a hinge, while the bars, board and score
 * trigger that a ball meets stay fixed to the root. A new ball is kinematic, and that flag is what
 * the hands look for each frame: they hold the ball while it is set and let go once no ball has
 * it.
 */
#include "minigames/arcade/court/court.h"

#include "art/blob_shadow.h"
#include "art/props/props.h"
#include "engine/render/trail_renderer.h"

namespace Hometide::Court {

using namespace Art;

namespace {

constexpr int kNetColumns = 12;
constexpr int kNetRows = 6;

Vec3 RoundTheRing(float column, float radius, float y) {
  return AngleAxis(column * 360 / kNetColumns, kUp) * Vec3(radius, y, 0);
}

/// Rows of knots, each turned by half a mesh, so that the cords make diamonds.
ClothPattern NetPattern(Color hem) {
  ClothPattern net;
  for (int row = 0; row < kNetRows; ++row) {
    // The square root draws the net in fastest near the ring: the radius is 0.6 at row 0, about
    // 0.45 at row 1 and 0.27 at the last.
    const float radius = Lerp(kRingRadius, 0.27f, std::sqrt(row / (kNetRows - 1.0f)));
    for (int column = 0; column < kNetColumns; ++column) {
      const int knot = row * kNetColumns + column;
      net.knots.push_back({RoundTheRing(column + row * 0.5f, radius, row * -0.19f), row == 0,
                           row == kNetRows - 1 ? hem : kWhite});
      if (row == 0) continue;
      net.cords.push_back({knot - kNetColumns, knot});
      // The remainder closes the net into a tube: knot 23, the last of row 1, hangs from knots 11
      // and 0.
      net.cords.push_back({(row - 1) * kNetColumns + (column + 1) % kNetColumns, knot});
    }
  }
  return net;
}

/// The cloth stops nothing, so slippery bars stand in for the ring and the top of the net.
void AddFunnel(Object& hoop) {
  for (int i = 0; i < kNetColumns; ++i) {
    const Vec3 top = RoundTheRing(i, kRingRadius, 0);
    // The bars are 0.05 thick about their axis, which leaves 0.38 free at the bottom for a ball of
    // 0.3.
    const Vec3 bottom = RoundTheRing(i, kBallRadius + 0.13f, -0.55f);
    Object& bar =
        hoop.AddChild("Bar", (top + bottom) / 2.0f).SetLocalRotation(FromToRotation(kUp, top - bottom));
    auto& collider = bar.Add<CapsuleCollider>(0.05f, Distance(top, bottom) + 0.1f);
    collider.friction = 0;
    collider.bounce = 0.2f;
  }
}

}  // namespace

Hoop AddHoop(Vec3 position, float yaw, Color color) {
  return AddHoop(position, yaw, color, Backboard(color));
}

Hoop AddHoop(Vec3 position, float yaw, Color color, const Model& board) {
  Object& root = Place("Hoop", board, position, {0, yaw, 0});
  root.AddChild("Board", kBoardCenter).Add<BoxCollider>(kBoardSize).bounce = 0.5f;
  AddFunnel(root);
  // A ball touches this once its centre is within 0.3 + 0.1 of it, which from above is level with
  // the ring.
  Object& trigger = root.AddChild("ScoreTrigger", kDown * 0.4f);
  trigger.Add<SphereCollider>(0.1f).isTrigger = true;

  Object& hinge = root.AddChild("Hinge", kForward * kBoardCenter.z);
  // Going back as far as the hinge went forward puts the ring at the root's origin again, yet
  // turning the hinge swings it about the board.
  Object& ring = Place(hinge, "Ring", Ring(), kBack * kBoardCenter.z);
  auto& net = ring.AddChild("Net").Add<Cloth>(NetPattern(color));
  net.cordRadius = 0.02f;
  return {root, hinge, trigger, net};
}

Object& AddBlockTower(Vec3 foot, int blocks, int variant) {
  constexpr float kBlockScale = 6;
  constexpr float kBlock = 0.6f;  // the height of one at that scale
  constexpr Color kColors[] = {kYellow, kPink, kBlue, kGreen};
  constexpr const char* kLetters[] = {"A", "B", "C", "D"};
  Object& tower = NewObject("Tower", foot);
  for (int i = 0; i < blocks; ++i) {
    // Colours start at the variant and letters at A. The variant must not be negative, or the
    // index would be too.
    const Model block = Props::ToyBlock(kColors[(variant + i) % 4], kLetters[i % 4]);
    Place(tower, "Block", i == 0 ? block.Grounded() : block, kUp * (kBlock * static_cast<float>(i)),
          {0, 25.0f * static_cast<float>(i % 2) - 10, 0}, kBlockScale);
  }
  const float height = kBlock * static_cast<float>(blocks);
  tower.Add<CylinderCollider>(0.4f, height, kUp * (height / 2)).bounce = 0.4f;
  return tower;
}

void AddFloor() {
  NewObject("Floor", kDown).SetTag(kFloorTag).Add<BoxCollider>(Vec3(200, 2, 200)).bounce = 0.55f;
}

void PlaceToys(const std::vector<Toy>& toys, Object* parent) {
  for (const Toy& toy : toys) {
    const Vec3 euler{0, toy.yaw, 0};
    Object& object = parent ? Place(*parent, "Toy", toy.model, toy.position, euler, toy.scale)
                            : Place("Toy", toy.model, toy.position, euler, toy.scale);
    // A collider of 0.5 by 1 on a toy of scale 2 is entered as 0.25 by 0.5, so the scale must not
    // be 0.
    const Vec2 size = toy.collider / toy.scale;  // a collider grows with its object
    if (size.x > 0) object.Add<CylinderCollider>(size.x, size.y, kUp * (size.y / 2)).bounce = 0.4f;
  }
}

RigidBody& AddBall(Object* parent, Color color, Color seams) {
  Object& ball = Place("Ball", Basketball(color, seams)).SetParent(parent, false);
  ball.Add<SphereCollider>(kBallRadius);
  ball.Add<BlobShadow>(kBallRadius * 1.3f, 0.04f);
  ball.AddChild("Trail").Add<TrailRenderer>(kBallRadius * 1.5f, 0.25f, kWhite.WithAlpha(0.6f));
  auto& body = ball.Add<RigidBody>();
  body.isKinematic = true;
  body.continuous = true;
  body.angularDrag = 2;
  return body;
}

Person& AddPlayer(const Look& look, Vec3 position, float yaw) {
  Person& person = AddPerson(look, position, yaw);
  const float hips = person.Measurements().hipY;
  person.object().SetLocalScale(kScale).Add<CapsuleCollider>(0.16f, hips, kUp * (hips / 2));
  return person;
}

void BallHands::OnDisable() {
  // No further frame comes to let go of the ball, so the hands are released here.
  if (auto* person = object().Get<Person>()) person->Release(Side::Left).Release(Side::Right);
}

void BallHands::OnFrame() {
  auto& person = object().Require<Person>();
  // The first waiting ball in the list is the one held.
  const auto held =
      std::ranges::find_if(balls, [](const auto& ball) { return ball->IsRunning() && ball->isKinematic; });
  for (const Side side : {Side::Left, Side::Right}) {
    if (held == balls.end()) {
      person.Release(side);
      continue;
    }
    const Vec3 outward =
        Normalized(object().Right() * SignOf(side) - object().Forward() * 0.45f - kUp * 0.3f);
    const Quat rotation =
        HandRotation(side, ProjectOnPlane(object().Forward() + kUp * 0.6f, outward), -outward);
    // At 0.28 from the centre of a ball of radius 0.3, the hand's target lies just inside the
    // surface.
    person.Reach(side, (*held)->object().Position() + outward * (kBallRadius - 0.02f), 1, rotation)
        .SetHand(side, HandPose::Open);
  }
}

}  // namespace Hometide::Court
