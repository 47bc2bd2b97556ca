#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace Hometide::Art {

/// At size 1 each suits a thing about one unit across.
enum class Effect {
  Confetti,  ///< a fountain of paper
  Sparkle,   ///< a burst of twinkles: well done
  Glitter,   ///< twinkles that go on until stopped
  Stars,     ///< a ring of stars: a hit
  Hearts,    ///< hearts that float up
  Puff,      ///< one soft cloud: something lands, appears or vanishes
  Smoke,     ///< a rising column that goes on until stopped; white makes it steam
  Splash,    ///< drops of water
  Bubbles,   ///< soap bubbles that go on until stopped
};

/// A child with the effect ready to `Play()`. A colour with any alpha replaces the effect's own.
ParticleSystem& AddEffect(Object& parent, Effect effect, Vec3 localPosition = kZero, float size = 1,
                          Color color = kClear);

/// Plays the effect once at a point in the world, and clears up after it.
void PlayEffect(Effect effect, Vec3 position, float size = 1, Color color = kClear);

}  // namespace Hometide::Art
