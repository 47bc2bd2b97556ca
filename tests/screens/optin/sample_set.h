#pragma once

#include <google/protobuf/text_format.h>

#include "gameconfig/config/v3/resources/optin.pb.h"
#include "screens/optin/optin_plan.h"

namespace Hometide {

inline constexpr const char* kSampleTest = "sample";
inline constexpr const char* kTwoButtons =
    R"(buttons { option: 1 text: "Yes, please" } buttons { option: 0 text: "No, thanks" })";

/// An extra in protobuf's text format, as is all below.
inline std::string Extra(std::string_view type, std::string_view fields = "") {
  return fmt::format(R"(extras {{ type: "{}" {} }} )", type, fields);
}

/// The members of an opt-in set with one test, and texts of the ids 0, which is the test's own, to 3.
inline std::string SampleSet(int popupType, const std::string& data,
                             std::string_view occurence = "every_time") {
  return fmt::format(R"(
      configs {{ identifier: "{}" occurence: "{}" popup_type: {} data {{ {} }} }}
      texts {{ id: 0 title: "Keep $GAME_NAME free" native_desc: "Native"
               desc: "Allow tracking on the next screen, and the ads that you see will suit you better." }}
      texts {{ id: 1 title: "First" desc: "You will see just as many ads, but they will not be chosen for you." }}
      texts {{ id: 2 title: "Second" desc: "Ads pay for new levels every month." }}
      texts {{ id: 3 title: "Do you like flowers?" desc: "$ICON_VIOLET" }})",
                     kSampleTest, occurence, popupType, data);
}

inline std::shared_ptr<OptinSet> ParseSet(const std::string& members) {
  const auto set = std::make_shared<OptinSet>();
  if (!google::protobuf::TextFormat::ParseFromString(members, set.get()))
    throw std::invalid_argument(members);
  return set;
}

}  // namespace Hometide
