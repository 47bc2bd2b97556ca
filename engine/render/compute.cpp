/*
 * Keeps record arrays on the GPU and runs kernels over them. A buffer gets its storage at its
 * first use, not when constructed, so each access goes through `BindRange`, which checks the
 * range, allocates if need be and binds.
 */
#include "engine/render/compute.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/gl.h"
#include "engine/render/shader.h"

namespace Hometide {

ComputeBufferRef ComputeBuffer::Create(size_t count, size_t stride) {
  return std::make_shared<ComputeBuffer>(count, stride);
}

void ComputeBuffer::BindRange(size_t byteOffset, size_t size) {
  // Ten records of 16 bytes end at 160, so 32 bytes from offset 144 would reach 176 and throw.
  if (byteOffset + size > _count * _stride)
    throw std::out_of_range("Access past the end of a compute buffer.");
  if (_buffer.Exists()) {
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, _buffer.Id());
    return;
  }
  // An empty buffer still gets room for one record, as OpenGL cannot map or usefully bind storage
  // of no size.
  const std::vector<std::byte> zeros(std::max<size_t>(_count, 1) * _stride);
  Gl::Upload(GL_SHADER_STORAGE_BUFFER, _buffer, zeros, GL_DYNAMIC_COPY);
}

void ComputeBuffer::Write(std::span<const std::byte> bytes, size_t byteOffset) {
  BindRange(byteOffset, bytes.size());
  glBufferSubData(GL_SHADER_STORAGE_BUFFER, static_cast<GLintptr>(byteOffset), std::ssize(bytes),
                  bytes.data());
}

void ComputeBuffer::Read(std::span<std::byte> bytes, size_t byteOffset) {
  // Mapping a range of length zero is an OpenGL error.
  if (bytes.empty()) return;
  BindRange(byteOffset, bytes.size());
  const void* mapped = glMapBufferRange(GL_SHADER_STORAGE_BUFFER, static_cast<GLintptr>(byteOffset),
                                        std::ssize(bytes), GL_MAP_READ_BIT);
  if (!mapped) throw std::runtime_error("A compute buffer could not be read back.");
  std::memcpy(bytes.data(), mapped, bytes.size());
  glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
}

void ComputeBuffer::Bind(int binding) {
  BindRange(0, 0);
  glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding, _buffer.Id());
}

unsigned ComputeBuffer::Name() {
  BindRange(0, 0);
  return _buffer.Id();
}

void ComputeShader::Dispatch(std::string_view kernel, int groupsX, int groupsY, int groupsZ) const {
  std::vector<std::string> defines = Keywords();
  defines.push_back("KERNEL_" + std::string(kernel));
  const Shader& shader = Shader::GetCompute(_name, defines);
  shader.Use();
  shader.Apply(*this);
  glDispatchCompute(groupsX, groupsY, groupsZ);
  // The first bit covers later shader access to storage blocks, the second `glBufferSubData` and
  // mapping, as in `Write` and `Read`.
  glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT);
}

}  // namespace Hometide
