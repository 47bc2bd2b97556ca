#pragma once

namespace Hometide::Braiding {

void BuildScene();

}  // namespace Hometide::Braiding
