/*
 * Builds the consent window for languages that need special layout and checks what its labels
 * show. For Hindi the description is split around the company name into a block of three labels;
 * for right-to-left languages the number of rows in each label is counted. Initialize fills the
 * window from a language record, so anything it depends on is set before that call.
 */
#include "screens/consent/consent_window.h"

#include <set>

#include "screens/consent/gdpr_window_controller.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using ConsentWindowTest = EngineTest;

TEST_F(ConsentWindowTest, TheCompanyNameStaysOutOfTheLegacyHindiConversion) {
  const UserConsentLanguage hindi{.languageIso = "hi", .GDPRDescription = "कि <companyname> धर्म"};
  // The names have 11 and 12 characters, one on either side of the limit between the short and the
  // long block.
  for (const auto& [company, isLong] : {std::pair("Max-Fox Ltd", false), {"Max-Fox Ltd.", true}}) {
    auto& window = Instantiate(BuildConsentWindow).Require<GDPRWindowController>();
    // Set before Initialize, which prepares the texts according to it.
    window.hindiFontIsKruti = true;
    window.Initialize(hindi, {.companyName = company});

    const HindiBlockController& blocks = *window.hindiBlockController;
    const auto& shown = isLong ? blocks.longCompanyNameBlock : blocks.shortCompanyNameBlock;
    const auto& other = isLong ? blocks.shortCompanyNameBlock : blocks.longCompanyNameBlock;
    EXPECT_TRUE(shown.root->IsActiveInHierarchy());
    EXPECT_FALSE(other.root->IsActiveInHierarchy());
    EXPECT_FALSE(window.gdprText->object().IsActiveInHierarchy());
    // The text on both sides is converted while the name stays as it is. In the legacy encoding
    // Latin letters stand for Hindi signs, so a name inside a converted label would come out as
    // Hindi.
    EXPECT_EQ(shown.beforeName->text + "|" + shown.name->text + "|" + shown.afterName->text,
              fmt::format("fd|{}|/keZ", company));
  }
}

TEST_F(ConsentWindowTest, RightToLeftLabelsKeepTheLinesOfTheirTexts) {
  // Display-ordered text broken again from the left would read its lines bottom up.
  const auto rows = [](Label& label) {
    // Glyphs of one row share the top of their cells, so the number of different tops is the
    // number of rows. The set drops the repeats.
    std::set<int> tops;
    for (const PlacedGlyph& glyph : label.Layout().glyphs) tops.insert(static_cast<int>(glyph.cell.min.y));
    return tops.size();
  };
  // Both codes get the same Arabic texts, so the language code is all that differs between the two
  // runs.
  for (const char* iso : {"ar", "iw-IL"}) {
    const UserConsentLanguage language{.languageIso = iso,
                                       .GDPRAcceptButton = "أوافق على كل الشروط والأحكام المذكورة هنا",
                                       .GDPRHeader = "أهلا بك في لعبتنا الجديدة يا صديقي العزيز",
                                       .GDPRTermsButton = "شروط الاستخدام الكاملة",
                                       .GDPRPrivacyButton = "سياسة الخصوصية الخاصة بنا"};
    auto& window = Instantiate(BuildConsentWindow).Require<GDPRWindowController>();
    window.Initialize(language, {.companyName = "Corvane Games"});
    // Header and accept text have to stay on one row however long they are, since a wrap would put
    // the end of the sentence on top.
    EXPECT_EQ(rows(*window.headerText), 1u) << iso;
    EXPECT_EQ(rows(*window.acceptText), 1u) << iso;
    EXPECT_EQ(rows(*window.termsText), 2u) << iso << ": broken at its last space";
    EXPECT_EQ(rows(*window.privacyText), 2u) << iso;
  }
}

}  // namespace
}  // namespace Hometide
