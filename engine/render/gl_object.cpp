/*
 * Makes names on demand and separates their release from their deletion. `Reset` only puts a name
 * on a shared, locked list, which needs no context; `DeleteDropped` empties the list and must run
 * where the context is current.
 */
#include "engine/render/gl_object.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/render/gl.h"

namespace Hometide {
namespace {

struct Dropped {
  std::mutex mutex;
  std::vector<std::pair<GlObject::Kind, GLuint>> names;
};

/// Never destroyed, so that statics may drop their names in any order at exit.
Dropped& DroppedNames() {
  static auto* dropped = new Dropped;
  return *dropped;
}

}  // namespace

unsigned GlObject::Id() {
  if (_id != 0) return _id;
  Gl::Require();
  // Empties the queue here as well, so that it does not keep growing while objects are made but no
  // frame is drawn.
  DeleteDropped();
  switch (_kind) {
    case Kind::Buffer: glGenBuffers(1, &_id); break;
    case Kind::Texture: glGenTextures(1, &_id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
  }
  return _id;
}

void GlObject::Reset() {
  if (_id == 0) return;
  Dropped& dropped = DroppedNames();
  const std::scoped_lock lock(dropped.mutex);
  // Zero lets `Id` generate a new name later and keeps the destructor from queueing this one
  // twice.
  dropped.names.emplace_back(_kind, std::exchange(_id, 0));
}

void GlObject::DeleteDropped() {
  Dropped& dropped = DroppedNames();
  const std::scoped_lock lock(dropped.mutex);
  for (const auto& [kind, id] : dropped.names) {
    switch (kind) {
      case Kind::Buffer: glDeleteBuffers(1, &id); break;
      case Kind::Texture: glDeleteTextures(1, &id); break;
      case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
      case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
      case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    }
  }
  dropped.names.clear();
}

}  // namespace Hometide
