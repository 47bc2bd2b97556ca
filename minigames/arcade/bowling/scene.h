#pragma once

namespace Hometide::ToiletPaperBowling {

void BuildScene();

}  // namespace Hometide::ToiletPaperBowling
