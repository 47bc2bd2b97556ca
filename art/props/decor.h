#pragma once

#include <string>

#include "art/art.h"

// See furniture.h for units and origins.
namespace Hometide::Art::Props {

/// What a window looks out on.
enum class Hour { Day, Night };

/// Hangs. A view of sky and hills; curtains add 0.2 on each side, and `kClear` leaves them off.
Model Window(Vec2 size = {0.9f, 1}, Color curtains = kPink, Hour hour = Hour::Day);
/// Hangs; `width` wide and as high as the picture needs.
Model PictureFrame(const Artwork& picture, float width = 0.4f, Color frame = kCream);
/// The same with an emoji on a pale ground.
Model PictureFrame(std::string emoji, float width = 0.4f, Color frame = kCream, Color ground = kButter);
/// Hangs; 0.36 across.
Model Clock(Color color = kRed);
/// Hangs.
Model Mirror(Vec2 size = {0.6f, 0.8f}, Color frame = kGold);
/// Hangs from its two ends at y 0, with a flag every 0.22.
Model Bunting(float width = 3, float sag = 0.3f);
/// Hangs from a ceiling: the shade, 0.4 across, is at y 0 and the cord goes 3 up.
Model PendantLamp(Color shade = kYellow);
/// The shade is 0.4 across at a height of 1.4, and smaller on a lower lamp: 0.4 suits a table.
Model Lamp(Color shade = kButter, float height = 1.4f);
/// Leafy, 0.5 x 0.75.
Model Plant(Color pot = kOrange);
/// 0.14 x 0.25.
Model Cactus(Color pot = kPink);
/// Three flowers, 0.25 x 0.38.
Model FlowerVase(Color vase = kBlue, Color petals = kPink);
/// An oval with rings, 0.012 thick.
Model Rug(Vec2 size = {1.8f, 1.3f}, Color color = kRose);
/// Upright with its spine to -z.
Model Book(Color color = kBlue, Vec3 size = {0.05f, 0.24f, 0.17f});
/// A row about 0.055 wide for each book; `seed` shifts colours and heights.
Model Books(int count = 5, int seed = 0);
/// Three lying books, 0.25 x 0.13 x 0.18.
Model BookStack(int seed = 0);

}  // namespace Hometide::Art::Props
