#pragma once

#include <array>
#include <bit>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/tween/curve.h"

namespace Hometide {

/// What a clip does when it reaches its end.
enum class Wrap { Once, Loop, PingPong };

/// A key of a position, rotation or scale track: `{0.5f, {0, 90, 0}}`, or `{0.5f, 1.1f}` for all three axes.
struct VectorKey {
  VectorKey(float time, Vec3 value) : time(time), value(value) {}

  VectorKey(float time, float value) : time(time), value(value) {}

  float time;  // s
  Vec3 value;
};

/// A key of a track that switches an object on and off.
struct ActiveKey {
  float time;  // s
  bool active;
};

/// A number that clips can drive on an object, such as an alpha or a blend shape's weight.
struct FloatProperty {
  /// Tracks on one object blend with each other when their properties have the same name.
  std::string name;
  std::function<void(Object&, float)> set;
  /// Reads the rest value. Without it the number stays as it is when its clip stops, and does not fade.
  std::function<float(Object&)> get = nullptr;
};

/// The property that is a public field of a component: `FieldOf(&CanvasGroup::alpha)`.
template <class T>
FloatProperty FieldOf(float T::* field) {
  const auto fieldOn = [field](Object& object) -> float& { return object.Require<T>().*field; };
  return {typeid(T).name() + std::to_string(std::bit_cast<std::ptrdiff_t>(field)),
          [fieldOn](Object& object, float value) { fieldOn(object) = value; }, fieldOn};
}

/// Keyframed motion, written in code and played by a `ClipPlayer` or an `Animator`:
///
///     Clip("Show", 0.5f).Scale("Panel/Title", {{0, 0}, {0.3f, 1.1f}, {0.5f, 1}}).Event(0.4f, "Shown")
///
/// A track names its object by a path below the player's object, by the name of any descendant (a bone), or
/// by "" for that object itself. Values are local to the object's parent and key times are seconds.
class Clip {
public:
  using VectorKeys = std::vector<VectorKey>;

  enum class Property { Position, Rotation, Scale, Active, Float };

  struct Track {
    std::string path;
    Property property = Property::Float;
    bool fromRest = false;
    std::array<Curve, 3> curves;  // x, y and z; a single number uses the first
    FloatProperty number;
  };

  struct TimedEvent {
    float time;  // s
    std::string name;
  };

  Clip(std::string name, float seconds, Wrap wrap = Wrap::Once);

  Clip& Loop();
  /// Sets how the tracks added after this call move between their keys; they are smooth to begin with. A
  /// steady spin wants `Linear`.
  Clip& Interpolate(Interpolation interpolation);

  Clip& Position(std::string path, const VectorKeys& keys);
  /// Euler angles, each followed separately, so that keys may be whole turns apart.
  Clip& Rotation(std::string path, const VectorKeys& keys);
  Clip& Scale(std::string path, const VectorKeys& keys);

  // These three go from the object's rest pose, the one it had before any clip moved it, so that one clip
  // suits objects of any place and size.
  /// Offsets from the rest position.
  Clip& MoveBy(std::string path, const VectorKeys& keys);
  /// Euler angles about the object's own axes at rest.
  Clip& RotateBy(std::string path, const VectorKeys& keys);
  /// Factors on the rest scale.
  Clip& ScaleBy(std::string path, const VectorKeys& keys);

  Clip& Active(std::string path, const std::vector<ActiveKey>& keys);
  Clip& Float(std::string path, FloatProperty property, const std::vector<Curve::Key>& keys);

  template <class T>
  Clip& Float(std::string path, float T::* field, const std::vector<Curve::Key>& keys) {
    return Float(std::move(path), FieldOf(field), keys);
  }

  /// The player raises the event whenever it plays past this time.
  Clip& Event(float time, std::string name);

  const std::string& Name() const { return _name; }

  float Length() const { return _length; }

  Wrap WrapMode() const { return _wrap; }

  const std::vector<Track>& Tracks() const { return _tracks; }

  /// In order of time.
  const std::vector<TimedEvent>& Events() const { return _events; }

private:
  Clip& AddVectorTrack(std::string path, Property property, bool fromRest, const VectorKeys& keys);
  Clip& AddTrack(Track track);

  std::string _name;
  float _length;
  Wrap _wrap;
  Interpolation _interpolation = Interpolation::Smooth;
  std::vector<Track> _tracks;
  std::vector<TimedEvent> _events;
};

}  // namespace Hometide
