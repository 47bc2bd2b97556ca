#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "screens/optin/extras.h"

namespace gameconfig::v3::config::resources {
class Optin;
}

namespace Hometide {

using OptinSet = ::gameconfig::v3::config::resources::Optin;

/// One test of the opt-in set with its texts, read into the form that the views use. Any list may be empty,
/// and any id may name nothing.
struct OptinPlan {
  static constexpr int64_t kYes = 1;
  static constexpr int64_t kNo = 0;

  /// Already translated.
  struct Text {
    std::string title;
    std::string desc;
    std::string nativeDesc;
  };

  struct Option {
    int64_t option = kNo;
    std::string text;
  };

  struct Extra {
    Extras type;
    std::string text;
    int64_t afterSeconds = 0;
    int64_t textId = 0;
    int64_t order = 0;  ///< Also carries the number of "tap_count" and of "progress_amount".
  };

  int64_t popupType = 0;
  std::optional<Occurence> occurence;
  int64_t textId = 0;
  std::vector<Option> buttons;
  std::vector<Extra> extras;  ///< Those of a known type.
  std::map<int64_t, Text> texts;

  /// The first test of that identifier.
  static std::optional<OptinPlan> Find(const OptinSet& set, const std::string& identifier);

  const Text* GetText(int64_t id) const;
  Text TextOrEmpty(int64_t id) const;

  /// A test whose own text is missing has no extras on.
  std::vector<Extras> GetExtras() const;

  bool HasExtra(Extras extra) const { return GetExtraData(extra) != nullptr; }

  const Extra* GetExtraData(Extras extra) const;
  /// The text ids of the extras of these types, by their order.
  std::vector<int64_t> Steps(std::initializer_list<Extras> types) const;
};

/// The translated text of the first of these buttons that stands for the option.
std::optional<std::string> ButtonText(std::span<const OptinPlan::Option> buttons, int64_t option);

/// Puts the game's name, in quotes, for each "$GAME_NAME".
std::string TranslateText(std::string text);

}  // namespace Hometide
