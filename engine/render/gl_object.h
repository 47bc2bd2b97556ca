#pragma once

namespace Hometide {

/// Owns one OpenGL name. It is made at first use and may be dropped on any thread, even as the process
/// exits: the deletion is queued for the next time the main thread uses the context.
class GlObject {
public:
  enum class Kind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer };

  explicit GlObject(Kind kind) : _kind(kind) {}

  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  ~GlObject() { Reset(); }

  /// The name, generated if there is none yet.
  unsigned Id();
  void Reset();

  bool Exists() const { return _id != 0; }

  /// Deletes what has been dropped since the last call.
  static void DeleteDropped();

private:
  Kind _kind;
  unsigned _id = 0;
};

}  // namespace Hometide
