#pragma once

#include "art/art.h"

namespace Hometide::CardMatching {

inline constexpr Vec3 kCardSize{1, 0.09f, 1.24f};

/// What is printed all over a card's back.
enum class Pattern { Stars, Gingham, Waves, Stripes, Hearts };

struct CardBack {
  Color color;
  Pattern pattern;
  std::string emblem;  ///< an emoji in the middle
};

struct CardFace {
  std::string emoji;
  Color color;
};

/// Face down about its middle. Half a turn about z shows the face upright. Each of the four types of a
/// level has its own badge shape behind the picture, so that no two differ in colour alone.
Art::Model CardModel(const CardBack& back, const CardFace& face, int type);

/// A felt pad with a stitched hem, lying on y 0; `size` is x by z.
Art::Model PlayMat(Vec2 size, Color color);

}  // namespace Hometide::CardMatching
