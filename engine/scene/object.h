#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Hometide {

/// A thing in the scene: a name, a place in the hierarchy, a transform, and components. The scene owns it;
/// keep a `Handle<Object>` to it. Setters return the object, so that they chain.
class Object final : public Tracked {
public:
  std::string name;
  std::string tag;
  int layer = kDefaultLayer;

  Object& SetTag(std::string_view newTag);
  Object& SetLayer(std::string_view layerName);
  Object& SetLayerRecursively(int newLayer);

  // Life

  bool IsActive() const { return _active; }

  bool IsActiveInHierarchy() const { return _activeInHierarchy; }

  Object& SetActive(bool active);
  /// Destroys the object and all below it at the end of the frame, or of a later one in game time.
  void Destroy(float delay = 0);
  /// Lets a top-level object, with all below it, outlive its scene. `false` gives it to the current scene.
  Object& KeepAcrossScenes(bool keep = true);

  bool IsKept() const { return _kept; }

  // Components. `T` may also be an interface that components implement.

  /// While a scene or a template is being built the component's callbacks wait for the end of that;
  /// otherwise they run before `Add` returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component));
    return added;
  }

  /// The first `T` on this object, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get()); match && component->IsAlive()) return match;
    }
    return nullptr;
  }

  /// Like `Get`, but throws when there is none.
  template <class T>
  T& Require() const {
    T* match = Get<T>();
    if (!match) ThrowMissing(TypeName(typeid(T)));
    return *match;
  }

  template <class T>
  T& GetOrAdd() {
    T* match = Get<T>();
    return match ? *match : Add<T>();
  }

  /// The nearest `T` on this object or above it, or null.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !_parent ? match : _parent->GetInParents<T>();
  }

  /// The first `T` on this object or below it, depth first, or null.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    T* match = Get<T>();
    for (size_t i = 0; !match && i < _children.size(); ++i) {
      if (includeInactive || _children[i]->_active) match = _children[i]->GetInChildren<T>(includeInactive);
    }
    return match;
  }

  /// Every `T` on this object or below it, depth first.
  template <class T>
  std::vector<Handle<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Handle<T>> matches;
    Collect(matches, includeInactive);
    return matches;
  }

  /// Calls `callback` with each running `T` on this object, guarded. Returns whether there was one.
  template <class T, class Callback>
  bool Send(Callback&& callback) const {
    bool sent = false;
    for (size_t i = 0; i < _components.size(); ++i) {
      T* receiver = _components[i]->IsRunning() ? dynamic_cast<T*>(_components[i].get()) : nullptr;
      if (receiver) Guarded([&] { callback(*receiver); });
      sent |= receiver != nullptr;
    }
    return sent;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // Hierarchy

  /// A new, empty child on the same layer.
  Object& AddChild(std::string childName, Vec3 localPosition = kZero, Vec3 localEuler = kZero);

  Object* Parent() const { return _parent; }

  Object& Root();
  /// Null makes it a top-level object.
  Object& SetParent(Object* parent, bool keepWorldPose = true);

  /// Copy the list before a loop that re-parents or adds children.
  const std::vector<Object*>& Children() const { return _children; }

  int ChildCount() const { return static_cast<int>(_children.size()); }

  Object& Child(int index) const { return *_children.at(index); }

  /// The child at a path such as "Panel/Title", or null. The empty path is this object.
  Object* Find(std::string_view path);
  /// The first object of that name at any depth below, or null.
  Object* FindDeep(std::string_view descendantName) const;
  /// Whether it is `ancestor` or lies below it.
  bool IsWithin(const Object& ancestor) const;
  int SiblingIndex() const;
  /// Clamped; a negative index counts from the end.
  Object& SetSiblingIndex(int index);

  // Transform, relative to the parent

  Vec3 LocalPosition() const { return _localPosition; }

  Quat LocalRotation() const { return _localRotation; }

  Vec3 LocalEuler() const { return ToEuler(_localRotation); }

  Vec3 LocalScale() const { return _localScale; }

  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);

  Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }

  Object& SetLocalScale(Vec3 scale);

  Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  // Transform, in the world

  Vec3 Position() const { return LocalToWorld()[3]; }

  Quat Rotation() const;

  Vec3 EulerAngles() const { return ToEuler(Rotation()); }

  /// Exact unless a parent is stretched along a slanted axis.
  Vec3 WorldScale() const;

  Vec3 Right() const { return Rotation() * kRight; }

  Vec3 Up() const { return Rotation() * kUp; }

  Vec3 Forward() const { return Rotation() * kForward; }

  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);

  Object& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }

  Object& SetPose(Vec3 position, Quat rotation) { return SetPosition(position).SetRotation(rotation); }

  Object& Translate(Vec3 worldOffset) { return SetPosition(Position() + worldOffset); }

  Object& RotateLocal(Vec3 degrees) { return SetLocalRotation(_localRotation * Euler(degrees)); }

  Object& RotateAround(Vec3 point, Vec3 axis, float degrees);

  Object& LookAt(Vec3 point, Vec3 up = kUp) { return SetRotation(LookRotation(point - Position(), up)); }

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;

  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }

  Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal() * Vec4(world, 1); }

  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

  /// Changes whenever the world transform may have: systems compare it to see what has moved.
  uint32_t TransformVersion() const;

private:
  friend class World;

  explicit Object(std::string objectName) : name(std::move(objectName)) {}

  template <class T>
  void Collect(std::vector<Handle<T>>& matches, bool includeInactive) const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get()); match && component->IsAlive())
        matches.push_back(match);
    }
    for (const Object* child : _children) {
      if (includeInactive || child->_active) child->Collect(matches, includeInactive);
    }
  }

  void Adopt(std::unique_ptr<Component> component);
  [[noreturn]] void ThrowMissing(const std::string& what) const;
  std::vector<Object*>& Siblings() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void MarkMoved();

  Object* _parent = nullptr;
  std::vector<Object*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _active = true;
  bool _activeInHierarchy = true;
  bool _kept = false;

  Vec3 _localPosition = kZero;
  Quat _localRotation = kNoRotation;
  Vec3 _localScale = kOne;
  mutable Mat4 _localToWorld{1};
  mutable Quat _rotation = kNoRotation;
  mutable uint32_t _transformVersion = 0;
  mutable bool _moved = true;
};

/// A new, empty top-level object in the current scene.
Object& NewObject(std::string name, Vec3 position = kZero, Vec3 euler = kZero);

/// Runs `build` whole, and only then the creation callbacks of what it added, in building order.
void BuildWhole(const std::function<void()>& build);

/// Fills in an object that it is given: its name, components and children.
using ObjectTemplate = std::function<void(Object&)>;

Object& Instantiate(const ObjectTemplate& objectTemplate, Object* parent = nullptr);
/// Places the object in the world before any of its callbacks run.
Object& Instantiate(const ObjectTemplate& objectTemplate, Vec3 position, Quat rotation,
                    Object* parent = nullptr);

}  // namespace Hometide
