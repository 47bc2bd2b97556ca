#pragma once

namespace Hometide::Homework {

void BuildScene();
/// The same game with sums.
void BuildMathScene();

}  // namespace Hometide::Homework
