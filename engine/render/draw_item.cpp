/*
 * Issues a camera's sorted items to OpenGL, for the screen as for the shadow map. `DrawItems`
 * reduces each item to a `Variant` and switches program and state only where that differs from the
 * item before, so the sorting decides how many switches there are.
 */
#include "engine/render/draw_item.h"

#include <cstddef>

#include "engine/render/frame.h"
#include "engine/render/gl.h"
#include "engine/render/shader.h"

namespace Hometide {
namespace {

/// Four columns of the matrix, then the colour; see `mesh_input.glsl`.
constexpr int kFirstInstanceAttribute = 5;
// Four columns and a colour of 16 bytes each make 80 / 16 = 5, which takes locations 5 to 9.
constexpr int kInstanceAttributes = sizeof(MeshInstance) / sizeof(Vec4);

/// A material in one of its compiled forms. Neighbours that share one need no change of state.
struct Variant {
  // Compared by address, so two equal materials still count as different.
  const Material* material = nullptr;
  bool instanced = false;
  bool shadowed = false;

  bool operator==(const Variant&) const = default;
};

}  // namespace

// A material that moves vertices or cuts holes casts with its own shader, or its shadow would not
// match its shape. The others share two plain materials, so that neighbouring casters rarely need
// a switch.
const Material& ShadowCasterMaterial(const Material& material) {
  // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter): materials outlive the frame.
  if (material.movesVertices || material.HasKeyword("ALPHA_CLIP")) return material;
  static const Material oneSided("shadow_caster");
  static const Material twoSided = [] {
    Material both = oneSided;
    both.cull = CullMode::Off;
    return both;
  }();
  return material.cull == CullMode::Back ? oneSided : twoSided;
}

std::vector<std::string> ProgramDefines(const Material& material, bool instanced, bool shadowed) {
  std::vector<std::string> defines = material.Keywords();
  if (instanced) defines.emplace_back("INSTANCED");
  if (shadowed) defines.emplace_back("RECEIVE_SHADOWS");
  return defines;
}

void DescribeInstances() {
  for (int i = 0; i < kInstanceAttributes; ++i) {
    Gl::SetAttribute(kFirstInstanceAttribute + i, 4, sizeof(MeshInstance), i * sizeof(Vec4));
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
  }
}

namespace {

const Shader& Activate(const Variant& variant) {
  const Shader& shader = Shader::Get(variant.material->shader,
                                     ProgramDefines(*variant.material, variant.instanced, variant.shadowed));
  // The program must be current before `Apply` sets its uniforms.
  shader.Use();
  shader.Apply(*variant.material);
  Gl::SetState(*variant.material);
  return shader;
}

void DrawInstances(std::span<const MeshInstance> instances, int indexCount) {
  static GlObject buffer(GlObject::Kind::Buffer);
  Gl::Upload(GL_ARRAY_BUFFER, buffer, std::as_bytes(instances));
  DescribeInstances();
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<int>(instances.size()));
  // The enabled attributes belong to the mesh's vertex array. Left on, they would feed a later
  // plain draw of this mesh from the instance buffer.
  for (int i = 0; i < kInstanceAttributes; ++i) glDisableVertexAttribArray(kFirstInstanceAttribute + i);
}

/// Returns the number of triangles.
int DrawGeometry(const DrawCall& call, const Shader& shader) {
  const glm::mat3 normalMatrix = NormalMatrix(call.matrix);
  shader.Set("uModel", call.matrix);
  glUniformMatrix3fv(shader.Location("uNormalMatrix"), 1, GL_FALSE, &normalMatrix[0].x);
  // Clockwise is the front here. A mirroring matrix, such as a scale of (-1, 1, 1) with
  // determinant -1, reverses the winding, and back-face culling would otherwise remove the wrong
  // side.
  glFrontFace(glm::determinant(glm::mat3(call.matrix)) < 0 ? GL_CCW : GL_CW);
  if (!call.mesh) {
    Gl::DrawWithoutMesh(call.vertexCount);
    return call.vertexCount / 3;
  }
  const int indexCount = static_cast<int>(call.mesh->Data().indices.size());
  call.mesh->Bind();
  if (call.instances.empty()) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    return indexCount / 3;
  }
  DrawInstances(call.instances, indexCount);
  return indexCount / 3 * static_cast<int>(call.instances.size());
}

}  // namespace

void FrameUniforms::Bind() const {
  // One buffer serves all cameras, and each bind overwrites it for the draws that follow.
  static GlObject buffer(GlObject::Kind::Buffer);
  Gl::Upload(GL_UNIFORM_BUFFER, buffer, std::as_bytes(std::span(this, 1)));
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer.Id());
}

void DrawItems(std::span<const DrawItem* const> items, Pass pass) {
  FrameStats& stats = LastFrameStats();
  Variant active;
  const Shader* shader = nullptr;
  for (const DrawItem* item : items) {
    const DrawCall& call = item->call;
    ++stats.drawCalls;
    if (call.custom) {
      Gl::SetState(*call.material);
      // The draw before may have been a mirrored one that left the winding reversed.
      glFrontFace(GL_CW);
      call.custom();
      // The custom calls may have changed program or state, so the next item must activate its
      // variant even if it equals the last.
      shader = nullptr;
      continue;
    }
    const Variant variant{
        .material = pass == Pass::ShadowMap ? &ShadowCasterMaterial(*call.material) : call.material,
        .instanced = !call.instances.empty(),
        .shadowed = pass == Pass::Shadowed && item->receivesShadow};
    if (!shader || variant != active) shader = &Activate(active = variant);
    (pass == Pass::ShadowMap ? stats.shadowTriangles : stats.triangles) += DrawGeometry(call, *shader);
  }
  // Keeps later buffer bindings from altering the last mesh's vertex array.
  glBindVertexArray(0);
}

}  // namespace Hometide
