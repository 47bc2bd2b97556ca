#pragma once

namespace Hometide::PlugIn {

void BuildScene();

}  // namespace Hometide::PlugIn
