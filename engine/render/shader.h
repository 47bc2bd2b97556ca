#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader_properties.h"

namespace Hometide {

/// A linked OpenGL program from `assets/shaders/`. Sources have no `#version` or precision lines and may
/// `#include "file"`. Programs are cached until `ReleaseUnused`; one that does not build is a `FatalError`.
class Shader {
public:
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  Shader(Shader&& other) noexcept;
  Shader& operator=(Shader&&) = delete;
  ~Shader();

  /// `NAME.frag` with `NAME.vert`, or with `toy.vert` if there is none.
  static Shader& Get(const std::string& name, const std::vector<std::string>& defines = {});
  /// `NAME.comp`.
  static Shader& GetCompute(const std::string& name, const std::vector<std::string>& defines);
  /// The program that `Get` gives, built anew in the context that is current and kept by nobody. For a
  /// helper thread with a context of its own.
  static Shader Build(const std::string& name, const std::vector<std::string>& defines);

  void Use() const;
  /// -1 for a uniform that the program does not use.
  int Location(std::string_view name) const;

  // These act on the program in use.
  void Set(std::string_view name, int value) const;
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, Vec2 value) const;
  void Set(std::string_view name, Vec4 value) const;
  void Set(std::string_view name, const Mat4& value) const;
  /// Gives every uniform, sampler and storage block its value from `properties`.
  void Apply(const ShaderProperties& properties) const;
  /// The samplers that `Apply` binds, in the order of the texture units that it gives them.
  std::vector<std::string> Samplers() const;

  /// Deletes the programs that nobody has used since the last call, with the driver's compiled code for
  /// them, and returns how many went. A reference from `Get` lasts until then.
  static int ReleaseUnused();
  /// How many programs there are.
  static int Count();

  /// The texture unit of the light's shadow map; the units below it are the material's.
  static constexpr int kShadowUnit = 7;

private:
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
    int count;
  };

  struct StorageBlock {
    std::string name;
    int binding;
  };

  explicit Shader(unsigned program);

  unsigned _program;
  mutable bool _used = true;
  std::vector<Uniform> _uniforms;
  std::vector<StorageBlock> _storageBlocks;
};

}  // namespace Hometide
