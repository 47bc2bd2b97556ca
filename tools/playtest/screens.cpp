/*
 * Opens each listed screen whose name starts with the prefix, in a `Run` of its own, and adds its
 * picture to one album. The errors logged along the way are counted across all the runs, printed
 * as JSON and returned.
 */
#include "app/content.h"
#include "engine/core/time.h"
#include "tools/playtest/album.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/run.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide::Playtest {
namespace {

void Photograph(const ScreenEntry& screen, Album& album, Options options) {
  // Clears this call's copy only, so a later screen can still get the named folder. Without a
  // folder, `Run` uses a fresh one.
  if (!screen.showsSavedData) options.data.clear();
  Run run(options);
  Content content = screen.withGame ? GameContent() : Content{.scenes = {{"Empty"}}};
  content.scenes.front().build = [] {};
  App().Start(screen.content ? screen.content() : content);
  run.Step();

  // The game's own screens expect callbacks to run at once; a bare scene is built whole.
  screen.withGame || screen.content ? Guarded(screen.open) : BuildWhole(screen.open);
  for (const float end = Time::RealNow() + screen.seconds; Time::RealNow() < end;) run.Step();
  // The picture is taken inside the draw callback of one more step, after the waiting is over.
  run.Step([&] { album.Take(screen.name); });
  if (screen.close) Guarded(screen.close);
}

}  // namespace

int Screens(const std::filesystem::path& folder, const std::string& prefix, const Options& options) {
  const ErrorCounter errors;
  Album album(folder);
  int count = 0;
  for (const ScreenEntry& screen : ScreenList::All()) {
    if (!screen.name.starts_with(prefix)) continue;
    Photograph(screen, album, options);
    ++count;
  }
  fmt::print("{{\"screens\": {}, \"errors\": {}}}\n", count, errors.Count());
  return errors.Count();
}

}  // namespace Hometide::Playtest
