#pragma once

namespace Hometide::Lunchbox {

void BuildScene();

}  // namespace Hometide::Lunchbox
