#include "screens/consent/consent_window.h"

#include "screens/consent/gdpr_window_controller.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using ConsentWindowTest = EngineTest;

TEST_F(ConsentWindowTest, TheCompanyNameStaysOutOfTheLegacyHindiConversion) {
  const UserConsentLanguage hindi{.languageIso = "hi", .GDPRDescription = "कि <companyname> धर्म"};
  for (const auto& [company, isLong] : {std::pair("Max-Fox Ltd", false), {"Max-Fox Ltd.", true}}) {
    auto& window = Instantiate(BuildConsentWindow).Require<GDPRWindowController>();
    window.hindiFontIsKruti = true;
    window.Initialize(hindi, {.companyName = company});

    const HindiBlockController& blocks = *window.hindiBlockController;
    const auto& shown = isLong ? blocks.longCompanyNameBlock : blocks.shortCompanyNameBlock;
    const auto& other = isLong ? blocks.shortCompanyNameBlock : blocks.longCompanyNameBlock;
    EXPECT_TRUE(shown.root->IsActiveInHierarchy());
    EXPECT_FALSE(other.root->IsActiveInHierarchy());
    EXPECT_FALSE(window.gdprText->object().IsActiveInHierarchy());
    EXPECT_EQ(shown.beforeName->text + "|" + shown.name->text + "|" + shown.afterName->text,
              fmt::format("fd|{}|/keZ", company));
  }
}

}  // namespace
}  // namespace Hometide
