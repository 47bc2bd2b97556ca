#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/button.h"

namespace Hometide {

/// Whether an address from a remote text may be opened: only http, https and mailto may.
bool IsWebLink(const std::string& address);
/// Opens such an address in the system's browser, and warns of any other.
void OpenWebLink(const std::string& address);

/// The address of a page of the publisher's privacy site, such as "/terms".
std::string PrivacyPage(std::string_view path);

/// Opens the address that the label on its object spells out.
class UILinkText : public Button {
public:
  UILinkText() { onClick.Add(this, &UILinkText::OnLinkClicked); }

  void OnLinkClicked() const;
};

}  // namespace Hometide
