#pragma once

namespace Hometide::Train {

void BuildScene();

}  // namespace Hometide::Train
