#pragma once

#include "art/art.h"

// The desk and all that lies on it are modelled upright, facing -z, with the middle of the paper at the
// origin.
namespace Hometide::Homework {

inline constexpr Vec2 kPaperSize{0.96f, 1.14f};
inline constexpr float kTileDepth = 0.016f;
inline constexpr float kDeskFarEdge = 0.7f;
/// The desk slopes toward the camera, so that both the worksheet and the girl's face are seen from the front.
inline constexpr Vec3 kDeskTilt{38, 0, 0};

/// With its blotter, pencils and eraser. The sums are done at the kitchen table: a cloth, counting blocks and
/// an abacus.
Art::Model Desk(int variant, bool isMath);
/// A board on the wall with sums chalked on it.
Art::Model Chalkboard(int variant);

/// A page of an exercise book, ruled or squared, with a heading.
Art::Model Paper(const std::string& title, Color color, bool squared);
/// Text or emoji printed on the paper, `size.y` high and no wider than `size.x`.
Art::Model Writing(const std::string& text, Vec2 size, Color color = Art::kInk);
/// A blank card with a coloured rim.
Art::Model Tile(Vec2 size, Color rim);
/// A dashed box with a question mark.
Art::Model Gap(float side, Color color);

}  // namespace Hometide::Homework
