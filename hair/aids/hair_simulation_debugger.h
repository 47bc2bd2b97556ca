#pragma once

#include "engine/render/mesh_renderer.h"
#include "hair/strands/hair_simulation.h"

namespace Hometide::Tressora {

/// Draws the frame of every segment of the simulation on its object, and the way that the next segment
/// would point at rest. It reads the buffers back for each drawn frame, which is slow.
class HairSimulationDebugger : public Component {
public:
  Handle<HairSimulation> sim;
  MaterialRef upMat = Material::Unlit(Hex(0x62C44A));
  MaterialRef restMat = Material::Unlit(Hex(0x4DB8F0));
  bool drawStrands = true;

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void Redraw();

  Handle<Object> _drawing;  // at the top level, so that its meshes are in world space
  MeshRef _frames = Mesh::Create();
  MeshRef _restDirections = Mesh::Create();
};

}  // namespace Hometide::Tressora
