#pragma once

namespace Hometide::SlotCar {

void BuildScene();

}  // namespace Hometide::SlotCar
