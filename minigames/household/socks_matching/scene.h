#pragma once

namespace Hometide::SocksMatching {

void BuildScene();

}  // namespace Hometide::SocksMatching
