#pragma once

namespace Hometide::Basketball {

void BuildScene();

}  // namespace Hometide::Basketball
