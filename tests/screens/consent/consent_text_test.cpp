/*
 * Checks how the consent texts are chosen and prepared for display: finding the language record,
 * reading the device's language, reversing right-to-left text, breaking long button texts and
 * converting Hindi to a legacy font encoding. The texts are compared in display order or in the
 * legacy encoding, so the expected strings do not read like their sources.
 */
#include "engine/text/utf8.h"
#include "platform/local/local_device.h"
#include "platform/local/quiet_services.h"
#include "screens/consent/display_order.h"
#include "screens/consent/unicode_to_kruti.h"
#include "screens/consent/user_consent_localization.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using ConsentTextTest = EngineTest;

TEST_F(ConsentTextTest, ALanguageIsFoundByItsCodeItsLanguagePartOrElseIsEnglish) {
  UserConsentLocalization localization;
  // Case is ignored, "ar-EG" falls back to the record "ar", and "iw" finds "iw-IL". An unknown or
  // empty code ends at English.
  for (const auto& [code, record] :
       {std::pair("EN-us", "en-US"), {"ar-EG", "ar"}, {"iw", "iw-IL"}, {"xx-YY", "en-US"}, {"", "en-US"}}) {
    localization.SetLanguage(code);
    EXPECT_EQ(localization.GetLocalization().languageIso, record) << code;
  }
}

TEST_F(ConsentTextTest, FromLevel24OnTheLanguageIsTheActivitysFirstLocale) {
  // The two locales differ on purpose, so the result shows which one was asked: "th-th" comes from
  // the system, "ar-eg" from the activity.
  struct Bridge : LocalAndroidBridge {
    std::string DefaultLocale() const override { return "th_TH"; }

    std::optional<std::string> ActivityLocale() const override {
      if (fails) throw std::runtime_error("no locale list");
      return activity;
    }

    std::optional<std::string> activity;
    bool fails = false;
  };

  // The level is read from the number after "API-", in either case. Level 23 uses the system
  // locale and 29 the activity's; a text without a level counts as 0 and so uses the system's too.
  // When the activity is absent or fails, the result is empty and does not fall back to the system
  // locale.
  const struct {
    const char* system;
    std::optional<std::string> activity;
    bool fails;
    const char* iso;
    const char* error;
  } cases[] = {{"Android OS 6.0.1 / API-23 (MMB29M)", "ar_EG", false, "th-th", nullptr},
               {"Android OS 10 / API-29 (QKQ1)", "ar_EG", false, "ar-eg", nullptr},
               {"Android OS 10 / api-29", std::nullopt, false, "", "Android current activity is null"},
               {"Android OS 10 / API-29", "ar_EG", true, "", "Error! \n no locale list"},
               {"Linux 6.8", "ar_EG", false, "th-th", nullptr}};

  for (const auto& [system, activity, fails, iso, error] : cases) {
    // Device and bridge are installed anew for each row, so nothing carries over from the one
    // before.
    Device::Install<LocalDevice>().facts.operatingSystem = system;
    Bridge& bridge = AndroidBridge::Install<Bridge>();
    bridge.activity = activity;
    bridge.fails = fails;
    EXPECT_EQ(UserConsentLocalization::GetLanguageIso(), iso) << system;
    if (error) ExpectError(error);
  }
  // The log adds up over the whole loop: three rows name level 29, and the Linux row gives 0.
  EXPECT_EQ(LoggedCount("[Corvane User Consent Manager] Android system ver: 29"), 3);
  EXPECT_EQ(LoggedCount("[Corvane User Consent Manager] Android system ver: 0"), 1);
}

TEST_F(ConsentTextTest, RightToLeftTextsArriveInDisplayOrder) {
  // The line is reversed as a whole, so the words change places as well as their letters.
  EXPECT_EQ(TextRtlConverter::SwitchRTL("אב גד"), "דג בא");
  // Beh, alef, beh with a vowel mark, and a digit: from the left, the digit, a lone beh, a final alef, an
  // initial beh.
  EXPECT_EQ(DecodeUtf8(ShapeArabic("بابَ 2")), U"\u0662 \uFE8F\uFE8E\uFE91");

  // The result is broken into lines that run from top to bottom in reading order, each reversed in
  // itself. The company name gets its own line and keeps its letters from left to right.
  const UserConsentLanguage arabic{.languageIso = "ar", .GDPRDescription = "و شروط د <companyname> ر"};
  EXPECT_EQ(DecodeUtf8(arabic.Description("Corvane Games")),
            U" \u0637\uFEED\uFEAE\uFEB7 \uFEED\n \uFEA9\n Corvane Games\n\uFEAD\n");
}

TEST_F(ConsentTextTest, ALongButtonTextBreaksAtItsLastSpace) {
  // The first text has 17 characters and stays whole. One more makes 18, and the last space
  // becomes a line break.
  const UserConsentLanguage language{.GDPRTermsButton = "Terms of our game",
                                     .GDPRPrivacyButton = "Terms of our games"};
  EXPECT_EQ(language.Terms(), "Terms of our game");
  EXPECT_EQ(language.Privacy(), "Terms of our\ngames");
}

TEST_F(ConsentTextTest, HindiConvertsToTheLegacyEncoding) {
  // The legacy encoding stores signs in the order they are drawn. The vowel sign of "कि" follows
  // its consonant in Unicode but comes first here: f, then d. An r that is joined to the next
  // consonant moves behind it as Z, as in "/keZ", but at the start of a text it stays in place as
  // "j~". Quotes alternate between an opening and a closing sign.
  const std::pair<const char*, const char*> cases[] = {
      {"कि", "fd"},
      {"स्थिति", "fLFkfr"},
      {"धर्म", "/keZ"},
      {"कर्मों", "deksaZ"},
      {"र्म", "j~e"},
      {"'''", "^*^"},
      // The sign with no consonant before it, a cluster cut off by the start, and both spellings of a nukta
      // letter.
      {"\u093F", "f"},
      {"\u094D\u0915\u093F", "~fd"},
      {"\u0921\u093C\u093F", "fM+"},
      {"\u095C", "M+"}};
  for (const auto& [unicode, legacy] : cases) EXPECT_EQ(UnicodeToKruti::Convert(unicode), legacy) << unicode;
}

}  // namespace
}  // namespace Hometide
