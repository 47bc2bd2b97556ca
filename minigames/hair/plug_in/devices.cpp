/*
 * Builds the toy-like electrical devices, each as two siblings under a stand: a body that is seen
 * from the start, and a powered part that starts inactive and holds what belongs to the
 * switched-on state. AddDevice makes both objects, lets the builder for the device's kind fill
 * them, adds a sparkle and hands back the powered part for the caller to switch. Animations are
 * components of the powered part, even where the thing they move belongs to the body. The fronts
 * of the devices face negative z.
 */
#include "art/effects.h"
#include "minigames/hair/plug_in/electronic_animation.h"
#include "minigames/hair/plug_in/props.h"

namespace Hometide::PlugIn {
namespace {

using namespace Art;
using AnimType = ElectronicAnimation::AnimType;

// A quarter turn about x, which brings a shape made round the upright axis to face along z.
constexpr Vec3 kFacingFront{90, 0, 0};

Shape Disc(Vec3 center, float radius, float depth, Color color) {
  return Cylinder(center, radius, depth, color).Turned(kFacingFront);
}

// The profile is given as radius and height, from 0.15 wide at the floor to 0.04 at the top. The
// stem starts at the floor and runs up through it, so there is no gap between the two.
Model Foot(Color color, float stemHeight) {
  return Model(Lathe({{0.15f, 0}, {0.14f, 0.04f}, {0.04f, 0.075f}}, color, 0.02f))
      .Add(Rod(kZero, kUp * stemHeight, 0.028f, kWhite));
}

void AddFan(Object& body, Object& powered, Color color) {
  constexpr Vec3 kHub{0, 0.46f, -0.09f};
  Model fan = Foot(color, kHub.y);
  // The motor housing reaches 0.11 forward from z 0.02, so its tip is at -0.09, just where the hub
  // is.
  fan.Add(Ellipsoid(WithZ(kHub, 0.02f), {0.075f, 0.075f, 0.11f}, color))
      .Add(Torus(kHub, 0.215f, 0.018f, kWhite).Turned(kFacingFront));
  for (int spoke = 0; spoke < 6; ++spoke) {
    // Each wire of the cage starts on the ring, bends back behind the blades and ends in the
    // motor. The first goes from x 0.215 at z -0.09, by x 0.172 at z -0.02, to the middle at z
    // 0.02.
    const Vec3 out = Euler(0, 0, spoke * 60) * kRight * 0.215f;
    fan.Add(Tube({kHub + out, kHub + WithZ(out * 0.8f, 0.07f), WithZ(kHub, 0.02f)}, 0.007f, kWhite));
  }
  SetModel(body, fan.Grounded());

  // The rotor is modelled round the x axis, with its blades at 20, 110, 200 and 290 degrees, and
  // the quarter turn about y in Place points that axis forward. A blade reaches 0.11 + 0.085 =
  // 0.195 from the hub, inside the ring at 0.215.
  Model rotor(Sphere(kZero, 0.045f, kWhite));
  const Model blade(Ellipsoid({0, 0.11f, 0}, {0.012f, 0.085f, 0.062f}, color).Turned({0, 20, 0}));
  for (int i = 0; i < 4; ++i) rotor.Add(blade, kZero, {i * 90 + 20, 0, 0});
  // The rotor hangs under the body, so that the blades are still there when the fan is off.
  powered.Add<ElectronicAnimation>(AnimType::Fan, Place(body, "Rotor", rotor, kHub, {0, 90, 0}), 1300.0f);
}

void AddRadio(Object& body, Object& powered, Color color) {
  Model radio(Box({0, 0.17f, 0}, {0.46f, 0.32f, 0.2f}, color, 0.07f));
  radio
      .Add(Pipe({{-0.15f, 0.3f, 0}, {-0.15f, 0.42f, 0}, {0.15f, 0.42f, 0}, {0.15f, 0.3f, 0}}, 0.02f, kWhite,
                0.06f))
      .Add(Box({0, 0.272f, -0.092f}, {0.22f, 0.04f, 0.02f}, kCream, 0.01f))
      .AddPair(Torus({0.105f, 0.145f, -0.1f}, 0.075f, 0.016f, kWhite).Turned(kFacingFront))
      .AddPair(Disc({0.105f, 0.145f, -0.1f}, 0.075f, 0.014f, Darker(color, 0.55f)))
      .AddPair(Sphere({0.105f, 0.145f, -0.095f}, 0.032f, kSteel))
      .AddPair(Sphere({0.15f, 0.02f, 0}, 0.03f, kInk));
  SetModel(body, radio.Grounded());
  // The body itself is animated here, and the notes below get the same 0.5, so that the two go
  // together.
  powered.Add<ElectronicAnimation>(AnimType::Speaker, body, 0.5f);
  const Model notes = Model().Card(EmojiArt("🎶"), {0.05f, 0.6f, 0}, 0.26f);
  powered.Add<ElectronicAnimation>(AnimType::Speaker, Place(powered, "Notes", notes), 0.5f);
}

void AddLamp(Object& body, Object& powered, Color color) {
  // Made twice from one profile: in the lamp's colour for the body, and glowing for the powered
  // part.
  const auto shade = [](Color tint) { return Lathe({{0.21f, 0.36f}, {0.12f, 0.66f}}, tint, 0.025f); };
  SetModel(body, Foot(color, 0.4f)
                     .Add(Sphere({0, 0.17f, 0}, 0.095f, color))
                     .Add(shade(Lighter(color, 0.25f)))
                     .Add(Torus({0, 0.365f, 0}, 0.2f, 0.02f, kWhite))
                     .Grounded());
  // Solid out to 35 percent of the radius and clear at the rim, so that the edge of the card does
  // not show.
  const Artwork halo = Artwork(128, 128).Svg(
      "<radialGradient id='g'><stop stop-color='#fff6b0' offset='.35'/><stop stop-color='#fff6b0' "
      "stop-opacity='0' offset='1'/></radialGradient><circle cx='64' cy='64' r='64' fill='url(#g)'/>");
  // Slightly larger than the shade on the body, 0.2163 against 0.21 at its foot, so that it covers
  // that one instead of flickering with it on the same surface.
  Place(powered, "Light", Model(shade(Hex(0xFFEE8C)), Finishes::kEmissive).Scaled({1.03f, 1.004f, 1.03f}));
  // At z 0.22 the card is behind the lit shade, and the glow shows round it.
  Place(powered, "Halo", Model().Card(halo, {0, 0.5f, 0.22f}, 0.95f));
}

void AddTelevision(Object& body, Object& powered, Color color) {
  // Set off to the left, from x -0.19 to 0.11, which leaves room for the knobs at 0.16.
  const auto screen = [](float z, Color tint) {
    return Extrude({-0.04f, 0.23f, z}, RoundedRectOutline({0.3f, 0.25f}, 0.06f), 0.012f, tint);
  };
  SetModel(body, Model(Box({0, 0.23f, 0}, {0.47f, 0.36f, 0.26f}, color, 0.06f))
                     .Add(screen(-0.13f, kInk), Finishes::kChina)
                     .Add(Disc({0.16f, 0.29f, -0.135f}, 0.028f, 0.03f, kWhite))
                     .Add(Disc({0.16f, 0.2f, -0.135f}, 0.028f, 0.03f, kCream))
                     .AddPair(Cone({0.13f, 0.08f, 0}, {0.16f, 0.02f, 0}, 0.03f, 0.02f, kOak))
                     .AddPair(Rod({0, 0.4f, 0}, {0.12f, 0.58f, 0}, 0.009f, kSlate))
                     .AddPair(Sphere({0.12f, 0.58f, 0}, 0.024f, kYellow))
                     .Add(Sphere({0, 0.4f, 0}, 0.045f, kWhite))
                     .Grounded());
  // 150 by 125 has the same proportions as the 0.3 by 0.25 screen, so stretching does not distort
  // it. The circle's centre is far below the picture, and just its top 30 units show, as a hill.
  const Artwork show = Artwork(150, 125, kSky).Circle({75, 220}, 125, kGreen).Emoji("🐶", {75, 62}, 88);
  // Sits 0.004 in front of the dark screen and hides it while the set is on.
  Place(powered, "Picture", Model().Add(screen(-0.134f, kWhite), Stretched(show), Finishes::kUnlit));
}

/// A tank of water on a base, with sand, weed and fish; switched on, its lamp lights and bubbles rise.
void AddFishTank(Object& body, Object& powered, Color color) {
  constexpr Color kWater = Hex(0x8ED8EE);
  Model tank(Box({0, 0.035f, 0}, {0.48f, 0.07f, 0.25f}, color, 0.03f));
  // The front of the water is at z -0.105, half its depth. The weed, the fish and the bubbles are
  // placed a little before that, from -0.108 to -0.12, so that they are not sunk in it.
  tank.Add(Box({0, 0.21f, 0}, {0.44f, 0.29f, 0.21f}, kWater, 0.045f), Finishes::kChina)
      .Add(Box({0, 0.09f, -0.1f}, {0.42f, 0.045f, 0.025f}, Hex(0xF5D9A0), 0.012f))
      .Add(Box({0, 0.375f, 0}, {0.48f, 0.05f, 0.25f}, color, 0.025f));
  for (const float x : {-0.15f, -0.11f, 0.16f}) {
    tank.Add(
        Tube({{x, 0.1f, -0.112f}, {x + 0.02f, 0.18f, -0.114f}, {x - 0.01f, 0.26f, -0.112f}}, 0.012f, kGreen));
  }
  SetModel(body, tank.Sticker(EmojiArt("🐠"), {0.04f, 0.2f, -0.108f}, 0.15f)
                     .Sticker(EmojiArt("🐟"), {-0.04f, 0.29f, -0.108f}, 0.09f)
                     .Grounded());
  Place(powered, "Lamp",
        Model(Box({0, 0.345f, -0.06f}, {0.4f, 0.02f, 0.06f}, Hex(0xFFF4B0), 0.01f), Finishes::kEmissive));
  const Artwork bubbles = Artwork(128, 128).Svg(
      "<g fill='none' stroke='white' stroke-width='7'><circle cx='40' cy='100' r='14'/>"
      "<circle cx='76' cy='62' r='18'/><circle cx='52' cy='22' r='10'/></g>");
  const Model rising = Model().Card(bubbles, {-0.12f, 0.24f, -0.12f}, 0.16f);
  powered.Add<ElectronicAnimation>(AnimType::Speaker, Place(powered, "Bubbles", rising), 0.7f);
}

/// A child's keyboard with a music stand; switched on, notes pulse up from it.
void AddKeyboard(Object& body, Object& powered, Color color) {
  Model keyboard(Box({0, 0.05f, 0}, {0.52f, 0.1f, 0.24f}, color, 0.04f));
  for (int key = 0; key < 7; ++key) {
    // Seven keys 0.06 apart, centred on the body from -0.18 to 0.18; each is 0.054 wide, which
    // leaves a thin gap.
    const float x = -0.18f + 0.06f * static_cast<float>(key);
    keyboard.Add(Box({x, 0.102f, -0.045f}, {0.054f, 0.024f, 0.13f}, kWhite, 0.01f));
    // Black keys follow keys 0, 1, 3, 4 and 5, the groups of two and three of an octave that
    // starts at C. Each sits over the gap to the next white key: the first at -0.18 + 0.03 =
    // -0.15.
    if (key % 7 != 2 && key != 6) {
      keyboard.Add(Box({x + 0.03f, 0.118f, -0.01f}, {0.03f, 0.024f, 0.07f}, kInk, 0.008f));
    }
  }
  keyboard.AddPair(Sphere({0.205f, 0.11f, 0.07f}, 0.022f, kYellow))
      .Add(Box({0, 0.2f, 0.085f}, {0.34f, 0.18f, 0.025f}, Lighter(color, 0.35f), 0.02f).Turned({-12, 0, 0}))
      .Sticker(EmojiArt("🎼"), {0, 0.205f, 0.062f}, 0.14f, {-12, 0, 0});
  SetModel(body, keyboard.Grounded());
  const Model notes = Model().Card(EmojiArt("🎵"), {-0.06f, 0.46f, 0}, 0.22f);
  powered.Add<ElectronicAnimation>(AnimType::Speaker, Place(powered, "Notes", notes), 0.45f);
}

}  // namespace

Object& AddDevice(Object& stand, const Device& device) {
  Object& body = stand.AddChild("Body");
  // A sibling of the body and not its child, so that switching it leaves the body alone.
  Object& powered = stand.AddChild("Powered").SetActive(false);
  // There is no default: a new kind needs its own case here, or its stand gets no model and just
  // the sparkle.
  switch (device.kind) {
    case DeviceKind::Fan: AddFan(body, powered, device.color); break;
    case DeviceKind::Radio: AddRadio(body, powered, device.color); break;
    case DeviceKind::Lamp: AddLamp(body, powered, device.color); break;
    case DeviceKind::Television: AddTelevision(body, powered, device.color); break;
    case DeviceKind::FishTank: AddFishTank(body, powered, device.color); break;
    case DeviceKind::Keyboard: AddKeyboard(body, powered, device.color); break;
  }
  AddEffect(powered, Effect::Sparkle, {0, 0.35f, -0.2f}, 0.5f);
  return powered;
}

}  // namespace Hometide::PlugIn
