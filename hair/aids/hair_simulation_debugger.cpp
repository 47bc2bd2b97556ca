/*
 * Rebuilds two meshes of needles just before the main camera culls, one for the segments' frames
 * and one for their rest directions. `OnEnable` makes the objects that show them and subscribes
 * `Redraw`; `OnDisable` undoes both. `Redraw` reads the simulation's buffers back and replaces the
 * meshes whole.
 */
#include "hair/aids/hair_simulation_debugger.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Hometide::Tressora {
namespace {

// In metres.
constexpr float kForwardLength = 0.003f;
constexpr float kUpLength = 0.001f;
constexpr float kRestLength = 0.004f;
// Reaches this far to either side, so a needle is 1.2 mm wide at its base.
constexpr float kLineWidth = 0.0006f;

/// Two crossed needles along a rotation's forward axis, so that the line shows from every side.
void AddLine(MeshData& mesh, Vec3 from, Quat rotation, float length) {
  for (const Vec3 side : {kRight, kUp}) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec3 corner : {side * kLineWidth, -side * kLineWidth, kForward * length}) {
      mesh.vertices.push_back({from + rotation * corner});
    }
    mesh.AddTriangle(first, first + 1, first + 2);
  }
}

}  // namespace

void HairSimulationDebugger::OnCreate() { sim = object().Require<HairSimulation>(); }

void HairSimulationDebugger::OnEnable() {
  _drawing = NewObject("Hair frames");
  _drawing->AddChild("Frames").Add<MeshRenderer>(_frames, upMat).castShadows = false;
  _drawing->AddChild("Rest").Add<MeshRenderer>(_restDirections, restMat).castShadows = false;
  Camera::BeforeCull().Add(this, [this](const Camera& camera) {
    // Other cameras reuse the main camera's meshes instead of reading the buffers back again.
    if (Camera::Main() == &camera) Redraw();
  });
}

void HairSimulationDebugger::OnDisable() {
  // The listener holds a bare `this`, so it must not outlast the component.
  Camera::BeforeCull().Remove(this);
  if (_drawing) _drawing->Destroy();
}

void HairSimulationDebugger::Redraw() {
  MeshData frames;
  MeshData restDirections;
  // When this fails, both meshes are set empty below, which clears the old lines.
  if (drawStrands && sim->segmentBuffer) {
    const auto segments = sim->segmentBuffer->GetData<SegmentDTO>();
    const auto shading = sim->segmentForShadingBuffer->GetData<SegmentForShading>();
    for (const StrandDTO& strand : sim->strandBuffer->GetData<StrandDTO>()) {
      // Inclusive: 18 segments from index 36 end at 53.
      const int last = strand.firstSegmentIndex + strand.nbSegments - 1;
      for (int i = strand.firstSegmentIndex; i <= last; ++i) {
        const Quat frame = FromVector4(segments[i].frame);
        // The rest rotation is relative to the segment's own frame, so the frame has to come first
        // in the product.
        const Quat rest = frame * FromVector4(segments[i].localRestRotation);
        AddLine(frames, shading[i].pos, frame, kForwardLength);
        // `AddLine` draws along forward, so forward is first turned onto up.
        AddLine(frames, shading[i].pos, frame * FromToRotation(kForward, kUp), kUpLength);
        // The last segment has no next one to point at.
        if (i < last) AddLine(restDirections, shading[i].pos, rest, kRestLength);
      }
    }
  }
  _frames->SetData(std::move(frames));
  _restDirections->SetData(std::move(restDirections));
}

}  // namespace Hometide::Tressora
