#pragma once

#include "screens/optin/views/optin_view.h"

namespace Hometide {

/// An alert with two rows for buttons. It honours the most extras, and can walk through several texts.
class IDFAOptinPopupType1 : public OptinView, public PointerHandler {
public:
  /// For links in the title.
  void OnPointerClick(const PointerEvent& event) override;

protected:
  void Build() override;

  void Refresh() override { ShowText(_plan.textId); }

  void OnOptionYes() override;
  void OnOptionNo() override;

private:
  Button& AddRow(std::string name, std::string text, int row, Color separator) const;
  void ApplyExtra(Extras extra);
  void ShowText(int64_t textId);
  void ShowQuestionIcon() const;
  void ShowEmojis() const;
  /// The test's buttons or, in question mode, those of the present question.
  std::span<const OptinPlan::Option> CurrentButtons() const;
  /// Pops to the text at the index and advances the index. False after the last.
  bool Step(const std::vector<int64_t>& texts, size_t& index);

  Handle<Picture> _backgroundTop;
  Handle<Picture> _backgroundBottom;
  Handle<Picture> _backgroundFull;
  Handle<Picture> _questionIcon;
  std::vector<int64_t> _multipleTexts;
  std::vector<int64_t> _questionTexts;
  size_t _currentMultipleIndex = 0;
  size_t _currentQuestionModeIndex = 0;
  bool _multipleSwitched = false;
};

}  // namespace Hometide
