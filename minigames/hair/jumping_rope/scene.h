#pragma once

namespace Hometide::JumpingRope {

void BuildScene();

}  // namespace Hometide::JumpingRope
