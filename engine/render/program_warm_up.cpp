#include "engine/render/program_warm_up.h"

#include <epoxy/egl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/files.h"
#include "engine/render/draw_item.h"
#include "engine/render/gl.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Hometide {
namespace {

/// Each helper's compiles hold megabytes while they run, beside the meshes that bake meanwhile: with more
/// than two the peak of a load rose by 4 to 10 MB a helper, and the driver's compiles slow each other down
/// (four helpers spent 2.4 times the processor time of one on the same compiles).
constexpr unsigned kMostHelpers = 2;
constexpr int kTargetSize = 16;

/// The software device as a display of its own, apart from the main context's. Closing it writes out its
/// disk cache.
EGLDisplay OpenSoftwareDisplay() {
  if (!epoxy_has_egl() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_platform_device") ||
      !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_device_enumeration")) {
    return EGL_NO_DISPLAY;
  }
  std::array<EGLDeviceEXT, 8> devices{};
  EGLint count = 0;
  if (!eglQueryDevicesEXT(static_cast<EGLint>(devices.size()), devices.data(), &count)) return EGL_NO_DISPLAY;
  for (int i = 0; i < count; ++i) {
    const char* extensions = eglQueryDeviceStringEXT(devices[i], EGL_EXTENSIONS);
    if (!extensions ||
        std::string_view(extensions).find("EGL_MESA_device_software") == std::string_view::npos)
      continue;
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
  }
  return EGL_NO_DISPLAY;
}

/// What of a texture the driver's code depends on.
struct TextureForm {
  bool powerOfTwoWide = true;
  bool powerOfTwoHigh = true;
  bool mipmapped = false;
  bool repeat = false;
  bool smooth = true;

  auto operator<=>(const TextureForm&) const = default;

  static TextureForm Of(Texture& texture) {
    const TextureOptions& options = texture.Options();
    // An empty picture is uploaded as one pixel.
    const int width = std::max(texture.Width(), 1);
    const int height = std::max(texture.Height(), 1);
    return {.powerOfTwoWide = std::has_single_bit(static_cast<unsigned>(width)),
            .powerOfTwoHigh = std::has_single_bit(static_cast<unsigned>(height)),
            .mipmapped = options.mipmaps && std::max(width, height) > 1,
            .repeat = options.repeat,
            .smooth = options.smooth};
  }
};

/// What of the form the driver's code depends on beyond its program, textures aside.
std::vector<int> StateWithoutTextures(const DrawForm& form) {
  const Material& material = form.material;
  return {static_cast<int>(material.blend),
          static_cast<int>(material.cull),
          material.depthTest,
          material.depthWrite,
          material.depthOffset,
          form.depthOnly,
          form.withoutMesh};
}

/// A helper's context: small targets of the main ones' formats, a mesh of one vertex, textures of each form.
class Bench {
public:
  Bench() {
    // As the main context is set up.
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -2);

    glGenFramebuffers(1, &_colorTarget);
    glBindFramebuffer(GL_FRAMEBUFFER, _colorTarget);
    _colorTexture = NewTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTargetSize, kTargetSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    glGenRenderbuffers(1, &_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kTargetSize, kTargetSize);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);

    glGenFramebuffers(1, &_depthTarget);
    glBindFramebuffer(GL_FRAMEBUFFER, _depthTarget);
    _shadowTexture = NewTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kTargetSize, kTargetSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // As the shadow map is sampled on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);

    const Vertex vertex{};
    const std::array<uint32_t, 3> indices{};
    const MeshInstance instance;
    glGenVertexArrays(static_cast<GLsizei>(_vertexArrays.size()), _vertexArrays.data());
    glGenBuffers(static_cast<GLsizei>(_buffers.size()), _buffers.data());
    for (const bool instanced : {false, true}) {
      glBindVertexArray(_vertexArrays[instanced]);
      glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
      glBufferData(GL_ARRAY_BUFFER, sizeof vertex, &vertex, GL_STATIC_DRAW);
      DescribeVertices();
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices.data(), GL_STATIC_DRAW);
      if (instanced) {
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[2]);
        glBufferData(GL_ARRAY_BUFFER, sizeof instance, &instance, GL_STATIC_DRAW);
        DescribeInstances();
      }
    }
    glBindVertexArray(0);
    const FrameUniforms uniforms;
    glBindBuffer(GL_UNIFORM_BUFFER, _buffers[3]);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STATIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _buffers[3]);
  }

  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;

  ~Bench() {
    for (const auto& [form, name] : _textures) glDeleteTextures(1, &name);
    glDeleteTextures(1, &_colorTexture);
    glDeleteTextures(1, &_shadowTexture);
    glDeleteRenderbuffers(1, &_depthBuffer);
    glDeleteFramebuffers(1, &_colorTarget);
    glDeleteFramebuffers(1, &_depthTarget);
    glDeleteVertexArrays(static_cast<GLsizei>(_vertexArrays.size()), _vertexArrays.data());
    glDeleteBuffers(static_cast<GLsizei>(_buffers.size()), _buffers.data());
  }

  /// What of the form the driver's code depends on, beyond its program.
  std::vector<int> StateOf(const DrawForm& form) {
    std::vector<int> state = StateWithoutTextures(form);
    for (const std::string& sampler : ProgramOf(form).Samplers()) {
      const TextureRef texture = form.material.GetTexture(sampler);
      const TextureForm textureForm = TextureForm::Of(*(texture ? texture : Texture::White()));
      state.insert(state.end(), {textureForm.powerOfTwoWide, textureForm.powerOfTwoHigh,
                                 textureForm.mipmapped, textureForm.repeat, textureForm.smooth});
    }
    return state;
  }

  void Draw(const DrawForm& form) {
    const Shader& shader = ProgramOf(form);
    shader.Use();
    glBindFramebuffer(GL_FRAMEBUFFER, form.depthOnly ? _depthTarget : _colorTarget);
    glViewport(0, 0, kTargetSize, kTargetSize);
    const std::vector<std::string> samplers = shader.Samplers();
    for (size_t unit = 0; unit < samplers.size(); ++unit) {
      const TextureRef texture = form.material.GetTexture(samplers[unit]);
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, TextureName(TextureForm::Of(*(texture ? texture : Texture::White()))));
      glUniform1i(shader.Location(samplers[unit]), static_cast<int>(unit));
    }
    if (form.shadowed) {
      glActiveTexture(GL_TEXTURE0 + Shader::kShadowUnit);
      glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    }
    Gl::SetState(form.material);
    glFrontFace(GL_CW);
    if (form.withoutMesh) {
      glBindVertexArray(_vertexArrays[2]);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    } else {
      glBindVertexArray(_vertexArrays[form.instanced]);
      form.instanced ? glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1)
                     : glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glFlush();
  }

private:
  static GLuint NewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // As `Texture::ApplySampling` leaves a render texture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return name;
  }

  /// A texture of that form, as `Texture` uploads one.
  GLuint TextureName(const TextureForm& form) {
    if (const auto found = _textures.find(form); found != _textures.end()) return found->second;
    const GLuint name = NewTexture();
    const int width = form.powerOfTwoWide ? 4 : 3;
    const int height = form.powerOfTwoHigh ? 4 : 3;
    const std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, ~0u);
    // Each level given, rather than generated: the driver would build its code for generating them anew in
    // every context.
    for (int level = 0, w = width, h = height; level == 0 || (form.mipmapped && (w > 1 || h > 1)); ++level) {
      if (level > 0) {
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
      }
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    const GLint wrap = form.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = form.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, form.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    return _textures.emplace(form, name).first->second;
  }

  const Shader& ProgramOf(const DrawForm& form) {
    std::vector<std::string> defines = ProgramDefines(form.material, form.instanced, form.shadowed);
    ProgramKey key{form.material.shader, defines};
    if (const auto found = _programs.find(key); found != _programs.end()) return found->second;
    return _programs.emplace(key, Shader::Build(form.material.shader, defines)).first->second;
  }

  using ProgramKey = std::pair<std::string, std::vector<std::string>>;

  std::map<ProgramKey, Shader> _programs;
  GLuint _colorTarget = 0;
  GLuint _colorTexture = 0;
  GLuint _depthBuffer = 0;
  GLuint _depthTarget = 0;
  GLuint _shadowTexture = 0;
  std::array<GLuint, 3> _vertexArrays{};  ///< Plain, instanced, none.
  std::array<GLuint, 4> _buffers{};       ///< Vertex, index, instance, frame uniforms.
  std::map<TextureForm, GLuint> _textures;
};

/// The forms that helpers have drawn before, on this machine's driver and into its disk cache, in this
/// process or an earlier one: those need no helper again. If that cache has been emptied since, the main
/// thread's first draw makes the code, as it would without helpers.
class DrawnBefore {
public:
  static DrawnBefore& Instance() {
    // Never destroyed, like the caches of meshes that outlive a run.
    static auto* record = new DrawnBefore();
    return *record;
  }

  /// Read by the helpers while no `Add` can run.
  bool Contains(uint64_t form) const { return _forms.contains(form); }

  void Add(const std::set<uint64_t>& forms) {
    if (forms.empty()) return;
    _forms.insert(forms.begin(), forms.end());
    std::string text;
    for (const uint64_t form : _forms) text += fmt::format("{:016x}\n", form);
    WriteFile(Path(), text);
  }

  /// Distinguishes drivers and their caches.
  std::string_view Driver() const { return _driver; }

private:
  DrawnBefore() {
    const char* folder = std::getenv("MESA_SHADER_CACHE_DIR");
    _driver = fmt::format("{} {} {}", Gpu().name, Gpu().version, folder ? folder : "");
    std::istringstream lines(ReadFile(Path()).value_or(""));
    for (std::string line; std::getline(lines, line);) {
      uint64_t form = 0;
      if (std::from_chars(line.data(), line.data() + line.size(), form, 16).ec == std::errc())
        _forms.insert(form);
    }
  }

  static std::filesystem::path Path() { return CacheFolder() / "drawn-forms"; }

  std::string _driver;
  std::set<uint64_t> _forms;
};

uint64_t FormKey(const DrawForm& form, const std::vector<int>& state) {
  std::string key = fmt::format("{}|{}|{}|{}", DrawnBefore::Instance().Driver(), form.material.shader,
                                fmt::join(ProgramDefines(form.material, form.instanced, form.shadowed), " "),
                                fmt::join(state, " "));
  return std::hash<std::string>()(key);
}

}  // namespace

struct ProgramWarmUp::Work {
  EGLDisplay display = EGL_NO_DISPLAY;
  std::vector<DrawForm> forms;
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  /// Each program in each state once, by whichever helper comes to it first.
  std::set<uint64_t> claimed;
  std::vector<std::jthread> helpers;

  bool Claim(const DrawForm& form, const std::vector<int>& state) {
    const uint64_t key = FormKey(form, state);
    if (DrawnBefore::Instance().Contains(key)) return false;
    const std::scoped_lock lock(mutex);
    if (!claimed.insert(key).second) return false;
    // Also recorded without its textures, for the test that a load makes before any helper starts.
    claimed.insert(FormKey(form, StateWithoutTextures(form)));
    return true;
  }

  void Help() {
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) return;
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
      Bench bench;
      for (size_t i = next++; i < forms.size(); i = next++) {
        // One that fails here fails again where it is drawn, and is reported there.
        try {
          if (Claim(forms[i], bench.StateOf(forms[i]))) bench.Draw(forms[i]);
        } catch (...) {
        }
      }
    }
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglReleaseThread();
  }
};

ProgramWarmUp::ProgramWarmUp(std::vector<DrawForm> forms) {
  if (forms.empty() || !Gpu().software) return;
  // A load whose programs and states all have been drawn before starts no helper: it would at most find
  // another form of a texture, and opening a display and its contexts for each load costs memory too.
  const DrawnBefore& before = DrawnBefore::Instance();
  if (std::ranges::all_of(forms, [&](const DrawForm& form) {
        return before.Contains(FormKey(form, StateWithoutTextures(form)));
      })) {
    return;
  }
  _work = std::make_unique<Work>();
  _work->display = OpenSoftwareDisplay();
  if (_work->display == EGL_NO_DISPLAY) {
    _work.reset();
    return;
  }
  _work->forms = std::move(forms);
  const unsigned helpers = std::min({kMostHelpers, std::max(1u, std::thread::hardware_concurrency() / 2),
                                     static_cast<unsigned>(_work->forms.size())});
  for (unsigned i = 0; i < helpers; ++i) _work->helpers.emplace_back([work = _work.get()] { work->Help(); });
}

ProgramWarmUp::~ProgramWarmUp() { Finish(); }

void ProgramWarmUp::Finish() {
  if (!_work) return;
  _work->helpers.clear();
  eglTerminate(_work->display);
  DrawnBefore::Instance().Add(_work->claimed);
  _work.reset();
}

}  // namespace Hometide
