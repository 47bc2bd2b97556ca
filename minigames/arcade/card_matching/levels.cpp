#include "minigames/arcade/card_matching/levels.h"

#include "art/props/props.h"

namespace Hometide::CardMatching {

namespace {

Art::Model CookiePlate() {
  using namespace Art;
  return Model()
      .Add(Props::Plate(kPink))
      .Add(Props::Cookie(), {-0.042f, 0.014f, 0.012f})
      .Add(Props::Cookie(), {0.04f, 0.014f, -0.018f}, {0, 40, 0})
      .Add(Props::Cookie(), {0.004f, 0.032f, 0.03f}, {14, 70, -10});
}

}  // namespace

const std::vector<Level>& Levels() {
  using namespace Art;
  using enum Pattern;
  // clang-format off
  static const std::vector<Level> levels{
      {0, {kViolet, Stars, "🐾"},
       {{{"🐶", kYellow}, {"🐱", kBlue}, {"🐰", kPink}, {"🐸", kGreen}}},
       {2, 2}, kMint, Art::Gingham(kPink),
       Props::Teddy().Scaled(0.75f), Props::Mug(kYellow, kCream), Props::PictureFrame("🌈", 0.26f, kPink, kSky)},
      {1, {kRed, Gingham, "🍒"},
       {{{"🍓", kTeal}, {"🍌", kViolet}, {"🍇", kYellow}, {"🍉", kOrange}}},
       {3, 3}, kSage, Planks(kPine),
       Props::FruitBowl(kTeal), Props::Tumbler(kOrange), Props::Clock(kTeal).Scaled(0.7f)},
      {2, {kBlue, Waves, "⚓"},
       {{{"🐠", kPink}, {"🐙", kTeal}, {"🐳", kYellow}, {"🦀", kViolet}}},
       {3, 2, 3}, kPeach, Dots(kSky, kWhite),
       Props::Bottle(kTeal), Props::Duck(), Props::PictureFrame("⛵", 0.26f, kBlue, kSky)},
      {3, {kOrange, Stripes, "⭐"},
       {{{"🚂", kYellow}, {"🚀", kTeal}, {"🚜", kPink}, {"🚁", kViolet}}},
       {4, 4, 4}, kSky, Art::Stripes(kCream, kMint),
       Props::Rocket(kRed), Props::ToyBlock(kYellow, "B"), Props::Clock(kNavy).Scaled(0.7f)},
      {4, {kPink, Hearts, "🎀"},
       {{{"🍩", kBlue}, {"🧁", kYellow}, {"🍦", kGreen}, {"🍭", kViolet}}},
       {4, 4, 4, 4}, kLilac, Art::Gingham(kViolet),
       Props::Teapot(kPink), CookiePlate(), Props::PictureFrame("🎂", 0.26f, kViolet, kButter)},
  };
  // clang-format on
  return levels;
}

}  // namespace Hometide::CardMatching
