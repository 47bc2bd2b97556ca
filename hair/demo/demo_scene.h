#pragma once

namespace Hometide::Tressora {

/// The showcase of strand hair: the girl blow-dries hers, swaying, while the camera and the light drift.
/// The debug panel's "Hair demo" options take a screenshot and show the simulated frames.
void BuildDemoScene();

}  // namespace Hometide::Tressora
