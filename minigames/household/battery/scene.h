#pragma once

namespace Hometide::Battery {

void BuildScene();

}  // namespace Hometide::Battery
