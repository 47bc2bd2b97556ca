#pragma once

#include "art/modelling/model.h"
#include "minigames/household/dishwasher/levels.h"

namespace Hometide::Dishwasher {

// The machine's front is at z 0 and its middle at x 0. Lengths are metres.
inline constexpr float kCounterTop = 0.96f;
inline constexpr Vec3 kDoorSize{0.86f, 0.7f, 0.06f};
inline constexpr Vec3 kBasketSize{0.76f, 0.12f, 0.62f};

// The upper basket, in its own space: plates on the left, cups in the middle, the pot at the back on the
// right and the cutlery tray in front of it. Each row has a place for a plate and one for a cup.
inline constexpr int kPlaces = 4;
inline constexpr float kRowStep = 0.15f;
inline constexpr float kRowZ[kPlaces] = {0.225f, 0.075f, -0.075f, -0.225f};  ///< From the back.
inline constexpr float kPlateX = -0.235f;
inline constexpr float kCupX = -0.01f;
inline constexpr float kPlateLean = -68;  ///< Degrees about x, from lying flat.
inline constexpr Vec3 kTray{0.225f, 0, -0.145f};
inline constexpr Vec3 kPotPlace{0.225f, 0, 0.16f};

/// The kinds of dish that stand in the same part of the basket.
enum class DishKind { Plate, Glass, Cutlery, Pot };
DishKind KindOf(DishType type);

/// A dish as it stands on a table, with its origin under its middle.
Art::Model DishModel(DishType type);
/// How high above the table the middle of such a dish is. A dish turns about its middle when it is picked
/// up, so that it does not dip into the table.
float MiddleHeight(DishType type);
/// The same dish with its origin at its middle.
Art::Model HeldDish(DishType type);
/// What is left of the meal on such a dish, with its origin at the dish's middle.
Art::Model Stains(DishType type, Meal meal);

Art::Model Cabinet(Color color);
/// Hinged at its origin, and closed.
Art::Model Door(Color color);
Art::Model Basket(Color color);
/// Lies in the upper basket, and holds the cutlery.
Art::Model CutleryTray(Color color);
Art::Model SprayArm();
Art::Model PowerButton();
/// These two lie on the open door. The cap is hinged at its origin, on the cup's far side.
Art::Model DetergentCup();
Art::Model DetergentCap();
Art::Model DetergentCarton();
/// The cloth on which the dishes wait.
Art::Model Mat(Color color, Vec2 size);

}  // namespace Hometide::Dishwasher
