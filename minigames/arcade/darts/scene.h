#pragma once

namespace Hometide::Dart {

void BuildScene();

}  // namespace Hometide::Dart
