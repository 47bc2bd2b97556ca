#pragma once

namespace Hometide::Jigsaw {

void BuildScene();

}  // namespace Hometide::Jigsaw
