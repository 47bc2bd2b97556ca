/*
 * Steps strands on the GPU through two kernels, `PhysicStep` and `RenderingStep`. The first frame
 * sizes a volume round the scalp and uploads the strands and segments; if either list is empty,
 * the component disables itself and the buffers stay null. After that, each fixed step marks a
 * pass as due, and the next step or frame runs it. The late frame dispatches `RenderingStep` only
 * if the frame ran no pass of its own. Each dispatch sends the tunables and the scalp's transform
 * anew.
 */
#include "hair/strands/hair_simulation.h"

#include <iterator>
#include <map>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace Hometide::Tressora {
namespace {

constexpr int kThreadsPerGroup = 64;

template <class Record, class Source>
ComputeBufferRef Upload(const std::vector<Source>& sources) {
  std::vector<Record> records;
  records.reserve(sources.size());
  std::ranges::transform(sources, std::back_inserter(records), Record::From);
  return ComputeBuffer::Create(records);
}

}  // namespace

int HairSimulation::KernelThreadCount() const {
  // Rounds up, so that a last, partly filled group still runs: 64 strands give 127 / 64 = 1 group,
  // 65 give 128 / 64 = 2.
  return (static_cast<int>(strands.size()) + kThreadsPerGroup - 1) / kThreadsPerGroup;
}

void HairSimulation::BindBuffers(ShaderProperties& kernels) const {
  kernels.SetInt("_StrandCount", static_cast<int>(strands.size()));
  kernels.SetBuffer("_Strands", strandBuffer);
  kernels.SetBuffer("_Segments", segmentBuffer);
  kernels.SetBuffer("_SegmentsForShading", segmentForShadingBuffer);
}

void HairSimulation::OnEdited() {
  // The start gives way to the end: a start of 0.5 with an end of 0.3 becomes 0.3.
  globalStiffnessStart = Clamp(globalStiffnessStart, 0, globalStiffnessEnd);
  globalStiffnessEnd = Clamp(globalStiffnessEnd, globalStiffnessStart, 2);
  SetShaderConstants();
}

void HairSimulation::OnFirstFrame() {
  if (strands.empty()) {
    LogWarning("The simulation does not contain any strand to simulate. Simulation is deactivated.");
    SetEnabled(false);
    return;
  }
  if (segments.empty()) {
    LogError("The simulation contains strands, but no segments, which is abnormal.");
    SetEnabled(false);
    return;
  }
  AddHairVolume();
  CreateBuffers();
}

void HairSimulation::AddHairVolume() {
  const float scale = Dot(object().WorldScale(), kOne) / 3;
  for (const Strand& strand : strands) {
    const StrandSegment& root = segments.at(strand.firstSegmentIndex);
    // The root's distance is in the scalp's units and the length in world units, hence the
    // division by the mean of the axis scales. A root 0.1 out, with 16 points 0.02 apart and a
    // scale of 2, reaches 0.1 + 0.32 / 2 = 0.26.
    _hairRange =
        std::max(_hairRange, Length(root.initialLocalPos) + root.length * strand.segmentCount / scale);
  }
  object().Add<SphereCollider>(_hairRange).isTrigger = true;
  object().Add<RigidBody>().isKinematic = true;
}

void HairSimulation::CreateBuffers() {
  strandBuffer = Upload<StrandDTO>(strands);
  segmentBuffer = Upload<SegmentDTO>(segments);
  segmentForShadingBuffer = ComputeBuffer::Create(segments.size(), SegmentForShading::SIZE);
  restShapeBuffer = ComputeBuffer::Create(RestShape());
  BindBuffers(_computeShader);
  _computeShader.SetBuffer("_RestShape", restShapeBuffer);
  _computeShader.SetInt("_SegmentCount", static_cast<int>(segments.size()));
}

std::vector<float> HairSimulation::RestShape() const {
  std::vector<float> shape;
  shape.reserve(segments.size() + strands.size());
  for (const StrandSegment& segment : segments) shape.push_back(Length(segment.initialLocalPos));
  // The first strand met in each sector and band leads the others there.
  std::map<std::pair<int, int>, int> leaders;
  for (int index = 0; index < static_cast<int>(strands.size()); ++index) {
    const Strand& strand = strands[index];
    int lead = index;
    // At 0 each strand leads itself, and nothing is divided by `restClumpDegrees`.
    if (restClumpDegrees > 0) {
      const Vec3 root = Normalized(segments.at(strand.firstSegmentIndex).initialLocalPos);
      // Rounding can leave the y of a unit vector just past 1, where asin gives NaN, hence the
      // clamp. Rounding down keeps the bands equally high across the equator: with 30 degrees,
      // heights of 37 and -37 degrees fall into bands 1 and -2.
      const auto band =
          static_cast<int>(std::floor(std::asin(Clamp(root.y, -1, 1)) * kRadToDeg / restClumpDegrees));
      const auto sector = static_cast<int>(std::floor(strand.angle / restClumpDegrees));
      // An entry that is already there stays, so a leader's index is never above that of a strand
      // that follows it.
      lead = leaders.try_emplace({sector, band}, lead).first->second;
    }
    shape.push_back(static_cast<float>(lead));
  }
  return shape;
}

// A step's pass is put off to the next step or the frame, so that it sees all the wind of that step.
void HairSimulation::OnFixedStep() {
  if (_isPhysicDirty) PhysicPass();
  _isPhysicDirty = true;
}

void HairSimulation::OnFrame() {
  // Cleared before the pass, so that it speaks for this frame alone. A fixed step leaves a pass
  // due, so a frame that comes after one runs it here.
  _physicRanThisTurn = false;
  if (_isPhysicDirty) PhysicPass();
}

void HairSimulation::OnLateFrame() {
  if (!_physicRanThisTurn) Dispatch("RenderingStep");
}

void HairSimulation::SetShaderConstants() {
  _computeShader.SetFloat("_Gravity", Physics::Gravity().y * weight);
  _computeShader.SetFloat("_Drag", drag);
  _computeShader.SetFloat("_Radius", collisionDistance);
  _computeShader.SetFloat("_LocalStiffness", localStiffness);
  _computeShader.SetFloat("_GlobalStiffnessStart", globalStiffnessStart);
  _computeShader.SetFloat("_GlobalStiffnessEnd", globalStiffnessEnd);
  _computeShader.SetInt("_LengthIterationCount", lengthIterations);
  _computeShader.SetInt("_StiffnessIterationCount", stiffnessIterations);
  _computeShader.SetFloat("_VoxelSize", voxelSize);
  _computeShader.SetInt("_GridResolution", gridResolution);
  _computeShader.SetFloat("_RestSmoothing", restSmoothing);
}

void HairSimulation::PhysicPass() {
  _isPhysicDirty = false;
  _physicRanThisTurn = true;
  // Taken and zeroed at once, so that a force acts in one pass and does not build up.
  _computeShader.SetVector("_Force", std::exchange(externalForce, kZero));
  _computeShader.SetFloat("_DeltaTime", Time::FixedDelta());
  _computeShader.SetVector("_Center", object().Position());
  Dispatch("PhysicStep");
}

void HairSimulation::Dispatch(std::string_view kernel) {
  // Null until `CreateBuffers` has run, so passes that come due earlier dispatch nothing.
  if (!segmentBuffer) return;
  SetShaderConstants();
  _computeShader.SetMatrix("_ScalpTransform", object().LocalToWorld());
  _computeShader.SetVector("_ScalpRotation", ToVector4(object().Rotation()));
  _computeShader.Dispatch(kernel, KernelThreadCount());
}

}  // namespace Hometide::Tressora
