/*
 * Flies reward coins to a destination and adds each to the displayed total as it lands. Coins come
 * from a pool kept per run; Animate starts the flight as a routine, which moves the root object
 * while spinning and scaling the model under it, then resets the model and returns the coin to the
 * pool.
 */
#include "template/coins/coin_3d.h"

#include "art/art.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide {

void Coin3D::BuildTemplate(Object& object) {
  using namespace Art;
  const Model coin = Model(Finishes::kChina)
                         .Add(Cylinder(kZero, 0.46f, 0.1f, Darker(kGold, 0.12f)).Turned({90, 0, 0}))
                         .Add(Torus(kZero, 0.44f, 0.075f, kGold).Turned({90, 0, 0}))
                         .Add(Extrude(kZero, HeartOutline(0.48f), 0.18f, Lighter(kGold)));
  object.name = kTemplateName;
  // The model is a child, so its spin and scale leave the root's position and rotation alone.
  object.Add<Coin3D>().scaleTarget = Place(object, "Model", coin);
}

namespace {

Coin3D* NewCoin() {
  // A template game brings its own coin; without one, the template's coin serves.
  const ObjectTemplate* coin = Resources<ObjectTemplate>::Load(Coin3D::kTemplateName);
  return Instantiate(coin ? *coin : Coin3D::BuildTemplate).Get<Coin3D>();
}

struct CoinPool {
  SimplePool<Coin3D> pool{0, NewCoin, [](Coin3D& coin) { coin.object().SetActive(false); },
                          [](Coin3D& coin) { coin.object().SetActive(true); }};
};

}  // namespace

SimplePool<Coin3D>& Coin3D::Pool() { return PerRun<CoinPool>().pool; }

void Coin3D::Animate(Vec3 startPos, Vec3 destination, const Curve& scaleCurve, float scaleMultiplier,
                     float timeMultiplier) {
  // Fly takes its own copy of the curve, because the routine goes on after this call has returned.
  StartRoutine(Fly(startPos, destination, scaleCurve, scaleMultiplier, timeMultiplier));
}

Routine Coin3D::Fly(Vec3 startPos, Vec3 destination, Curve scaleCurve, float scaleMultiplier,
                    float timeMultiplier) {
  object().SetLocalEuler({0, 180, 0});
  // The time advances before the test, so the first position is already one step along. With steps
  // of 0.25 the coin is drawn at 0.25, 0.5 and 0.75 and lands when t reaches 1. The multiplier
  // must be above zero, or the flight never ends.
  for (float t = 0; (t += Time::FixedDelta() * timeMultiplier) < 1; co_await NextFrame()) {
    object().SetLocalPosition(Lerp(startPos, destination, t));
    scaleTarget->RotateLocal({0, Time::FixedDelta() * 360, 0})
        .SetLocalScale(scaleCurve.Evaluate(t) * scaleMultiplier);
  }
  // Adds to the total on display, so coins landing one after another take it from 10 to 11 to 12.
  Tessary::UI().SetTotalCoins(Tessary::UI().DisplayedTotalCoins() + 1, true);
  // Clears the spin and the curve's last scale, which the next flight of this pooled coin would
  // otherwise inherit.
  scaleTarget->SetLocalRotation(kNoRotation).SetLocalScale(1);
  // Comes last, since the coin may be handed out again once it is in the pool.
  Pool().Push(this);
}

}  // namespace Hometide
