/*
 * Reads and resets the kernel's record of the process's peak resident memory through /proc.
 */
#include "tools/playtest/memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace Hometide::Playtest {

int PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  // Stays 0 if the field isn't found.
  int kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

void ResetPeakMemory() {
  // Trims first, so that freed heap pages don't count in the new peak.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace Hometide::Playtest
