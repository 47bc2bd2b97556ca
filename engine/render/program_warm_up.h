#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"

namespace Hometide {

/// One way in which a frame draws a material: its program, its state and its textures, and the target.
struct DrawForm {
  Material material;
  bool instanced = false;
  bool shadowed = false;     ///< Reads the shadow map.
  bool depthOnly = false;    ///< Into the shadow map.
  bool withoutMesh = false;  ///< Its vertex shader places the vertices by `gl_VertexID`.
};

/// Has the software driver generate the code for a scene's draws on helper threads before the scene's first
/// frame draws them, one program per thread at a time. That driver generates code for each program and each
/// state (blending, depth, target and texture formats) when it is first drawn, on the drawing thread, and
/// keeps it with the context; so the helpers draw the same forms in contexts of their own, and the code
/// reaches the main context through the driver's disk cache, which is written out in full before `Finish`
/// returns. Forms that helpers drew before, in this process or an earlier one, are left out: a record in
/// the cache folder lists them; and a load whose programs and states were all drawn before, textures aside,
/// starts no helper at all. Where there is no software driver or no second context, it does nothing.
class ProgramWarmUp {
public:
  /// Starts on the forms at once. They may name textures whose pixels are still being made.
  explicit ProgramWarmUp(std::vector<DrawForm> forms);
  ProgramWarmUp(const ProgramWarmUp&) = delete;
  ProgramWarmUp& operator=(const ProgramWarmUp&) = delete;
  /// Finishes.
  ~ProgramWarmUp();

  /// Waits for the helpers and lets go of their contexts.
  void Finish();

private:
  struct Work;
  std::unique_ptr<Work> _work;
};

}  // namespace Hometide
