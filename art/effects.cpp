/*
 * Makes particle effects from recipes, each a set of emitter settings with a picture of one
 * particle. `RecipeFor` picks the recipe, and `Equip` applies size and colour and adds the
 * particle system to an object. The two public functions differ in what becomes of that object:
 * `AddEffect` leaves a child for the caller to play, while `PlayEffect` makes a free object, plays
 * it at once and schedules its destruction. The pictures are white or nearly so, which leaves the
 * colouring to the settings.
 */
#include "art/effects.h"

#include "art/modelling/artwork.h"
#include "art/palette.h"

namespace Hometide::Art {
namespace {

using Emitter = ParticleEffect::Shape;

// The centre of the 64 by 64 canvas that the pictures share; it has to change with that size.
constexpr Vec2 kMiddle{32, 32};

struct Recipe {
  ParticleEffect effect;
  Artwork particle;
};

Artwork Silhouette(const Outline& outline) {
  return Artwork(64, 64).Fill(Rounded(outline, 3), kMiddle, kWhite);
}

// The gradient runs from white through a pale tint to full transparency at the rim, so that
// overlapping clouds show no hard edges. Its focus lies up and to the left, as if the light came
// from there.
Artwork Cloud() {
  return Artwork(64, 64).Svg(
      "<radialGradient id='g' fx='.4' fy='.35'><stop offset='.4' stop-color='#fff'/>"
      "<stop offset='.85' stop-color='#ece8f6'/><stop offset='1' stop-color='#ece8f6' stop-opacity='0'/>"
      "</radialGradient><circle cx='32' cy='32' r='31' fill='url(#g)'/>");
}

Recipe Confetti() {
  // Strong drag brakes the fast start, and under less than half of gravity the paper then sinks
  // slowly. The size stays full until the last step of its curve, so pieces shrink away rather
  // than pop.
  return {{.bursts = {{0, 60}, {0.12f, 30}},
           .shape = Emitter::Cone,
           .radius = 0.1f,
           .coneAngle = 42,
           .lifetime = {1.4f, 2.1f},
           .speed = {3, 10},
           .size = {0.13f, 0.21f},
           .spin = {-500, 500},
           .colors = {kPink, kYellow, kBlue, kGreen, kViolet, kOrange},
           .gravityModifier = 0.42f,
           .drag = 2.4f,
           .sizeOverLife = {1, 1, 1, 1, 1, 0}},
          Artwork(64, 64).Rectangle(kMiddle, {56, 32}, kWhite, 9)};
}

Recipe Sparkle() {
  return {{.bursts = {{0, 16}},
           .radius = 0.3f,
           .lifetime = {0.45f, 0.8f},
           .speed = {1.2f, 3},
           .size = {0.2f, 0.42f},
           .spin = {-90, 90},
           .colors = {kWhite, kGold, Hex(0xFFE97A)},
           .drag = 4,
           .sizeOverLife = {0.3f, 1, 0.8f, 0.5f, 0}},
          Silhouette(StarOutline(33, 4, 0.33f))};
}

Recipe Glitter() {
  // Keeps the picture, colours and lifetimes of `Sparkle`. With the burst cleared, twinkles come
  // at a steady rate from a wider radius, and each grows from nothing and shrinks back.
  Recipe recipe = Sparkle();
  recipe.effect.bursts.clear();
  recipe.effect.looping = true;
  recipe.effect.rate = 12;
  recipe.effect.radius = 0.6f;
  recipe.effect.speed = {0.1f, 0.4f};
  recipe.effect.sizeOverLife = {0, 1, 0};
  return recipe;
}

Recipe Stars() {
  return {{.bursts = {{0, 9}},
           .radius = 0.15f,
           .lifetime = {0.5f, 0.7f},
           .speed = {3, 4},
           .size = {0.22f, 0.36f},
           .spin = {-240, 240},
           .colors = {kGold, kYellow, kOrange},
           .gravityModifier = 0.15f,
           .drag = 4,
           .sizeOverLife = {0.5f, 1, 1, 0.8f, 0}},
          Silhouette(StarOutline(32))};
}

Recipe Hearts() {
  // No burst here: a rate of 16 over a duration of 0.5 gives about 8 hearts.
  return {{.duration = 0.5f,
           .rate = 16,
           .shape = Emitter::Cone,
           .radius = 0.4f,
           .coneAngle = 30,
           .lifetime = {0.9f, 1.3f},
           .speed = {0.9f, 1.6f},
           .size = {0.22f, 0.38f},
           .colors = {kPink, kRed, kBlush},
           .drag = 1,
           .sizeOverLife = {0, 1, 1, 1, 0.8f, 0}},
          Silhouette(HeartOutline(60))};
}

Recipe Puff() {
  // The drag soon halts the spread, and the slightly negative gravity lets the cloud drift upward.
  return {{.bursts = {{0, 12}},
           .radius = 0.25f,
           .lifetime = {0.45f, 0.7f},
           .speed = {1, 2},
           .size = {0.4f, 0.65f},
           .gravityModifier = -0.1f,
           .drag = 5,
           .sizeOverLife = {0.5f, 1, 0.9f, 0.6f, 0.1f},
           .alphaOverLife = {1, 1, 0.8f, 0}},
          Cloud()};
}

Recipe Smoke() {
  return {{.looping = true,
           .rate = 9,
           .shape = Emitter::Cone,
           .radius = 0.15f,
           .coneAngle = 14,
           .lifetime = {1.2f, 1.7f},
           .speed = {0.8f, 1.2f},
           .size = {0.5f, 0.8f},
           .colors = {Hex(0x9A94AC), Hex(0xB9B4C8)},
           .drag = 0.3f,
           .sizeOverLife = {0.25f, 0.7f, 0.9f, 1},
           .alphaOverLife = {0.9f, 0.8f, 0.5f, 0}},
          Cloud()};
}

Recipe Splash() {
  return {{.bursts = {{0, 22}},
           .shape = Emitter::Cone,
           .radius = 0.15f,
           .coneAngle = 45,
           .lifetime = {0.45f, 0.7f},
           .speed = {2, 3.6f},
           .size = {0.08f, 0.17f},
           .colors = {kBlue, kSky, kWhite},
           .gravityModifier = 1,
           .sizeOverLife = {1, 1, 0.8f, 0},
           .stretch = 0.025f},
          Silhouette(CircleOutline(30))};
}

Recipe Bubbles() {
  return {
      {.looping = true,
       .rate = 7,
       .shape = Emitter::Cone,
       .radius = 0.4f,
       .lifetime = {1.2f, 2},
       .speed = {0.4f, 0.9f},
       .size = {0.14f, 0.34f},
       .colors = {kWhite, kSky, kRose},
       .sizeOverLife = {0.3f, 0.9f, 1, 1, 1.1f}},
      Artwork(64, 64).Svg("<circle cx='32' cy='32' r='28' fill='#fff' fill-opacity='.25' stroke='#fff' "
                          "stroke-width='4'/><path d='M16 29a17 17 0 0 1 12-13' fill='none' stroke='#fff' "
                          "stroke-width='6'/>")};
}

Recipe RecipeFor(Effect effect) {
  switch (effect) {
    case Effect::Confetti: return Confetti();
    case Effect::Sparkle: return Sparkle();
    case Effect::Glitter: return Glitter();
    case Effect::Stars: return Stars();
    case Effect::Hearts: return Hearts();
    case Effect::Puff: return Puff();
    case Effect::Smoke: return Smoke();
    case Effect::Splash: return Splash();
    // Breaks out to the return below, so that the function ends in a value on every path.
    case Effect::Bubbles: break;
  }
  return Bubbles();
}

ParticleSystem& Equip(Object& object, Effect effect, float size, Color color) {
  Recipe recipe = RecipeFor(effect);
  // The second, lighter shade keeps some variety among the particles when one colour replaces the
  // palette.
  if (color.a > 0) recipe.effect.colors = {color, Lighter(color, 0.25f)};
  // Size is applied as the object's scale, which leaves the recipe's own lengths as they are for
  // size 1.
  return object.SetLocalScale(size).Add<ParticleSystem>(recipe.effect,
                                                        Material::Unlit(kWhite, recipe.particle.ToTexture()));
}

}  // namespace

ParticleSystem& AddEffect(Object& parent, Effect effect, Vec3 localPosition, float size, Color color) {
  return Equip(parent.AddChild("Effect", localPosition), effect, size, color);
}

void PlayEffect(Effect effect, Vec3 position, float size, Color color) {
  ParticleSystem& system = Equip(NewObject("Effect", position), effect, size, color);
  // Without this, `Glitter`, `Smoke` and `Bubbles` would still be emitting when the object is
  // destroyed.
  system.effect.looping = false;
  system.Play();
  // The last particle may be born at the end of `duration` and live for `lifetime.max`. For hearts
  // the delay is 0.5 + 1.3 = 1.8.
  system.object().Destroy(system.effect.duration + system.effect.lifetime.max);
}

}  // namespace Hometide::Art
