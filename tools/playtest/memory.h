#pragma once

namespace Hometide::Playtest {

/// The most memory that the process has held, in megabytes.
int PeakMegabytes();
/// Gives free memory back and starts measuring the peak anew.
void ResetPeakMemory();

}  // namespace Hometide::Playtest
