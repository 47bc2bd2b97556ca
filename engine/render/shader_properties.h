#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Hometide {

class ComputeBuffer;
using ComputeBufferRef = std::shared_ptr<ComputeBuffer>;

/// Values for a shader's uniforms and storage blocks, by name, and the keywords that it is compiled with.
/// What is not set reads as zero, or as a white texture. Colours arrive as sRGB.
class ShaderProperties {
public:
  using Value = std::variant<int, Vec4, Mat4, std::vector<Vec4>, TextureRef, ComputeBufferRef>;

  void SetInt(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vec2 value);
  void SetVector(std::string_view name, Vec3 value);
  void SetVector(std::string_view name, Vec4 value);
  void SetVectorArray(std::string_view name, std::vector<Vec4> values);
  void SetColor(std::string_view name, Color value);
  void SetMatrix(std::string_view name, const Mat4& value);
  /// While a texture "_Name" is set, the keyword HAS_Name is on.
  void SetTexture(std::string_view name, TextureRef texture);
  /// `name` is the name of a storage block, which must declare its own `binding`.
  void SetBuffer(std::string_view name, ComputeBufferRef buffer);

  int GetInt(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Mat4 GetMatrix(std::string_view name) const;
  TextureRef GetTexture(std::string_view name) const;
  ComputeBufferRef GetBuffer(std::string_view name) const;
  /// Null if the property is not set.
  const Value* Find(std::string_view name) const;

  /// Each keyword that is on is a `#define`; every combination in use is compiled once.
  void SetKeyword(std::string_view keyword, bool on = true);
  bool HasKeyword(std::string_view keyword) const;

  const std::vector<std::string>& Keywords() const { return _keywords; }

private:
  void Set(std::string_view name, Value value);
  template <class T>
  T Get(std::string_view name, T fallback) const;

  std::vector<std::pair<std::string, Value>> _values;
  std::vector<std::string> _keywords;  // Sorted.
};

}  // namespace Hometide
