#pragma once

#include <string>
#include <vector>

#include "kit/analytics/event_base.h"

namespace Hometide::Wexa {

/// One element of the offline buffer: an object whose "$type" names the event's class.
std::string ToStoredJson(const EventBase& event);

/// Reads the offline buffer's array. An element that is damaged, or names no class of the catalogue, is
/// passed over with a warning. Throws when the text is not an array.
std::vector<EventBase> EventsFromStoredJson(std::string_view text);

/// For the log: without the class, and with the push token masked.
std::string ToLoggedJson(EventBase event);

}  // namespace Hometide::Wexa
