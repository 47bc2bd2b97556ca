#pragma once

#include "screens/optin/views/optin_view.h"

namespace Hometide {

/// A small card with a yes and a no.
class IDFAOptinPopupType6 : public OptinView {
protected:
  void Build() override;
  void Refresh() override;
};

/// A whole page with a title only. Its one button leafs through the "multiple" titles.
class IDFAOptinPopupType8 : public OptinView {
protected:
  void Build() override;
  void OnOptionYes() override;

private:
  size_t _multipleIndex = 0;
};

/// A whole page with one button.
class IDFAOptinPopupType9 : public OptinView {
protected:
  void Build() override;
};

}  // namespace Hometide
