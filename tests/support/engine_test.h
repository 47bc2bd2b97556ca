#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace Hometide {

/// A running application with an empty scene, a virtual clock and a data folder of its own. The test
/// fails if an error is logged that it did not expect.
class EngineTest : public testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60;

  EngineTest();
  ~EngineTest() override;

  /// Ends the run and begins another on the same data folder.
  void Restart();

  void EndRun() { _app.reset(); }

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  /// Returns whether the condition came to hold within the limit.
  bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30);

  /// Each of these runs the frames that it takes.
  void Press(Vec2 position, int finger = 0);
  void MoveTo(Vec2 position, float seconds = 0.2f, int finger = 0);
  void Release(int finger = 0);
  void Tap(Vec2 position);

  /// Checks that an error holding this text has been logged, and forgives all that do.
  void ExpectError(const std::string& text);
  /// How many lines of any severity have held this text.
  int LoggedCount(const std::string& text) const;

  TemporaryFolder dataFolder;
  RunConfig config{.dataFolder = dataFolder.Path()};
  /// What the next frame is given.
  InputFrame input;
  /// Set it to have frames drawn.
  std::function<void()> draw;

private:
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
  LogListener _listener;
  std::optional<Application> _app;
};

/// `EXPECT_THAT(object.Position(), IsNear(Vec3(1, 2, 3)))`
inline testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f) {
  return testing::ResultOf([expected](Vec3 actual) { return Distance(actual, expected); },
                           testing::Le(tolerance));
}

}  // namespace Hometide

namespace glm {

template <length_t N, class T, qualifier Q>
void PrintTo(const vec<N, T, Q>& vector, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ")";
}

}  // namespace glm
