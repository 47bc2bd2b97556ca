#pragma once

#include "art/art.h"

namespace Hometide::Lunchbox {

/// Sizes in cells: across, then from back to front.
enum class ItemTypes { OnexOne, OnexTwo, OnexThree, TwoxTwo, TwoxThree, TwoxOne };

Vec2i CellsOf(ItemTypes type);

struct Food {
  const char* name;
  ItemTypes size;
  Art::Model (*model)();  ///< Lying on y 0, about its middle.
};

extern const Food kApple, kOrangeSlice, kCookie, kStrawberry, kDoughnut, kEgg, kSushi, kKiwi;  // one by one
extern const Food kCarrot, kJuice, kGrapes;                                                    // one by two
extern const Food kBanana, kMelon, kCheese;                                                    // two by one
extern const Food kBottle, kSkewer;                                                            // one by three
extern const Food kSandwich, kPizza, kWaffle;                                                  // two by two
extern const Food kRiceBear;                                                                   // two by three

}  // namespace Hometide::Lunchbox
