#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/render/gl_object.h"
#include "engine/render/shader_properties.h"

namespace Hometide {

/// An array of records on the GPU, which kernels and materials see as a std430 storage block.
/// It starts as zeros. Going past its end throws `std::out_of_range`.
class ComputeBuffer {
public:
  static ComputeBufferRef Create(size_t count, size_t stride);

  template <class T>
  static ComputeBufferRef Create(const std::vector<T>& records) {
    ComputeBufferRef buffer = Create(records.size(), sizeof(T));
    buffer->SetData(records);
    return buffer;
  }

  ComputeBuffer(size_t count, size_t stride) : _count(count), _stride(stride) {}

  size_t Count() const { return _count; }

  size_t Stride() const { return _stride; }

  template <class T>
  void SetData(const std::vector<T>& records, size_t firstRecord = 0) {
    static_assert(std::is_trivially_copyable_v<T>);
    Write(std::as_bytes(std::span(records)), firstRecord * _stride);
  }

  /// Waits for the kernels that write it.
  template <class T>
  std::vector<T> GetData() {
    static_assert(std::is_trivially_copyable_v<T>);
    std::vector<T> records(_count * _stride / sizeof(T));
    Read(std::as_writable_bytes(std::span(records)), 0);
    return records;
  }

  void Write(std::span<const std::byte> bytes, size_t byteOffset);
  void Read(std::span<std::byte> bytes, size_t byteOffset);
  void Bind(int binding);
  /// The OpenGL name of the buffer, which a draw may also read as vertices.
  unsigned Name();

private:
  void BindRange(size_t byteOffset, size_t size);

  size_t _count;
  size_t _stride;
  GlObject _buffer{GlObject::Kind::Buffer};
};

/// The kernels of `assets/shaders/NAME.comp`, which share their properties. The file is compiled once for
/// each kernel, with KERNEL_Name defined: wrap each `main` and its group size in `#ifdef KERNEL_Name`.
class ComputeShader : public ShaderProperties {
public:
  explicit ComputeShader(std::string name) : _name(std::move(name)) {}

  /// Runs work groups. Later kernels, draws and reads see what they wrote.
  void Dispatch(std::string_view kernel, int groupsX, int groupsY = 1, int groupsZ = 1) const;

private:
  std::string _name;
};

}  // namespace Hometide
