#pragma once

namespace Hometide::Basketballv2 {

void BuildScene();

}  // namespace Hometide::Basketballv2
