#pragma once

#include <cstdint>

#include "kit/foundation/auto_singleton.h"

namespace Hometide::Wexa {

/// Time-ordered ids: 41 bits of milliseconds since 2015, 10 bits of generator id (always 0) and a 12-bit
/// sequence. The run's clock never goes back, whatever is done to the device's.
class Snowflake : public AutoSingleton<Snowflake> {
public:
  /// Throws when asked for more than 4096 ids in one millisecond.
  int64_t Generate();

private:
  int64_t _lastTime = -1;
  int64_t _sequence = 0;
};

}  // namespace Hometide::Wexa
