/*
 * Turns the graphics of a canvas into GL draws. `DrawCanvas` has the visible ones paint into a
 * `Painter`, and `DrawBatch` then sets up a material and uploads a mesh for each batch that
 * results. Screen canvases get there through an overlay callback, which `StartDrawing` registers
 * by way of `PerRun`. World and camera canvases get there through a `SceneCanvasRenderer` on their
 * own object, which adds a custom draw to the scene's list.
 */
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
    // The index wraps around, so a mesh is replaced only after 127 other uploads. Meshes are
    // created when their turn first comes.
    MeshRef& mesh = meshes[next++ % meshes.size()];
    if (!mesh) mesh = Mesh::Create();
    mesh->SetData(std::move(data));
    mesh->Bind();
    return *mesh;
  }
};

void ApplyShape(const Mask& mask, Material& material) {
  const auto [cuts, uvs] = mask.shape.SliceOver(mask.Rectangle().LocalRect());
  std::vector<Vec4> slices;
  for (size_t i = 0; i < cuts.size(); ++i) slices.emplace_back(cuts[i], uvs[i]);
  material.SetTexture("_MaskMap", mask.shape.texture);
  material.SetVectorArray("_MaskSlices", std::move(slices));
  // A mask scaled to nothing has no inverse, so the identity takes its place.
  material.SetMatrix("_CanvasToMask", mask.CanvasToLocal().value_or(Mat4(1)));
}

void DrawBatch(Painter::Batch& batch, const Mat4& canvasToClip) {
  // A copy, so that the texture, keyword and mask set below do not stay behind in a material that
  // other brushes share.
  Material material = batch.brush.material ? *batch.brush.material : Material("canvas");
  material.SetTexture(batch.brush.texture);
  // Only whether `edge` is above 0 matters here. Its value travels with the vertices, where
  // `Painter::Polygon` puts it.
  material.SetKeyword("DISTANCE_FIELD", batch.brush.edge > 0);
  if (batch.shapedMask) ApplyShape(*batch.shapedMask, material);
  const Shader& shader = Shader::Get(material.shader, material.Keywords());
  shader.Use();
  shader.Apply(material);
  shader.Set("uCanvasToClip", canvasToClip);
  // `Upload` leaves the mesh bound, which the draw call relies on, and takes the batch's data with
  // it, so a batch can be drawn only once.
  const Mesh& mesh = PerRun<MeshRing>().Upload(std::move(batch.mesh));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.Data().indices.size()), GL_UNSIGNED_INT, nullptr);
}

void DrawCanvas(const Canvas& canvas, const Mat4& canvasToClip) {
  Painter painter;
  for (const auto& [graphic, alpha, blocksRaycasts, mask] : canvas.ShownGraphics()) {
    const Color tint = graphic.color.WithAlpha(graphic.color.a * alpha);
    if (tint.a < kInvisible) continue;
    // Has to precede `Paint`, since the painter applies this matrix and tint to the polygons it is
    // then given.
    painter.Begin(graphic.Rectangle().DrawnLocalToCanvas(), tint, mask);
    graphic.Paint(painter);
  }
  // Batches are drawn in the order they were painted, which keeps later graphics on top.
  for (Painter::Batch& batch : painter.batches) DrawBatch(batch, canvasToClip);
}

struct ScreenCanvases {
  ScreenCanvases() { AddOverlay(0, Draw); }

  static void Draw() {
    for (const Canvas* canvas : Canvas::Roots()) {
      if (canvas->mode == Canvas::Mode::Screen) DrawCanvas(*canvas, canvas->CanvasToClip());
    }
  }
};

/// Draws a world or camera canvas among the scene's transparent things.
class SceneCanvasRenderer : public Renderer {
public:
  explicit SceneCanvasRenderer(Canvas& canvas) : Renderer(Material::Unlit()), _canvas(canvas) {}

  void Collect(DrawList& list) override {
    // A nested canvas has a renderer too, but its graphics are already in the list of its root,
    // and would be drawn twice without the last check.
    if (!_canvas || !_canvas->IsRunning() || Canvas::RootOf(object()) != _canvas.Get()) return;
    sortingOrder = _canvas->sortOrder;
    if (_canvas->inFront != (SharedMaterial()->queue == RenderQueue::kOverlay)) {
      Material& material = OwnMaterial();
      material.queue = _canvas->inFront ? RenderQueue::kOverlay : RenderQueue::kOpaque;
      material.depthTest = material.depthWrite = !_canvas->inFront;
    }
    const Camera& camera = list.camera;
    if (_canvas->mode == Canvas::Mode::World) {
      const Mat4& toWorld = object().LocalToWorld();
      Submit(list, toWorld, camera.ProjectionMatrix() * camera.ViewMatrix() * toWorld);
    } else if (&camera == Camera::Main().Get()) {
      // This point only tells the draw list where the canvas is. The vertices go through
      // `CanvasToClip` instead.
      const Vec3 middle = camera.ViewportToWorldPoint({0.5f, 0.5f, _canvas->planeDistance});
      Submit(list, Trs(middle), _canvas->CanvasToClip());
    }
  }

private:
  void Submit(DrawList& list, const Mat4& toWorld, const Mat4& toClip) const {
    // `toClip` refers to a matrix that may be gone once `Collect` returns, so the callback keeps a
    // copy. It also uses this renderer and its canvas, which must still exist when it runs.
    list.Add({.matrix = toWorld, .custom = [this, toClip] { DrawCanvas(*_canvas, toClip); }});
  }

  Handle<Canvas> _canvas;
};

}  // namespace

void StartDrawing(Canvas& canvas) {
  if (canvas.mode != Canvas::Mode::Screen) canvas.object().Add<SceneCanvasRenderer>(canvas);
  PerRun<ScreenCanvases>();
}

}  // namespace Hometide
