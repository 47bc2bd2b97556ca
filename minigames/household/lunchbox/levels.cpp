/*
 * Lists the lunchboxes and turns each compartment's foods into areas of grid cells. The foods line
 * up along y from the compartment's corner: Whole gives the space they take together and Areas one
 * area per food, while Validate hands the wholes to the grid to be checked.
 */
#include "minigames/household/lunchbox/levels.h"

namespace Hometide::Lunchbox {

Packing::Area Compartment::Whole() const {
  Packing::Area whole{corner, {0, 0}};
  for (const Food& food : foods) {
    const Vec2i cells = CellsOf(food.size);
    // Widths take the maximum and depths add up: a carrot of 1 by 2 with an egg of 1 by 1 gives 1
    // by 3.
    whole.cells = {std::max(whole.cells.x, cells.x), whole.cells.y + cells.y};
  }
  return whole;
}

std::vector<Packing::Area> Compartment::Areas(bool fromFront) const {
  std::vector<Packing::Area> areas;
  int used = 0;
  for (const Food& food : foods) {
    const Vec2i cells = CellsOf(food.size);
    // From the front, the row is mirrored within the whole. A waffle 2 deep and a banana 1 deep
    // make 3, so the waffle starts at 3 - 0 - 2 = 1 and the banana at 3 - 2 - 1 = 0.
    const int row = fromFront ? Whole().cells.y - used - cells.y : used;
    areas.push_back({corner + Vec2i(0, row), cells});
    used += cells.y;
  }
  // Either way the areas keep the order of foods, so one index serves for both lists.
  return areas;
}

void Level::Validate() const {
  std::vector<Packing::Area> areas;
  for (const Compartment& compartment : compartments) areas.push_back(compartment.Whole());
  grid.Validate(areas, name);
}

const std::vector<Level>& Levels() {
  using namespace Art;
  static const std::vector<Level> levels{
      {"Snack",
       "🐰",
       0,
       kPink,
       {{3, 2}},
       {{{0, 0}, {kSandwich}}, {{2, 0}, {kApple}}, {{2, 1}, {kCookie}}},
       Table::Kitchen},
      {"Fruit",
       "🐵",
       1,
       kBlue,
       {{3, 2}},
       {{{0, 0}, {kGrapes}}, {{1, 0}, {kMelon}}, {{1, 1}, {kKiwi}}, {{2, 1}, {kStrawberry}}},
       Table::Orchard},
      {"Pizza day",
       "🦊",
       2,
       kOrange,
       {{3, 3}},
       {{{0, 0}, {kJuice}}, {{1, 0}, {kPizza}}, {{0, 2}, {kBanana}}, {{2, 2}, {kDoughnut}}},
       Table::Pizzeria},
      {"Bento",
       "🐼",
       3,
       kTeal,
       {{4, 3}},
       {{{0, 0}, {kCarrot, kEgg}},
        {{1, 0}, {kRiceBear}},
        {{3, 0}, {kSushi}},
        {{3, 1}, {kOrangeSlice}},
        {{3, 2}, {kSushi}}},
       Table::Tearoom},
      {"Breakfast",
       "🦄",
       4,
       kViolet,
       {{4, 3}},
       {{{0, 0}, {kBottle}}, {{1, 0}, {kWaffle, kBanana}}, {{3, 0}, {kStrawberry, kGrapes}}},
       Table::Breakfast},
      {"Picnic",
       "🐸",
       1,
       kGreen,
       {{5, 3}},
       {{{0, 0}, {kCheese, kSandwich}},
        {{2, 0}, {kSkewer}},
        {{3, 0}, {kJuice}},
        {{4, 0}, {kApple, kCarrot}},
        {{3, 2}, {kEgg}}},
       Table::Park},
      {"School trip",
       "🐯",
       0,
       Hex(0xFF6B6B),
       {{5, 4}},
       {{{0, 0}, {kBottle, kKiwi}},
        {{1, 0}, {kPizza, kMelon}},
        {{3, 0}, {kGrapes, kSushi}},
        {{4, 0}, {kDoughnut, kSkewer}},
        {{1, 3}, {kStrawberry}},
        {{2, 3}, {kCheese}}},
       Table::Classroom},
  };
  return levels;
}

}  // namespace Hometide::Lunchbox
