#include "engine/canvas/canvas_drawing.h"

#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/render/draw_call.h"
#include "engine/render/frame.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace Hometide {
namespace {

constexpr float kInvisible = 0.004f;

/// Meshes for the batches, used in turn so that none is replaced while the GPU still reads it.
struct MeshRing {
  std::array<MeshRef, 128> meshes;
  size_t next = 0;

  Mesh& Upload(MeshData data) {
    MeshRef& mesh = meshes[next++ % meshes.size()];
    if (!mesh) mesh = Mesh::Create();
    mesh->SetData(std::move(data));
    mesh->Bind();
    return *mesh;
  }
};

void DrawBatch(Painter::Batch& batch, const Mat4& canvasToClip) {
  Material material = batch.brush.material ? *batch.brush.material : Material("canvas");
  material.SetTexture(batch.brush.texture);
  material.SetKeyword("DISTANCE_FIELD", batch.brush.edge > 0);
  const Shader& shader = Shader::Get(material.shader, material.Keywords());
  shader.Use();
  shader.Apply(material);
  shader.Set("uCanvasToClip", canvasToClip);
  const Mesh& mesh = PerRun<MeshRing>().Upload(std::move(batch.mesh));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.Data().indices.size()), GL_UNSIGNED_INT, nullptr);
}

std::vector<Painter::Batch> PaintAll(const Canvas& canvas) {
  Painter painter;
  for (const auto& [graphic, alpha, blocksRaycasts, clip] : canvas.ShownGraphics()) {
    const Color tint = graphic.color.WithAlpha(graphic.color.a * alpha);
    if (tint.a < kInvisible || clip.Width() <= 0 || clip.Height() <= 0) continue;
    painter.Begin(graphic.Rectangle().LocalToCanvas(), tint, clip);
    graphic.Paint(painter);
  }
  return std::move(painter.batches);
}

struct ScreenCanvases {
  ScreenCanvases() { AddOverlay(0, Draw); }

  static void Draw() {
    glEnable(GL_SCISSOR_TEST);
    for (const Canvas* canvas : Canvas::Roots()) {
      if (canvas->mode != Canvas::Mode::Screen) continue;
      for (Painter::Batch& batch : PaintAll(*canvas)) {
        const Vec2i corner = glm::round(batch.clip.min);
        const Vec2i size = glm::round(batch.clip.Size());
        glScissor(corner.x, corner.y, size.x, size.y);
        DrawBatch(batch, canvas->CanvasToClip());
      }
    }
    glDisable(GL_SCISSOR_TEST);
  }
};

class WorldCanvasRenderer : public Renderer {
public:
  explicit WorldCanvasRenderer(Canvas& canvas) : Renderer(Material::Unlit()), _canvas(canvas) {}

  void Collect(DrawList& list) override {
    if (!_canvas || !_canvas->IsRunning()) return;
    const Mat4& toWorld = object().LocalToWorld();
    list.Add({.matrix = toWorld,
              .custom = [this, toClip = list.camera.ProjectionMatrix() * list.camera.ViewMatrix() * toWorld] {
                for (Painter::Batch& batch : PaintAll(*_canvas)) DrawBatch(batch, toClip);
              }});
  }

private:
  Handle<Canvas> _canvas;
};

}  // namespace

void StartDrawing(Canvas& canvas) {
  if (canvas.mode == Canvas::Mode::World) canvas.object().Add<WorldCanvasRenderer>(canvas);
  PerRun<ScreenCanvases>();
}

}  // namespace Hometide
