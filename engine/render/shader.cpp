/*
 * Builds shader programs from asset files and sets their inputs. `Source` joins a stage's text,
 * `Link` makes the program, and the `Shader` constructor asks the driver for its uniforms and
 * storage blocks, the lists that `Apply` later walks. `Get` and `GetCompute` share one cache, from
 * which `ReleaseUnused` drops what `Use` has not marked; `Build` goes around that cache and gives
 * the caller a program of its own, as a second context needs. The setters act on the program in
 * use, so `Use` comes before them.
 */
#include "engine/render/shader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/compute.h"
#include "engine/render/gl.h"

namespace Hometide {
namespace {

// GLSL wants `#version` ahead of everything else, so the defines and files come after this, and no
// file may have a `#version` of its own.
constexpr std::string_view kPreamble = "#version 310 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kInclude = "#include \"";

/// One stage's text with its includes put in, each file once.
class Source {
public:
  Source(const std::string& file, const std::vector<std::string>& defines) : _text(kPreamble) {
    // Defined as 1, so that both `#ifdef` and `#if` work.
    for (const std::string& define : defines) _text += fmt::format("#define {} 1\n", define);
    Include(file);
  }

  // The caller owns the returned stage and hands it to `Link`. The log names files by number,
  // which is why the error lists them in order.
  GLuint Compile(GLenum stage) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = _text.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw FatalError(fmt::format("The shader {} does not compile (files from 0: {}):\n{}", _files[0],
                                 fmt::join(_files, ", "), log.data()));
  }

private:
  void Include(const std::string& file) {
    if (std::ranges::find(_files, file) != _files.end()) return;
    std::istringstream stream(ReadAsset("shaders/" + file));
    const size_t fileNumber = _files.size();
    // Listed before its lines are read, so that files which include each other end at the check
    // above instead of recursing forever.
    _files.push_back(file);
    _text += fmt::format("#line 1 {}\n", fileNumber);
    int lineNumber = 1;
    for (std::string line; std::getline(stream, line); ++lineNumber) {
      if (line.starts_with(kInclude)) {
        // Takes what is between the quotes: for `#include "light.glsl"` the last quote is at 20
        // and the prefix is 10 long, which leaves 10 characters.
        Include(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
        line = fmt::format("#line {} {}", lineNumber + 1, fileNumber);
      }
      _text += line + '\n';
    }
  }

  std::string _text;
  std::vector<std::string> _files;
};

// Takes over the stages: the caller must not use them again. Deleting an attached stage only marks
// it, and it goes once it is detached.
GLuint Link(const std::string& name, std::initializer_list<GLuint> stages) {
  const GLuint program = glCreateProgram();
  for (const GLuint stage : stages) {
    glAttachShader(program, stage);
    glDeleteShader(stage);
  }
  glLinkProgram(program);
  // Only now does the driver let go of the stages, a megabyte or so for each program.
  for (const GLuint stage : stages) glDetachShader(program, stage);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 2048> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw FatalError(fmt::format("The shader {} does not link:\n{}", name, log.data()));
}

std::unordered_map<std::string, Shader>& Programs() {
  // Never destroyed: the context may be gone by the time the process exits.
  static auto* programs = new std::unordered_map<std::string, Shader>();
  return *programs;
}

template <class Build>
Shader& Cached(std::string key, const std::vector<std::string>& defines, Build build) {
  std::unordered_map<std::string, Shader>& programs = Programs();
  // Defines count in the order given, so the same ones in another order make a second program.
  for (const std::string& define : defines) key.append(" ").append(define);
  if (const auto found = programs.find(key); found != programs.end()) return found->second;
  Gl::Require();
  // The build runs before anything is inserted, so one that throws leaves no entry and is tried
  // again next time. The map never moves its elements, so the reference holds until
  // `ReleaseUnused` erases the entry.
  return programs.emplace(key, build()).first->second;
}

int ResourceCount(GLuint program, GLenum interface) {
  GLint count = 0;
  glGetProgramInterfaceiv(program, interface, GL_ACTIVE_RESOURCES, &count);
  return count;
}

/// Without the "[0]" of an array.
std::string ResourceName(GLuint program, GLenum interface, int index) {
  std::array<char, 128> buffer{};
  glGetProgramResourceName(program, interface, index, buffer.size(), nullptr, buffer.data());
  std::string name = buffer.data();
  // An array is reported as `name[0]`; cut, it matches the plain name under which its values are
  // set.
  if (name.ends_with("[0]")) name.resize(name.size() - 3);
  return name;
}

int ResourceValue(GLuint program, GLenum interface, int index, GLenum property) {
  GLint value = 0;
  glGetProgramResourceiv(program, interface, index, 1, &property, 1, nullptr, &value);
  return value;
}

void UploadVectors(int location, int count, const ShaderProperties::Value* value) {
  const auto* given = std::get_if<std::vector<Vec4>>(value);
  std::vector<Vec4> vectors = given ? *given : std::vector<Vec4>();
  // Fills the whole array, as values last uploaded stay in the program: with 3 vectors given for 8
  // places, the other 5 become zero. Extra vectors are cut off, and a null value gives all zeros.
  vectors.resize(count, Vec4(0));
  glUniform4fv(location, count, &vectors[0].x);
}

}  // namespace

Shader& Shader::Get(const std::string& name, const std::vector<std::string>& defines) {
  return Cached(name, defines, [&] { return Build(name, defines); });
}

Shader Shader::Build(const std::string& name, const std::vector<std::string>& defines) {
  // A shader without a vertex stage of its own uses the toy one.
  const std::string vertexFile =
      std::filesystem::exists(AssetPath("shaders/" + name + ".vert")) ? name + ".vert" : "toy.vert";
  return Shader(Link(name, {Source(vertexFile, defines).Compile(GL_VERTEX_SHADER),
                            Source(name + ".frag", defines).Compile(GL_FRAGMENT_SHADER)}));
}

Shader& Shader::GetCompute(const std::string& name, const std::vector<std::string>& defines) {
  // The suffix goes into the key too, so a compute program never meets a drawing program of the
  // same name.
  const std::string file = name + ".comp";
  return Cached(file, defines,
                [&] { return Shader(Link(file, {Source(file, defines).Compile(GL_COMPUTE_SHADER)})); });
}

Shader::Shader(unsigned program) : _program(program) {
  // Only active uniforms are listed: one that the linker dropped has no entry here, even if the
  // source declares it.
  for (int i = 0; i < ResourceCount(program, GL_UNIFORM); ++i) {
    const int location = ResourceValue(program, GL_UNIFORM, i, GL_LOCATION);
    std::string name = ResourceName(program, GL_UNIFORM, i);
    // Members of blocks have no location, and the shadow map's unit is fixed in its declaration.
    if (location < 0 || name == "uShadowMap") continue;
    _uniforms.push_back({std::move(name), location,
                         static_cast<unsigned>(ResourceValue(program, GL_UNIFORM, i, GL_TYPE)),
                         ResourceValue(program, GL_UNIFORM, i, GL_ARRAY_SIZE)});
  }
  for (int i = 0; i < ResourceCount(program, GL_SHADER_STORAGE_BLOCK); ++i) {
    _storageBlocks.push_back({ResourceName(program, GL_SHADER_STORAGE_BLOCK, i),
                              ResourceValue(program, GL_SHADER_STORAGE_BLOCK, i, GL_BUFFER_BINDING)});
  }
}

// The source is left with program 0, so its destructor does not delete the program that has moved.
Shader::Shader(Shader&& other) noexcept
    : _program(std::exchange(other._program, 0)),
      _used(other._used),
      _uniforms(std::move(other._uniforms)),
      _storageBlocks(std::move(other._storageBlocks)) {}

Shader::~Shader() {
  if (_program != 0) glDeleteProgram(_program);
}

int Shader::ReleaseUnused() {
  std::unordered_map<std::string, Shader>& programs = Programs();
  const size_t before = programs.size();
  // Keeps what was used since the previous call, then clears the marks for the next round. If only
  // one of two programs was used in between, the other goes and the result is 1. References to an
  // erased program are no longer valid.
  std::erase_if(programs, [](const auto& entry) { return !entry.second._used; });
  for (auto& [key, shader] : programs) shader._used = false;
  return static_cast<int>(before - programs.size());
}

int Shader::Count() { return static_cast<int>(Programs().size()); }

void Shader::Use() const {
  _used = true;
  glUseProgram(_program);
}

// OpenGL ignores a value set at location -1, so setting a uniform that the program lacks does
// nothing.
int Shader::Location(std::string_view name) const {
  const auto uniform = std::ranges::find(_uniforms, name, &Uniform::name);
  return uniform == _uniforms.end() ? -1 : uniform->location;
}

void Shader::Set(std::string_view name, int value) const { glUniform1i(Location(name), value); }

void Shader::Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }

void Shader::Set(std::string_view name, Vec2 value) const { glUniform2fv(Location(name), 1, &value.x); }

void Shader::Set(std::string_view name, Vec4 value) const { glUniform4fv(Location(name), 1, &value.x); }

void Shader::Set(std::string_view name, const Mat4& value) const {
  // Not transposed: glm stores matrices by column, as OpenGL expects.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

std::vector<std::string> Shader::Samplers() const {
  std::vector<std::string> samplers;
  for (const Uniform& uniform : _uniforms) {
    if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_2D_SHADOW)
      samplers.push_back(uniform.name);
  }
  return samplers;
}

void Shader::Apply(const ShaderProperties& properties) const {
  // Units go to samplers in the order of `_uniforms`, the same order in which `Samplers` returns
  // them.
  int textureUnit = 0;
  for (const auto& [name, location, type, count] : _uniforms) {
    // Read as four components whatever the type; the shorter float types take the first ones.
    const Vec4 vector = properties.GetVector(name);
    switch (type) {
      case GL_FLOAT: glUniform1f(location, vector.x); break;
      case GL_FLOAT_VEC2: glUniform2fv(location, 1, &vector.x); break;
      case GL_FLOAT_VEC3: glUniform3fv(location, 1, &vector.x); break;
      case GL_FLOAT_VEC4:
        count > 1 ? UploadVectors(location, count, properties.Find(name))
                  : glUniform4fv(location, 1, &vector.x);
        break;
      case GL_BOOL:
      case GL_INT: glUniform1i(location, properties.GetInt(name)); break;
      case GL_UNSIGNED_INT: glUniform1ui(location, properties.GetInt(name)); break;
      case GL_FLOAT_MAT4: Set(name, properties.GetMatrix(name)); break;
      case GL_SAMPLER_2D:
      case GL_SAMPLER_2D_SHADOW: {
        // A sampler without a texture gets the white one, so it does not read whatever an earlier
        // draw left on that unit.
        const TextureRef texture = properties.GetTexture(name);
        (texture ? texture : Texture::White())->Bind(textureUnit);
        glUniform1i(location, textureUnit++);
        break;
      }
      default: break;
    }
  }
  for (const auto& [name, binding] : _storageBlocks) {
    if (const ComputeBufferRef buffer = properties.GetBuffer(name)) {
      buffer->Bind(binding);
    } else {
      // Unbinds what another shader may have left at this binding, which this one would otherwise
      // read or write.
      glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding, 0);
    }
  }
}

}  // namespace Hometide
