/*
 * Turns the user record into JSON text and back. Both directions walk the same member lists,
 * writing through WriterOfKnown and reading through ReaderOf, so a member added to a list is saved
 * and loaded alike. The place goes into a nested "geo" object.
 */
#include "kit/analytics/user_data.h"

#include "kit/foundation/json.h"

namespace Hometide::Wexa {
namespace {

// Record is const UserData for writing and UserData for reading. The names are the stored keys, so
// changing one cuts existing records off from that value.
template <class Record, class Visit>
void ForEachMember(Record& user, Visit visit) {
  visit("user_id", user.UserId);
  visit("first_touch_timestamp", user.FirstTouchTimestamp);
  visit("amount_session", user.AmountSession);
  visit("PlayCount", user.PlayCount);
  visit("Progress", user.Progress);
  visit("SuccessfulLevels", user.SuccessfulLevels);
  visit("advertising_id", user.AdvertisingIdentifier);
  visit("amount_inter_impressions", user.AmountInterstitialImpressions);
  visit("amount_rewarded_impressions", user.AmountRewardedImpressions);
  visit("amount_banner_impressions", user.AmountBannerImpressions);
}

template <class Location, class Visit>
void ForEachPlace(Location& location, Visit visit) {
  visit("continent", location.Continent);
  visit("country", location.Country);
  visit("region", location.Region);
  visit("city", location.City);
}

/// A text that is not known yet is stored as null.
auto WriterOfKnown(Json& object) {
  // An empty text becomes null, but a count of 0 is written as 0.
  return [&object](const char* name, const Json& value) { object[name] = value == "" ? Json() : value; };
}

}  // namespace

std::string UserData::ToJson() const {
  Json object;
  ForEachMember(*this, WriterOfKnown(object));
  ForEachPlace(Location, WriterOfKnown(object["geo"]));
  return Dump(object);
}

UserData UserData::FromJson(std::string_view text) {
  Json object = ParseObject(text);
  UserData user;
  ForEachMember(user, ReaderOf(object));
  ForEachPlace(user.Location, ReaderOf(object["geo"]));
  // LoadUserData catches this and starts a fresh record.
  if (user.UserId.empty()) throw std::invalid_argument("It has no user id");
  return user;
}

}  // namespace Hometide::Wexa
