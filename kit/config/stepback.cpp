/*
 * Translates the ad side's fill reports and format names into the kit's own types. `FromJson`
 * copies the received members under lowercase names and reads the fields from that copy, so
 * "AdType" and "adtype" end up in the same field.
 */
#include "kit/config/stepback.h"

#include "kit/foundation/json.h"
#include "kit/foundation/string_utils.h"

namespace Hometide::Wexa {

StepbackFillEvent StepbackFillEvent::FromJson(std::string_view text) {
  const Json received = ParseObject(text);
  Json object;
  // When two members differ only in case, the one visited later replaces the other.
  for (const auto& [name, value] : received.items()) object[StringUtils::ToLower(name)] = value;

  StepbackFillEvent fill;
  // The names asked for must be all lowercase, because the copy holds no others.
  ReadMember(object, "adtype", fill.AdType);
  ReadMember(object, "stepback", fill.Stepback);
  ReadMember(object, "fillindex", fill.FillIndex);
  ReadMember(object, "previousfillindex", fill.PreviousFillIndex);
  ReadMember(object, "islat", fill.IsLat);
  ReadMember(object, "network", fill.Network);
  ReadMember(object, "lineitemname", fill.LineItemName);
  ReadMember(object, "currentfloor", fill.CurrentFloor);
  ReadMember(object, "previousfloor", fill.PreviousFloor);
  ReadMember(object, "duration", fill.Duration);
  return fill;
}

AdUnitType LineItemAdType(std::string_view name) {
  // Unlike the member names above, this comparison is exact: "interstitial" in lowercase counts as
  // a banner.
  if (name == "INTERSTITIAL") return AdUnitType::Interstitial;
  return name == "REWARDED_VIDEO" ? AdUnitType::Rewarded : AdUnitType::Banner;
}

}  // namespace Hometide::Wexa
