#pragma once

namespace Hometide::Dishwasher {

void BuildScene();

}  // namespace Hometide::Dishwasher
