#pragma once

#include <list>
#include <string>
#include <vector>

#include "kit/analytics/event_base.h"

namespace Hometide::Wexa {

/// The stored copy of every event that the tracker has not received yet.
class OfflineBuffer {
public:
  /// Takes up what an earlier run left, and returns it. A buffer that cannot be read stays stored until the
  /// next change replaces it.
  std::vector<EventBase> Load();

  /// The event is on disk when this returns.
  void Add(const EventBase& event);

  /// Takes effect on disk with the next `Save`: at worst, an event is sent a second time under the same id.
  void Remove(const std::vector<std::string>& ids);

  /// Does nothing when nothing has changed.
  void Save();

private:
  struct Entry {
    std::string id;
    std::string json;
  };

  std::list<Entry> _entries;
  bool _changed = false;
};

}  // namespace Hometide::Wexa
