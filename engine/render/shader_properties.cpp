/*
 * Keeps values by name in a list searched from the front, and keywords in a sorted list. Value
 * setters end in the private `Set`, which replaces whatever a name held, even of another type, so
 * a name has a single entry. Typed getters look the name up again and fall back to a default if it
 * is missing or holds a type they cannot read.
 */
#include "engine/render/shader_properties.h"

#include <algorithm>

namespace Hometide {

void ShaderProperties::Set(std::string_view name, Value value) {
  for (auto& [key, stored] : _values) {
    if (key != name) continue;
    stored = std::move(value);
    return;
  }
  _values.emplace_back(name, std::move(value));
}

// The pointer leads into `_values`, so setting a new name may move the list and leave it dangling.
const ShaderProperties::Value* ShaderProperties::Find(std::string_view name) const {
  for (const auto& [key, stored] : _values) {
    if (key == name) return &stored;
  }
  return nullptr;
}

template <class T>
T ShaderProperties::Get(std::string_view name, T fallback) const {
  // `std::get_if` gives null for a null pointer too, so a missing name and a value of another type
  // both end in the fallback.
  const T* value = std::get_if<T>(Find(name));
  return value ? *value : fallback;
}

void ShaderProperties::SetInt(std::string_view name, int value) { Set(name, value); }

void ShaderProperties::SetFloat(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }

void ShaderProperties::SetVector(std::string_view name, Vec2 value) { Set(name, Vec4(value, 0, 0)); }

void ShaderProperties::SetVector(std::string_view name, Vec3 value) { Set(name, Vec4(value, 0)); }

void ShaderProperties::SetVector(std::string_view name, Vec4 value) { Set(name, value); }

void ShaderProperties::SetVectorArray(std::string_view name, std::vector<Vec4> values) {
  Set(name, std::move(values));
}

void ShaderProperties::SetColor(std::string_view name, Color value) { Set(name, value.ToVec4()); }

void ShaderProperties::SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }

void ShaderProperties::SetTexture(std::string_view name, TextureRef texture) {
  // The null test must come before the move, which empties `texture`. A null texture turns the
  // keyword off but is still stored.
  SetKeyword("HAS" + std::string(name), texture != nullptr);
  Set(name, std::move(texture));
}

void ShaderProperties::SetBuffer(std::string_view name, ComputeBufferRef buffer) {
  Set(name, std::move(buffer));
}

// Whole and real numbers stand in for each other, so that a uniform gets its value by either setter.
int ShaderProperties::GetInt(std::string_view name) const {
  // After `SetFloat` with 2.7 the inner `Get` finds the vector and this gives 2; after `SetInt`
  // the outer one finds the int itself.
  return Get(name, static_cast<int>(Get(name, Vec4(0)).x));
}

float ShaderProperties::GetFloat(std::string_view name) const { return GetVector(name).x; }

Vec4 ShaderProperties::GetVector(std::string_view name) const {
  const Value* value = Find(name);
  if (const Vec4* vector = std::get_if<Vec4>(value)) return *vector;
  // An int 3 reads as (3, 0, 0, 0).
  const int* whole = std::get_if<int>(value);
  return {whole ? *whole : 0, 0, 0, 0};
}

Color ShaderProperties::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

// A matrix that is not set reads as the identity.
Mat4 ShaderProperties::GetMatrix(std::string_view name) const { return Get(name, Mat4(1)); }

TextureRef ShaderProperties::GetTexture(std::string_view name) const { return Get(name, TextureRef()); }

ComputeBufferRef ShaderProperties::GetBuffer(std::string_view name) const {
  return Get(name, ComputeBufferRef());
}

void ShaderProperties::SetKeyword(std::string_view keyword, bool on) {
  // Past this line a keyword to add is absent and one to remove is present, so no duplicate gets
  // in and `erase` hits the right entry.
  if (on == HasKeyword(keyword)) return;
  const auto place = std::ranges::lower_bound(_keywords, keyword);
  if (on) {
    _keywords.emplace(place, keyword);
  } else {
    _keywords.erase(place);
  }
}

bool ShaderProperties::HasKeyword(std::string_view keyword) const {
  return std::ranges::binary_search(_keywords, keyword);
}

}  // namespace Hometide
