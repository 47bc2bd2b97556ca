#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace Hometide {

/// An ordered list of callbacks. It may change, or be destroyed, while it runs: handlers added meanwhile
/// wait for the next call and removed ones are skipped. A handler that throws does not stop the rest.
///
///     onPlaced.Add(this, &Rack::OnPlaced);   // dropped when the rack is destroyed
///     onPlaced += [](Dish& dish) { ... };    // stays until the slot is cleared
///     onPlaced(dish);
template <class... Args>
class Slot {
public:
  using Handler = std::function<void(Args...)>;

  void operator+=(Handler handler) { Append({std::move(handler)}); }

  /// Replaces the whole list.
  Slot& operator=(Handler handler) {
    Clear();
    *this += std::move(handler);
    return *this;
  }

  /// Appends a function, or a method of `owner`, for as long as `owner` lives.
  template <class Owner, class Callback>
  void Add(Owner* owner, Callback callback) {
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      Append({[owner, callback](Args... args) { (owner->*callback)(args...); }, owner, true});
    } else {
      Append({std::move(callback), owner, true});
    }
  }

  /// Like `Add`, but replaces the whole list.
  template <class Owner, class Callback>
  void Set(Owner* owner, Callback callback) {
    Clear();
    Add(owner, std::move(callback));
  }

  void Remove(const Tracked* owner) {
    for (const auto& entry : _entries) entry->removed |= entry->owned && entry->owner == owner;
  }

  void Clear() {
    for (const auto& entry : _entries) entry->removed = true;
    _entries.clear();
  }

  /// Whether a call would reach anyone.
  explicit operator bool() const {
    for (const auto& entry : _entries) {
      if (entry->IsLive()) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    const auto entries = _entries;
    for (const auto& entry : entries) {
      if (entry->IsLive()) Guarded([&] { entry->handler(args...); });
    }
  }

private:
  struct Entry {
    Handler handler;
    Handle<const Tracked> owner;
    bool owned = false;
    bool removed = false;

    bool IsLive() const { return !removed && (!owned || owner); }
  };

  void Append(Entry entry) {
    std::erase_if(_entries, [](const auto& old) { return !old->IsLive(); });
    if (entry.handler) _entries.push_back(std::make_shared<Entry>(std::move(entry)));
  }

  std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace Hometide
