#pragma once

namespace Hometide::CardMatching {

void BuildScene();

}  // namespace Hometide::CardMatching
