/*
 * Keeps events in memory as ready JSON and mirrors them in the settings as one array, so that they
 * survive a restart. Load fills the entries from the storage and hands the events back. Add saves
 * at once, while Remove only marks a change, which the next Save writes.
 */
#include "kit/tracker/offline_buffer.h"

#include "kit/foundation/constants.h"
#include "kit/foundation/log.h"
#include "kit/foundation/settings_storage.h"
#include "kit/tracker/event_json.h"

namespace Hometide::Wexa {

std::vector<EventBase> OfflineBuffer::Load() {
  if (!SettingsStorage::HasKey(Constants::EventDatagRPC)) return {};
  try {
    std::vector<EventBase> events =
        EventsFromStoredJson(SettingsStorage::GetString(Constants::EventDatagRPC));
    // Entries are appended to those already held, so Load belongs before the first Add and should
    // run once.
    for (const EventBase& event : events) _entries.push_back({event.Id, ToStoredJson(event)});
    Log::Info("LoadOfflineBuffer", "Loaded {} in failed requests from offline buffer", events.size());
    return events;
  } catch (const std::exception& error) {
    Log::Warn("LoadOfflineBuffer", "The offline buffer cannot be read: {}", error.what());
    return {};
  }
}

void OfflineBuffer::Add(const EventBase& event) {
  _entries.push_back({event.Id, ToStoredJson(event)});
  _changed = true;
  Save();
}

void OfflineBuffer::Remove(const std::vector<std::string>& ids) {
  const std::set<std::string_view> gone(ids.begin(), ids.end());
  _changed |= _entries.remove_if([&](const Entry& entry) { return gone.contains(entry.id); }) > 0;
}

void OfflineBuffer::Save() {
  // Reading the mark also clears it; without a change nothing is written.
  if (!std::exchange(_changed, false)) return;
  if (_entries.empty()) {
    SettingsStorage::Delete(Constants::EventDatagRPC);
    return;
  }
  std::string array;
  // Entries a and b give "[a,b": the bracket goes before the first, a comma before each later one,
  // and the closing bracket is added below.
  for (const Entry& entry : _entries) array.append(array.empty() ? "[" : ",").append(entry.json);
  SettingsStorage::SetString(Constants::EventDatagRPC, std::move(array) + "]");
}

}  // namespace Hometide::Wexa
