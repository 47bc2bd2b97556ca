/*
 * Checks the conversion between the localization message and its stored JSON text, in both
 * directions. Writing gives every member in field order, even the empty ones; reading tolerates
 * gaps but throws on damage.
 */
#include "protocol/gameconfig/localization_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gameconfig/config/v3/resources/gdpr.pb.h"

namespace Hometide {
namespace {

TEST(LocalizationText, HoldsAllFiftyMembersInFieldOrder) {
  Localization texts;
  texts.set_initial_text_title("Hi");
  texts.set_learn_more_desc_2("\"Größe\"\n");
  const std::string stored = ToStoredText(texts);

  EXPECT_TRUE(stored.starts_with(R"({"Id":"","AccessModifyData":"",)"));
  EXPECT_TRUE(stored.ends_with(R"(,"WarningTitle":""})"));
  const auto object = nlohmann::ordered_json::parse(stored);
  ASSERT_EQ(object.size(), 50u);
  // Counted from 0, so this is the 22nd member, in line with the field's number 22 in the schema.
  EXPECT_EQ(std::next(object.begin(), 21).key(), "InitialTextTitle");
  EXPECT_EQ(object.at("LearnMoreDesc2"), texts.learn_more_desc_2());
  EXPECT_EQ(LocalizationFromStoredText(stored).SerializeAsString(), texts.SerializeAsString());
}

TEST(LocalizationText, PassesOverMissingMembersAndRefusesDamage) {
  EXPECT_EQ(LocalizationFromStoredText(R"({"PrivacyRow1":"a","Id":null,"Other":3})").privacy_row_1(), "a");
  // In turn: empty, cut off, an array, a null, a number where text belongs, and a byte that is not
  // UTF-8.
  for (const char* damaged : {"", R"({"Id":")", "[]", "null", R"({"Id":7})", "{\"Id\":\"\xFF\"}"}) {
    EXPECT_THROW(LocalizationFromStoredText(damaged), std::invalid_argument) << damaged;
  }
}

}  // namespace
}  // namespace Hometide
