#pragma once

namespace Hometide::MakeItPerfect {

void BuildScene();

}  // namespace Hometide::MakeItPerfect
