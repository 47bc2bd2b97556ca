/*
 * Filters addresses by their scheme before they reach the system, and composes those of the
 * privacy site.
 */
#include "screens/privacy/links.h"

#include "engine/canvas/label.h"
#include "kit/foundation/string_utils.h"
#include "kit/settings.h"
#include "platform/device.h"

namespace Hometide {

bool IsWebLink(const std::string& address) {
  const std::string lower = Wexa::StringUtils::ToLower(address);
  return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
}

void OpenWebLink(const std::string& address) {
  if (IsWebLink(address)) {
    Device::Instance().OpenUrl(address);
  } else {
    LogWarning("Not opening \"{}\": it is no web or mail address", address);
  }
}

std::string PrivacyPage(std::string_view path) {
  // Nothing is put between the two, so the path brings its own leading slash.
  return fmt::format("{}{}", Wexa::Settings::Instance().PrivacySite, path);
}

void UILinkText::OnLinkClicked() const { OpenWebLink(object().Require<Label>().text); }

}  // namespace Hometide
