#include "screens/optin/extras.h"

namespace Hometide {
namespace {

// Each list is in the order of its enumeration.
constexpr std::string_view kExtraKeys[] = {"full_subliminal_colors",
                                           "full_subliminal_colors_no_transparency",
                                           "background_subliminal",
                                           "background_subliminal_full",
                                           "arrows_left_right",
                                           "emoji",
                                           "small_subliminal_colors",
                                           "highlighted_yes",
                                           "x_button",
                                           "more_info_transition",
                                           "stylized",
                                           "hand_gif",
                                           "disabled_no",
                                           "play_icon_next_to_yes",
                                           "multiple",
                                           "question_multiple",
                                           "question_multiple_single_button",
                                           "confetti_particle",
                                           "happy_face_particle",
                                           "sad_face_particle",
                                           "happy_thumbsup_face",
                                           "reversed_options",
                                           "aggressive_optin",
                                           "diamond_icon",
                                           "progress_amount",
                                           "kill_progress",
                                           "youtube_icon",
                                           "tap_count",
                                           "endless_multiple",
                                           "multiple_switch",
                                           "warning_icon",
                                           "games_icon",
                                           "vertical_native_buttons"};
constexpr std::string_view kOccurenceKeys[] = {"every_time", "once", "every_level_until_5",
                                               "every_level_until_3", "even_no"};
constexpr std::string_view kOccurenceNames[] = {"EveryTime", "Once", "EveryLevel5", "EveryLevel3", "EvenNo"};

static_assert(std::size(kExtraKeys) == static_cast<size_t>(Extras::VerticalNativeButtons) + 1);

template <class Enum>
std::optional<Enum> Parse(std::span<const std::string_view> keys, std::string_view key) {
  const auto found = std::ranges::find(keys, key);
  return found == keys.end() ? std::nullopt : std::optional(static_cast<Enum>(found - keys.begin()));
}

}  // namespace

std::optional<Extras> ParseExtra(std::string_view key) { return Parse<Extras>(kExtraKeys, key); }

std::optional<Occurence> ParseOccurence(std::string_view key) {
  return Parse<Occurence>(kOccurenceKeys, key);
}

std::string_view NameOf(Occurence occurence) { return kOccurenceNames[static_cast<int>(occurence)]; }

}  // namespace Hometide
