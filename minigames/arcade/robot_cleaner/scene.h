#pragma once

namespace Hometide::RoboCleaner {

void BuildScene();

}  // namespace Hometide::RoboCleaner
