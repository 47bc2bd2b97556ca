#include "minigames/hair/common/tool_hand.h"

namespace Hometide::Hair {

ToolHand& ToolHand::AddTo(Object& tool, const Hold& hold, int outfit) {
  ToolHand& holder = tool.Add<ToolHand>();
  holder.hold = hold;
  holder.hand = Art::AddForearm(tool, {.who = Art::Who::Mother, .outfit = outfit}, hold.side);
  holder.hand->SetPose(Art::HandPose::Grip, 0);
  holder.OnLateFrame();
  return holder;
}

Vec3 ToolHand::Elbow(Vec3 grip, Vec3 along, const Hold& hold) {
  Vec3 outward = WithY(grip, 0);
  outward = Length(outward) > 1e-4f ? Normalized(outward) : kBack;
  // She faces +z, so her left is toward -x; the lean turns over smoothly between her middle and 20 cm left.
  const float aside =
      hold.leansToItsSide ? hold.aside * Clamp((grip.x + 0.1f) / 0.1f, -1.0f, 1.0f) : hold.aside;
  const Vec3 way = outward * hold.outward - Normalized(along) * hold.back + kDown * hold.down +
                   Cross(kUp, outward) * aside;
  return grip + Normalized(way) * 0.3f;
}

void ToolHand::OnLateFrame() {
  const Object& tool = object();
  const Vec3 grip = tool.TransformPoint(hold.grip);
  const Vec3 along = tool.TransformDirection(hold.along);
  const Vec3 elbow = Elbow(grip, along, hold);
  // The handle runs along the fist's z, and the fingers point away from the elbow.
  hand->PlaceGrip(grip, LookRotation(along, elbow - grip));
  hand->AimArmAt(elbow);
}

}  // namespace Hometide::Hair
