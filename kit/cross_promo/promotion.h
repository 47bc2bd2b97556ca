#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Hometide::Wexa {

/// An advertisement for another of the publisher's games.
struct GetCrossPromotionResponse {
  std::string AndroidBundleId;
  std::string ButtonText;
  std::string Text;
  std::string Url;  ///< Of the video.
  std::string GameId;
  std::string GameName;
  std::string Creative;

  /// Throws when the text is damaged.
  static GetCrossPromotionResponse FromJson(std::string_view text);

  /// The game's id with the extension of the address. Both come from outside, so it is empty unless they make
  /// a plain file name.
  std::optional<std::string> VideoFileName() const;
};

}  // namespace Hometide::Wexa
