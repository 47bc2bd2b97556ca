/*
 * Fills the two prepared layouts of the Hindi description and shows the one that suits the
 * company's name.
 */
#include "screens/consent/hindi_block_controller.h"

#include "engine/scene/object.h"
#include "engine/text/utf8.h"
#include "screens/consent/user_consent_language.h"

namespace Hometide {

void HindiBlockController::SetDescription(const std::string& beforeName, const std::string& afterName) {
  // Both blocks get the text, so this may run before or after SetCompanyName. The copied blocks
  // hold handles to the same labels.
  for (const Block& block : {shortCompanyNameBlock, longCompanyNameBlock}) {
    block.beforeName->text = beforeName;
    block.afterName->text = afterName;
  }
}

void HindiBlockController::SetCompanyName(const std::string& companyName) {
  // Counts code points, not bytes.
  const bool isLong = DecodeUtf8(companyName).size() >= UserConsentLanguage::kLongCompanyName;
  shortCompanyNameBlock.root->SetActive(!isLong);
  longCompanyNameBlock.root->SetActive(isLong);
  (isLong ? longCompanyNameBlock : shortCompanyNameBlock).name->text = companyName;
}

}  // namespace Hometide
