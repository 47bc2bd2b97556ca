/*
 * Packs the time and a per-millisecond counter into one integer.
 */
#include "kit/foundation/snowflake.h"

#include "engine/core/time.h"

namespace Hometide::Wexa {
namespace {

constexpr int64_t kEpochUnixMs = 1'420'070'400'000;
constexpr int kGeneratorBits = 10;
constexpr int kSequenceBits = 12;

}  // namespace

int64_t Snowflake::Generate() {
  const int64_t time = std::max<int64_t>(Time::UnixMs() - kEpochUnixMs, 0);
  // The exchange yields the previous call's time, so the counter restarts at 0 in a new
  // millisecond.
  _sequence = time == std::exchange(_lastTime, time) ? _sequence + 1 : 0;
  if (_sequence >> kSequenceBits != 0) throw std::overflow_error("Too many ids in one millisecond");
  // Time 1 with sequence 3 gives (1 << 22) | 3 = 4194307.
  return time << (kGeneratorBits + kSequenceBits) | _sequence;
}

}  // namespace Hometide::Wexa
