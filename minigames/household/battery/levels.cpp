/*
 * Makes the devices to be mended, one function for each, in the lying axes of levels.h. A function
 * names the corner, the bay and the steps that the puzzle needs, places the trays, and then shapes
 * the casing, the fixed trim, the loose parts and what lights up. Heights are mostly counted from
 * kFace, the casing's upper face, and a smaller z is nearer the viewer. Levels hands out the
 * functions and not their results, so a device is modelled when its entry is called.
 */
#include "minigames/household/battery/levels.h"

#include "minigames/household/battery/props.h"

namespace Hometide::Battery {

using namespace Art;

namespace {

constexpr Color kLight = Hex(0xFFF27A);
// A lit screen has the size of the dark plate in the trim and lies one layer above it, so it hides
// that plate once it shows.
constexpr Color kScreenOn = Hex(0xB9F7C4);

// This one asks the least of the player: it has no flat batteries, no latch and no loose parts.
Level Torch() {
  // It lies with its head toward the player, who sees into the glass.
  Level torch{
      .corner = Corner::Workshop, .bay = {0, 0.22f}, .batteries = 2, .hasFlatBatteries = false, .lid = kBlue};
  // Tossed askew on the mat, it shows its whole outline, handle and flared head, and not its glass alone.
  torch.yaw = -20;
  // It lies right of the middle, so that its lid, which opens to the left, stays on the screen.
  torch.shift = {0.115f, 0.02f};
  torch.usedTray = {0.14f, -0.62f};
  torch.freshTray = {-0.28f, -0.56f};
  torch.casing = Slab({0, 0.2f}, {0.38f, 0.62f}, 0.16f, kYellow);
  // The handle's lower edge is at 0.2 - 0.31 = -0.11, so a head set on at -0.08 is sunk into it
  // and leaves no gap.
  constexpr Vec3 kNeck{0, -0.08f, -0.135f};
  constexpr float kFlat = 0.62f;  ///< The head is squat, so that it lies about as low as the handle.
  // The glass is at 0.16 in the head's profile, and the half turn brings it to -0.08 - 0.16 =
  // -0.24. The glow is centred just beyond that, to cover it.
  constexpr float kMouth = -0.245f;
  // The points give radius and height, from the neck out to the rim and back in to radius 0, which
  // closes the glass. The head is modelled mouth up, about its own origin.
  const Shape head = Lathe({{0.16f, -0.03f},
                            {0.17f, 0.04f},
                            {0.22f, 0.12f, kNavy},
                            {0.235f, 0.12f},
                            {0.235f, 0.17f},
                            {0.195f, 0.17f, kCream},
                            {0.185f, 0.16f},
                            {0, 0.16f}},
                           kBlue, 0.014f);
  const Model glass = Model(head)
                          .Add(Torus({0, 0.163f, 0}, 0.12f, 0.012f, kSteel), Finishes::kMetal)
                          .Add(Sphere({0, 0.16f, 0}, 0.05f, Lighter(kButter, 0.3f)));
  // The half turn points the mouth at the player. Flattening takes the rim's radius of 0.235 to
  // about 0.146 in depth, so about z -0.135 it just reaches the table; unflattened it would go 0.1
  // below.
  torch.trim.Add(glass.Turned({0, 0, 180}).Scaled({1, 1, kFlat}).WithDetail(2), kNeck)
      .Add(Disc({0, 0.42f}, 0.045f, kRed))
      .Add(Disc({0, 0.42f}, 0.028f, Lighter(kRed, 0.3f), 1))
      .Add(Torus({0, 0.55f, -0.04f}, 0.055f, 0.016f, kInk).Turned(kFaceUp));
  torch.working.Add(
      Model(Ellipsoid({0, kMouth, -0.135f}, {0.2f, 0.03f, 0.2f * kFlat}, kLight), Finishes::kEmissive));
  // Five rays fan out at -56, -28, 0, 28 and 56 degrees from straight down. They start 0.08 from
  // the lens, which leaves a gap, and widen outward.
  for (int i = -2; i <= 2; ++i) {
    const Vec3 way = Euler(0, 0, i * 28.0f) * kDown;
    const Vec3 lens{0, kMouth, -0.16f};
    torch.working.Add(Cone(lens + way * 0.08f, lens + way * 0.17f, 0.013f, 0.024f, kLight),
                      Finishes::kEmissive);
  }
  return torch;
}

Level WalkieTalkie() {
  Level phone{.corner = Corner::Bedroom, .bay = {0, -0.11f}, .batteries = 2, .lid = kOrange};
  // Dropped on the bed askew, its empty batteries to go in the tray nearer the player.
  phone.yaw = 14;
  phone.usedTray = {-0.15f, -0.63f};
  phone.freshTray = {0.22f, -0.5f};
  // The casing's top edge is at 0.08 + 0.36 = 0.44. The antenna starts at 0.4 and the yellow knob
  // at 0.43, so both are rooted in it.
  phone.casing = Slab({0, 0.08f}, {0.42f, 0.72f}, 0.09f, kTeal);
  phone.trim.Add(Plate({0, 0.29f}, {0.33f, 0.21f}, kCream))
      .Add(Plate({0, 0.29f}, {0.28f, 0.16f}, kSlate, 1))
      // Thick and raised, so that the antenna shows above the casing from where the player looks.
      .Add(Cone({-0.1f, 0.4f, -0.1f}, {-0.1f, 0.58f, -0.1f}, 0.05f, 0.034f, kInk))
      .Add(Sphere({-0.1f, 0.6f, -0.1f}, 0.05f, kOrange))
      .Add(Cylinder({0.1f, 0.47f, -0.09f}, 0.05f, 0.08f, kYellow))
      .Add(Box({0.215f, 0.22f, -0.07f}, {0.05f, 0.18f, 0.07f}, kOrange));
  for (int i = 0; i < 3; ++i)
    phone.trim.Add(Disc({(i - 1) * 0.11f, 0.11f}, 0.04f, i == 0 ? kRed : i == 1 ? kYellow : kViolet, 1));
  // The lit plate's front is at kFace - 0.016 - 0.014 = kFace - 0.03. The text at kFace - 0.04f
  // lies in front of it; any nearer kFace it could sink in.
  phone.working.Add(Plate({0, 0.29f}, {0.28f, 0.16f}, kScreenOn, 2), Finishes::kUnlit)
      .Card(TextArt("Hi!", kInk), {0, 0.29f, kFace - 0.04f}, 0.15f);
  return phone;
}

Level AlarmClock() {
  Level clock{.corner = Corner::Bedside, .bay = {0, -0.19f}, .batteries = 1, .lid = kYellow};
  // It stands a little askew on the night table, the trays one either side of it, apart.
  clock.yaw = 10;
  clock.usedTray = {-0.24f, -0.52f};
  clock.freshTray = {0.23f, -0.62f};
  // Just the low foot is the casing, because the compartment is cut out of that. The round body
  // above is trim and stays whole.
  clock.casing = Slab({0, -0.18f}, {0.46f, 0.22f}, 0.07f, kPink);
  constexpr Vec2 kMiddle{0, 0.18f};
  // Rounding by half the size makes the slab a full circle. It reaches down to 0.18 - 0.28 = -0.1
  // and the foot reaches up to -0.07, so the two join.
  clock.trim.Add(Slab(kMiddle, Vec2(0.56f), 0.28f, kPink))
      .Add(Disc(kMiddle, 0.225f, kWhite))
      .Card(Dial(), {kMiddle, kFace - 0.016f}, 0.43f)
      .Add(Disc(kMiddle, 0.02f, kSlate, 1))
      .AddPair(Capsule({0.13f, 0.4f, -0.07f}, {0.18f, 0.48f, -0.07f}, 0.018f, kSteel))
      .Add(Bell().Turned({0, 0, 32}), {-0.17f, 0.46f, -0.07f});
  // Both hands start at the origin, so the pair turns about its pivot and lands with it on
  // kMiddle. They show about ten past ten.
  const Model hands = Model(Capsule(kZero, {0.09f, 0.08f, 0}, 0.014f, kNavy))
                          .Add(Capsule(kZero, {-0.075f, 0.05f, 0}, 0.018f, kNavy))
                          .Add(Sphere(kZero, 0.03f, kRed));
  // The loose bell mirrors the fixed one in the trim. Its tilt is built into the model, since a
  // LoosePart has no turn for its home, just the one for how it lies.
  clock.looseParts = {{Bell().Turned({0, 0, -32}), {0.17f, 0.46f, -0.07f}, {0.36f, -0.14f}, -40},
                      {hands, {kMiddle, kFace - 0.035f}, {-0.38f, 0.02f}, 70}};
  // Three strokes ring out at 30, 55 and 80 degrees from upright, beginning 0.15 from the bell,
  // and AddPair repeats them at the other bell.
  for (int i = 0; i < 3; ++i) {
    const Vec3 way = Euler(0, 0, -30 - i * 25) * kUp;
    clock.working.AddPair(Capsule(Vec3(0.18f, 0.46f, -0.07f) + way * 0.15f,
                                  Vec3(0.18f, 0.46f, -0.07f) + way * 0.22f, 0.013f, kOrange));
  }
  return clock;
}

Level Radio() {
  Level radio{.corner = Corner::Kitchen, .bay = {0, 0.07f}, .batteries = 2, .hasLatch = true, .lid = kYellow};
  radio.yaw = -6;
  radio.usedTray = {0.24f, -0.6f};
  radio.freshTray = {-0.24f, -0.54f};
  radio.casing = Slab({0, 0.14f}, {0.88f, 0.52f}, 0.09f, kViolet);
  // The handle's ends at 0.38 are sunk below the casing's top edge at 0.4. The two dark discs mark
  // the seats of the missing speaker and knob, which cover them when fitted.
  radio.trim
      .Add(Pipe(
          {{-0.27f, 0.38f, -0.07f}, {-0.27f, 0.51f, -0.07f}, {0.27f, 0.51f, -0.07f}, {0.27f, 0.38f, -0.07f}},
          0.028f, kCream, 0.07f))
      .Add(Plate({0, 0.305f}, {0.42f, 0.1f}, kSlate))
      .Add(Speaker(), {-0.295f, 0.05f, kFace})
      .Add(Disc({0.295f, 0.05f}, 0.105f, kInk))
      .Add(Disc({-0.31f, 0.3f}, 0.04f, kInk))
      .Add(Knob(kOrange), {0.31f, 0.3f, kFace - 0.02f});
  radio.looseParts = {{Speaker(), {0.295f, 0.05f, kFace - 0.005f}, {0.25f, -0.245f}},
                      {Knob(kOrange), {-0.31f, 0.3f, kFace - 0.02f}, {-0.25f, -0.25f}, 120}};
  radio.working.Add(Plate({0, 0.305f}, {0.42f, 0.1f}, kScreenOn, 1), Finishes::kUnlit)
      .Card(EmojiArt("🎵"), {-0.37f, 0.5f, kFace}, 0.16f)
      .Card(EmojiArt("🎶"), {0.38f, 0.52f, kFace}, 0.18f);
  // The bars' heights run 0.075, 0.035, 0.055, 0.075, 0.055, 0.035, 0.075. The abs is needed
  // because % keeps the sign: -2 % 3 is -2, which would make a bar of 0.115, taller than the 0.1
  // screen.
  for (int i = -3; i <= 3; ++i)
    radio.working.Add(Plate({i * 0.05f, 0.305f}, {0.03f, 0.075f - std::abs(i % 3) * 0.02f}, kGreen, 2));
  return radio;
}

Level ToyCar() {
  Level car{.corner = Corner::Playroom, .bay = {0, 0.16f}, .batteries = 2, .hasLatch = true, .lid = kYellow};
  const Outline side{{-0.44f, -0.04f}, {0.45f, -0.04f}, {0.45f, 0.26f}, {0.27f, 0.3f},
                     {0.17f, 0.52f},   {-0.3f, 0.52f},  {-0.37f, 0.3f}, {-0.44f, 0.28f}};
  // The same depth as a Slab, from the table up to kFace, but with the car's side view as its
  // outline.
  car.casing = Extrude({0, 0, kFace / 2}, Rounded(side, 0.06f), -kFace, kRed, 0.035f);
  // The car stands square to the player; its trays lie staggered, the flat batteries' one farther out, as if
  // set down in a hurry on the play mat.
  car.usedTray = {-0.23f, -0.63f};
  car.freshTray = {0.27f, -0.5f};
  car.trim.Add(Plate({-0.16f, 0.4f}, {0.19f, 0.14f}, kSky))
      .Add(Plate({0.06f, 0.4f}, {0.19f, 0.14f}, kSky))
      .Add(Sphere({0.41f, 0.19f, -0.11f}, 0.05f, kCream))
      .AddPair(Box({0.43f, 0.01f, -0.07f}, {0.09f, 0.08f, 0.15f}, kSteel, 0.035f))
      .Add(Tyre(), {-0.27f, -0.06f, kFace + 0.02f})
      .Add(Hubcap(), {-0.27f, -0.06f, kFace - 0.02f})
      .Add(Disc({0.27f, 0}, 0.025f, kSteel));
  const Model siren = Model(Ellipsoid({0, 0.02f, 0}, {0.06f, 0.075f, 0.055f}, kBlue))
                          .Add(Box(kZero, {0.16f, 0.04f, 0.12f}, kCream));
  // The hubcap must stay right after the tyre in the list, because afterPrevious refers to the
  // entry before it. Its home is 0.04 nearer the viewer, on top of the tyre.
  car.looseParts = {{Tyre(), {0.27f, -0.06f, kFace + 0.02f}, {0.02f, -0.22f}},
                    {Hubcap(), {0.27f, -0.06f, kFace - 0.02f}, {0.33f, -0.24f}, 40, true},
                    {siren, {-0.06f, 0.53f, -0.07f}, {0.38f, 0.46f}, -60}};
  // The glows are slightly larger than the parts they light, 0.058 against 0.05 for the lamp, so
  // that they enclose them.
  car.working.Add(Sphere({0.41f, 0.19f, -0.11f}, 0.058f, kLight), Finishes::kEmissive)
      .Add(Ellipsoid({-0.06f, 0.555f, -0.07f}, {0.065f, 0.078f, 0.06f}, Lighter(kBlue)), Finishes::kEmissive);
  return car;
}

Level Robot() {
  Level robot{.corner = Corner::Study, .bay = {0, 0.03f}, .batteries = 3, .hasLatch = true, .lid = kOrange};
  robot.yaw = 7;
  robot.usedTray = {-0.24f, -0.61f};
  robot.freshTray = {0.22f, -0.55f};
  robot.casing = Slab({0, 0.03f}, {0.44f, 0.44f}, 0.07f, kBlue);
  const Model arm = Model(Capsule({0, 0.08f, 0}, {0, -0.06f, 0}, 0.036f, kSteel))
                        .Add(Sphere({0, 0.09f, 0}, 0.056f, kOrange))
                        .Add(Tube({{-0.035f, -0.17f, 0},
                                   {-0.05f, -0.11f, 0},
                                   {0, -0.075f, 0},
                                   {0.05f, -0.11f, 0},
                                   {0.035f, -0.17f, 0}},
                                  0.024f, kRed));
  const Model foot = Model(Box({0, -0.025f, 0}, {0.17f, 0.08f, 0.13f}, kRed, 0.035f))
                         .Add(Cylinder({0, 0.035f, 0}, 0.045f, 0.08f, kSteel));
  const Model eye =
      Model(Rod(kZero, {0, 0, -0.025f}, 0.056f, kYellow)).Add(Sphere({0, 0, -0.012f}, 0.032f, kInk));
  // The head's lower edge is at 0.28 and the body's upper one at 0.25. The steel neck runs from
  // 0.23 to 0.31 and bridges the gap.
  robot.trim.Add(Slab({0, 0.41f}, {0.38f, 0.26f}, 0.08f, kBlue))
      .Add(Cylinder({0, 0.27f, -0.07f}, 0.06f, 0.08f, kSteel))
      .Add(Plate({0, 0.41f}, {0.31f, 0.19f}, kCream))
      .Add(Disc({0.075f, 0.435f}, 0.02f, kSlate, 1))
      .Add(Plate({0, 0.35f}, {0.09f, 0.016f}, kInk, 1))
      .AddPair(Sphere({0.2f, 0.41f, -0.07f}, 0.045f, kOrange))
      .Add(Capsule({0, 0.53f, -0.07f}, {0, 0.58f, -0.07f}, 0.014f, kSteel))
      .Add(Sphere({0, 0.6f, -0.07f}, 0.034f, kRed))
      .Add(eye, {-0.075f, 0.435f, kFace - 0.012f})
      .Add(arm, {-0.275f, 0.08f, -0.06f}, {0, 0, -14})
      .Add(foot, {0.11f, -0.245f, -0.07f});
  // Arm, foot and eye are the same models as in the trim, with x mirrored, so a change to one
  // shows on both sides.
  robot.looseParts = {{arm.Turned({0, 0, 14}), {0.275f, 0.08f, -0.06f}, {0.39f, -0.12f}, -35},
                      {foot, {-0.11f, -0.245f, -0.07f}, {-0.35f, -0.26f}, 30},
                      {eye, {0.075f, 0.435f, kFace - 0.012f}, {0.37f, 0.36f}}};
  // The smile is drawn in front of the straight mouth of the trim.
  robot.working.Add(Sphere({0, 0.6f, -0.07f}, 0.042f, kLight), Finishes::kEmissive)
      .Add(Tube(
          {{-0.06f, 0.365f, kFace - 0.025f}, {0, 0.34f, kFace - 0.025f}, {0.06f, 0.365f, kFace - 0.025f}},
          0.017f, kPink));
  return robot;
}

}  // namespace

// The list is built once, at the first call, and the reference stays good afterwards. Calling an
// entry makes a fresh Level, which the caller may change.
const std::vector<Level (*)()>& Levels() {
  static const std::vector<Level (*)()> levels{Torch, WalkieTalkie, AlarmClock, Radio, ToyCar, Robot};
  return levels;
}

}  // namespace Hometide::Battery
