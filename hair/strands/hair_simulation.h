#pragma once

#include <vector>

#include "engine/render/compute.h"
#include "engine/scene/component.h"
#include "hair/strands/gpu_records.h"

namespace Hometide::Tressora {

/// Steps strands on the GPU, once for each fixed step. It sits on the scalp, beside the `HairDressing` that
/// fills it. The kernels know no colliders: the pull toward the rest shape keeps the hair off the head.
///
/// From the first frame on the buffers are the only live state. A game may read, edit and upload them at any
/// time, and the next step goes on from there.
class HairSimulation : public Component {
public:
  float collisionDistance = 0.01f;
  float weight = 0.001f;        ///< Multiplies gravity.
  float drag = 0.1f;            ///< Share of the speed lost in a step.
  float localStiffness = 0.1f;  ///< Share of a bend that one iteration takes out.
  /// The rates between which the hold on the rest shape fades from all to nothing. The end may lie past the
  /// tip, up to 2.
  float globalStiffnessStart = 0;
  float globalStiffnessEnd = 0.3f;
  int lengthIterations = 2;
  int stiffnessIterations = 5;
  float voxelSize = 0.05f;
  /// 0..1: how far each point's rest distance from the scalp's centre is evened out with those of its
  /// neighbours along the strand. A rest shape scaled point by point about the centre then pulls the hair
  /// into long waves, and not into a zigzag.
  float restSmoothing = 0;
  /// With `restSmoothing`: the strands whose roots lie within a sector this many degrees wide round the
  /// scalp, and a band as high, follow one of them in how far their rest shape is scaled, so that a scrambled
  /// rest shape gathers the hair into clumps that wave together. 0 for none: each strand follows its own.
  float restClumpDegrees = 0;
  int gridResolution = 32;

  Vec3 externalForce{0};  ///< An acceleration, which the next step uses up.

  std::vector<Strand> strands;
  std::vector<StrandSegment> segments;  ///< The same number of slots for every strand.

  // Null before the first frame, and for good after a failed start.
  ComputeBufferRef strandBuffer;
  ComputeBufferRef segmentBuffer;
  ComputeBufferRef segmentForShadingBuffer;
  /// For each segment its distance from the scalp's centre as it was made, then for each strand the index of
  /// the strand that its clump follows. Read only by the kernels.
  ComputeBufferRef restShapeBuffer;

  /// Call after setting the tunables: brings `globalStiffnessStart` into 0..`globalStiffnessEnd`, then the
  /// end into that start..2, and sends the values to the kernels.
  void OnEdited();

  /// The radius that the hair can reach, in the scalp's units.
  float HairRange() const { return _hairRange; }

  /// Work groups that give every strand a thread.
  int KernelThreadCount() const;
  /// Gives a kernel the three buffers and the number of strands.
  void BindBuffers(ShaderProperties& kernels) const;

protected:
  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void OnLateFrame() override;

private:
  void AddHairVolume();
  void CreateBuffers();
  std::vector<float> RestShape() const;
  void SetShaderConstants();
  void PhysicPass();
  void Dispatch(std::string_view kernel);

  ComputeShader _computeShader{"strand_simulation"};
  float _hairRange = 0;
  bool _isPhysicDirty = true;
  bool _physicRanThisTurn = false;
};

}  // namespace Hometide::Tressora
