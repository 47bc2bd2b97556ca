#pragma once

#include "screens/optin/views/optin_view.h"

namespace Hometide {

/// A view that, with the "multiple" extra, answers a no with "Are you sure?". Every way through those steps
/// ends in the warm-up's yes; the refusal is left to the system's dialog.
class AreYouSureView : public OptinView {
protected:
  void Refresh() override;

  /// Goes to a step, with the text of the "multiple" extra at `textIndex`, or of the last if there are fewer.
  void Doubt(int step, size_t textIndex);
  void Relabel(const char* yes, const char* no) const;

  Handle<Picture> _logo;
  int _step = 0;
};

/// Two steps, with its buttons side by side.
class IDFAOptinPopupType7 : public AreYouSureView {
protected:
  void Build() override;
  void OnOptionYes() override;
  void OnOptionNo() override;
};

/// One step, with one button above the other.
class IDFAOptinPopupType10 : public AreYouSureView {
protected:
  void Build() override;
  void Refresh() override;
  void OnOptionYes() override;
  void OnOptionNo() override;
};

}  // namespace Hometide
