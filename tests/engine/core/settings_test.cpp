/*
 * Checks what Settings keeps between runs, with Restart standing for closing and reopening the
 * game on the same data folder. The later tests cover a killed process, a damaged database and a
 * folder that cannot be made.
 */
#include "engine/core/settings.h"

#include <csignal>

#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, ValuesKeepTheirKindAcrossRuns) {
  // The explicit length of 11 keeps the null character and what follows it.
  const std::string text("it's \0 text", 11);
  Settings::SetInt("day", 12);
  Settings::SetFloat("volume", 0.25f);
  Settings::SetString("'); DROP TABLE settings;--", text);
  Settings::SetInt("gone", 1);
  Settings::Save();
  // Deleted after the Save, so the restart itself has to store the change.
  Settings::Delete("gone");
  Restart();

  EXPECT_EQ(Settings::GetInt("day"), 12);
  EXPECT_EQ(Settings::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Settings::GetString("'); DROP TABLE settings;--"), text);
  // Asking for a number as a string yields the fallback, not "12".
  EXPECT_EQ(Settings::GetString("day", "fallback"), "fallback");
  EXPECT_FALSE(Settings::Has("gone"));
}

TEST_F(SettingsTest, AKilledProcessLeavesItsLastWholeSave) {
  // Ends the parent's run before the death test starts a child process that opens the same folder.
  EndRun();
  const auto playAndDie = [this] {
    Restart();
    Settings::SetInt("day", 3);
    Settings::Save();
    // Never saved, so 3 must survive and not 4.
    Settings::SetInt("day", 4);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
  Restart();
  EXPECT_EQ(Settings::GetInt("day"), 3);
}

TEST_F(SettingsTest, ADamagedFileIsSetAside) {
  EndRun();
  ASSERT_TRUE(WriteFile(dataFolder.Path() / "settings.db", std::string(5000, 'x')));
  Restart();
  ExpectError("damaged");
  EXPECT_EQ(ReadFile(dataFolder.Path() / "settings.db.damaged"), std::string(5000, 'x'));

  Settings::SetInt("day", 2);
  Restart();
  EXPECT_EQ(Settings::GetInt("day"), 2);
}

TEST_F(SettingsTest, PlayGoesOnFromMemoryWhenTheFolderCannotBeWritten) {
  ASSERT_TRUE(WriteFile(dataFolder.Path() / "file", ""));
  // A folder cannot be created beneath a plain file, which makes every write fail.
  config.dataFolder = dataFolder.Path() / "file" / "folder";
  Restart();
  Settings::SetInt("day", 2);
  Settings::Save();
  EXPECT_EQ(Settings::GetInt("day"), 2);
  EXPECT_EQ(LoggedCount("Cannot write"), 1);
  ExpectError("Cannot write");
}

}  // namespace
}  // namespace Hometide
