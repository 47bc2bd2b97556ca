/*
 * Feeds arbitrary bytes to the readers of both kinds of save data.
 */
#include "template/save/save_data.h"

namespace {

template <class SaveData>
void ReadAs(std::string_view bytes) {
  using namespace Hometide;
  SaveData data;
  try {
    // A runtime_error is the orderly way to refuse input; other exceptions escape and stop the
    // fuzzer.
    Nrbf::Read(bytes, data.AsRecord());
  } catch (const std::runtime_error&) {
    return;
  }
  // Whatever is accepted must survive a save and a load.
  SaveData again;
  // Outside the try block, so a refusal here counts as a failure.
  Nrbf::Read(Nrbf::Write(data.AsRecord()), again.AsRecord());
  if (again != data) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAs<Hometide::ShopSaveData>(bytes);
  ReadAs<Hometide::GallerySaveData>(bytes);
  return 0;
}
