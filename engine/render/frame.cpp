/*
 * Turns the live cameras and overlays into one texture. `DrawFrame` readies the context, the
 * programs and the pending jobs, has the cameras draw into a framebuffer chosen by the
 * anti-aliasing mode, resolves that into `output`, and draws the overlays there. Buffers,
 * overlays, mode and counts sit in the run's `FrameState`, so a setting made between frames takes
 * effect at the next. The returned texture belongs to that state: a later frame draws over it, and
 * one of another screen size replaces it.
 */
#include "engine/render/frame.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/camera_pass.h"
#include "engine/render/gl.h"
#include "engine/render/gpu.h"
#include "engine/render/shader.h"
#include "engine/scene/live.h"

namespace Hometide {
namespace {

constexpr int kSamples = 4;
constexpr int kEdgeSearchSteps = 5;

// Holds renderbuffers, which shaders cannot sample, so what is drawn here reaches a texture only
// through the blit in `Targets::Resolve`. The constructor leaves its own framebuffer bound.
class MultisampleTarget {
public:
  MultisampleTarget(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    const auto attach = [&](GlObject& buffer, GLenum format, GLenum attachment) {
      glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  }

  GLuint Framebuffer() { return _framebuffer.Id(); }

private:
  GlObject _framebuffer{GlObject::Kind::Framebuffer};
  GlObject _color{GlObject::Kind::Renderbuffer};
  GlObject _depth{GlObject::Kind::Renderbuffer};
};

/// The buffers for one size of screen. Each takes memory only once it is used.
class Targets {
public:
  Targets(int width, int height) : output(width, height), _unfiltered(width, height) {}

  /// Where the cameras draw.
  GLuint SceneFramebuffer(AntiAliasing mode) {
    if (mode == AntiAliasing::Off) return output.Framebuffer();
    if (mode == AntiAliasing::EdgeFilter) return _unfiltered.Framebuffer();
    if (!_multisampled) _multisampled.emplace(output.Width(), output.Height());
    return _multisampled->Framebuffer();
  }

  /// Brings the cameras' drawing into `output` and leaves that active.
  void Resolve(AntiAliasing mode) {
    if (mode == AntiAliasing::Multisample) {
      Gl::Copy(SceneFramebuffer(mode), output.Framebuffer(), output.Width(), output.Height());
    }
    output.Activate();
    if (mode == AntiAliasing::EdgeFilter) FilterEdges();
  }

  RenderTexture output;

private:
  void FilterEdges() {
    _unfiltered.Bind(0);
    Gl::SetFlatState(BlendMode::Opaque);
    // OpenGL writes depth only while the depth test is on, so the mask pass turns it on with a
    // comparison that passes everywhere instead of leaving it off.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_ALWAYS);
    Shader::Get("edge_mask").Use();
    Gl::DrawFullscreen();

    // The second pass is tested against the depth that the first one left and must not change it.
    // `GL_LEQUAL` is also the setting made with the context, and `Gl::SetState` does not restore
    // it.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    const Shader& filter = Shader::Get("edge_filter");
    filter.Use();
    filter.Set("_TexelSize", 1.0f / Vec2(output.Width(), output.Height()));
    filter.Set("_SearchSteps", kEdgeSearchSteps);
    Gl::DrawFullscreen();
  }

  RenderTexture _unfiltered;
  std::optional<MultisampleTarget> _multisampled;
};

struct FrameState {
  Handle<Camera> sceneCamera;  ///< A new main camera means a new scene.
  std::optional<Targets> targets;
  std::multimap<int, std::function<void()>> overlays;
  AntiAliasing antiAliasing = AntiAliasing::Automatic;
  FrameStats stats;
};

Targets& ScreenTargets() {
  std::optional<Targets>& targets = PerRun<FrameState>().targets;
  if (!targets || targets->output.Width() != Screen::Width() ||
      targets->output.Height() != Screen::Height()) {
    targets.emplace(Screen::Width(), Screen::Height());
  }
  return *targets;
}

AntiAliasing ChosenAntiAliasing() {
  const AntiAliasing mode = PerRun<FrameState>().antiAliasing;
  if (mode != AntiAliasing::Automatic) return mode;
  return Gpu().software ? AntiAliasing::EdgeFilter : AntiAliasing::Multisample;
}

/// Returns whether any camera drew.
bool DrawCameras(GLuint screen) {
  std::vector<Camera*> cameras;
  for (Camera* camera : Live<Camera>::All()) {
    // The upper bound puts a camera behind those of equal depth, so ties keep the order of the
    // live list: depths 1, 0, 0 become second, third, first.
    cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
  }
  // Cameras with their own target go first, so that a screen camera showing such a texture finds
  // this frame's picture in it.
  for (Camera* camera : cameras) {
    if (camera->target) camera->Render();
  }
  std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
  if (cameras.empty()) return false;
  // If the lowest camera leaves pixels uncleared, the previous frame would show through there.
  if (!cameras.front()->ClearsColor() || cameras.front()->viewport != Camera::kWholeViewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    Gl::Clear(kBlack);
  }
  for (Camera* camera : cameras) DrawCamera(*camera, screen);
  return true;
}

}  // namespace

RenderTexture& DrawFrame() {
  Gl::Require();
  GlObject::DeleteDropped();
  LastFrameStats() = {};
  // The first frame of a scene draws, or at least warms up, every program that the scene has. Those that
  // only the scenes before it used then go, with the driver's compiled code for them.
  Handle<Camera>& sceneCamera = PerRun<FrameState>().sceneCamera;
  // Without a main camera the handle keeps its old value, so the same camera coming back does not
  // count as a new scene.
  const bool newScene = Camera::Main() && sceneCamera != Camera::Main();
  if (newScene) {
    sceneCamera = Camera::Main();
    Shader::ReleaseUnused();
    // The driver's code for the scene's programs is made on helper threads while the meshes and pictures
    // bake, so that the first draws find it made.
    ProgramWarmUp warmUp(SceneDrawForms());
    LazyJob::RunAllPending();
  }
  Targets& targets = ScreenTargets();
  const AntiAliasing mode = ChosenAntiAliasing();
  if (DrawCameras(targets.SceneFramebuffer(mode))) {
    targets.Resolve(mode);
  } else {
    targets.output.Clear(kBlack);
  }

  LazyJob::RunAllPending();
  for (const auto& [order, draw] : PerRun<FrameState>().overlays) {
    // Target and state are set again for each overlay because the one before may have changed
    // them. Equal orders run in the order in which they were added.
    targets.output.Activate();
    Gl::SetFlatState(BlendMode::Alpha);
    Guarded(draw);
  }
  Gl::SetFlatState(BlendMode::Opaque);
  // An index buffer binding is stored in the bound vertex array, so with none bound here a later
  // upload cannot alter a mesh's.
  glBindVertexArray(0);
  if (newScene) Shader::ReleaseUnused();
  return targets.output;
}

Image CaptureFrame() {
  Image image = DrawFrame().Read();
  for (Pixel& pixel : image.pixels) pixel.a = 255;
  return image;
}

void FinishFrame() {
  Gl::Require();
  glFinish();
}

void AddOverlay(int order, std::function<void()> draw) {
  PerRun<FrameState>().overlays.emplace(order, std::move(draw));
}

void SetAntiAliasing(AntiAliasing mode) { PerRun<FrameState>().antiAliasing = mode; }

FrameStats& LastFrameStats() { return PerRun<FrameState>().stats; }

}  // namespace Hometide
