#pragma once

#include "art/modelling/model.h"
#include "minigames/household/dishwasher/levels.h"

namespace Hometide::Dishwasher {

// The machine's front is at z 0 and its middle at x 0. Lengths are metres.
inline constexpr float kCounterTop = 0.96f;
inline constexpr Vec3 kDoorSize{0.86f, 0.7f, 0.06f};
inline constexpr Vec3 kBasketSize{0.76f, 0.12f, 0.62f};

/// The kinds of dish that stand in the same part of the basket.
enum class DishKind { Plate, Glass, Cutlery, Pot };
DishKind KindOf(DishType type);

/// A dish as it stands on a table, with its origin under its middle.
Art::Model DishModel(DishType type);
/// What is left of the meal on such a dish.
Art::Model Stains(DishType type, const Mess& mess);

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
