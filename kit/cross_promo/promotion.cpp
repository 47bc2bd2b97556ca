/*
 * Reads a promotion from JSON and derives from it the local file name for its video.
 */
#include "kit/cross_promo/promotion.h"

#include "kit/foundation/json.h"

namespace Hometide::Wexa {
namespace {

constexpr size_t kLongestFileName = 200;  // bytes

// Taking the byte as unsigned keeps UTF-8 bytes from 0x80 up from counting as negative, and so as
// control characters.
bool IsForbidden(unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; }

}  // namespace

GetCrossPromotionResponse GetCrossPromotionResponse::FromJson(std::string_view text) {
  const Json object = ParseObject(text);
  // The reader refers to `object`, which must outlive it. Absent or null members leave their
  // strings empty.
  const auto read = ReaderOf(object);
  GetCrossPromotionResponse promotion;
  read("AndroidBundleId", promotion.AndroidBundleId);
  read("ButtonText", promotion.ButtonText);
  read("Text", promotion.Text);
  read("Url", promotion.Url);
  read("GameId", promotion.GameId);
  read("GameName", promotion.GameName);
  read("Creative", promotion.Creative);
  return promotion;
}

std::optional<std::string> GetCrossPromotionResponse::VideoFileName() const {
  // Only a dot after the last slash starts an extension: with GameId "g7", "videos/clip.mp4" gives
  // "g7.mp4", while "v1.2/clip" gives "g7".
  const size_t last = Url.find_last_of("./");
  const std::string name = GameId + (last != Url.npos && Url[last] == '.' ? Url.substr(last) : "");
  const bool isPlain = !GameId.empty() && name != "." && name != ".." && name.size() <= kLongestFileName &&
                       std::ranges::none_of(name, IsForbidden);
  return isPlain ? std::optional(name) : std::nullopt;
}

}  // namespace Hometide::Wexa
