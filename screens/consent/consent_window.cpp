/*
 * Builds the object tree of the consent window and hands its labels and buttons to the
 * GDPRWindowController on the root. The texts set here are empty or placeholders: the controller's
 * Initialize writes the real ones, so the handles must be filled in before it runs. The plain
 * description and the Hindi one are both built, and Initialize shows one of them.
 */
#include "screens/consent/consent_window.h"

#include "art/ui/ui.h"
#include "screens/consent/gdpr_window_controller.h"

namespace Hometide {

using namespace Art;
using namespace Art::Ui;

namespace {

constexpr float kDescriptionSize = 54;
constexpr float kDescriptionLineSpacing = 1.4f;

Label& AddDescription(Object& parent, std::string name, Spot spot) {
  Label& label = AddText(parent, std::move(name), "", spot, kDescriptionSize);
  label.style.lineSpacing = kDescriptionLineSpacing;
  return label;
}

HindiBlockController::Block AddHindiBlock(Object& parent, std::string name, Spot beforeName, Spot companyName,
                                          Spot afterName) {
  Object& block = AddRect(parent, std::move(name));
  // The order follows Block's fields: root, beforeName, name, afterName.
  return {block, AddDescription(block, "BeforeName", beforeName), AddDescription(block, "Name", companyName),
          AddDescription(block, "AfterName", afterName)};
}

HindiBlockController& AddHindiDescription(Object& card) {
  Object& hindi = AddRect(card, "Hindi");
  auto& blocks = hindi.Add<HindiBlockController>();
  // The first line and the name share y = 190. In the long layout the name drops to 152, below the
  // first line at 228, and the text after it moves down from 35 to -3.
  blocks.shortCompanyNameBlock = AddHindiBlock(hindi, "ShortName", {{-150, 190}, {520, 80}},
                                               {{265, 190}, {290, 80}}, {{0, 35}, {800, 240}});
  blocks.longCompanyNameBlock =
      AddHindiBlock(hindi, "LongName", {{0, 228}, {800, 80}}, {{0, 152}, {800, 80}}, {{0, -3}, {800, 240}});
  return blocks;
}

}  // namespace

void BuildConsentWindow(Object& window) {
  constexpr int kAboveTheHub = 60;
  window.name = "GDPRWindow";
  window.Add<Canvas>(kAboveTheHub);
  AddShade(window, kShade.WithAlpha(0.35f));
  Object& card = AddCard(window, "Card", {{0, -170}, {940, 1180}});
  AddBadge(card, "Logo", "shield", {{0, -20}, {240, 240}, Anchor::kTop}, kTeal);

  auto& controller = window.Add<GDPRWindowController>();
  controller.headerText = AddTitle(card, "Header", "", {{0, 365}, {800, 120}}, Darker(kViolet, 0.35f));
  controller.gdprText = AddDescription(card, "Description", {{0, 75}, {800, 420}});
  controller.hindiBlockController = AddHindiDescription(card);

  // Initialize sets texts on labels, not on buttons, so each button's own label is looked up among
  // its children.
  const auto labelOf = [](const Handle<Button>& button) { return button->object().GetInChildren<Label>(); };
  controller.termsButton = AddButton(card, "Terms", "Terms", {{-218, -240}, {420, 140}}, kBlue);
  controller.privacyButton = AddButton(card, "Privacy", "Privacy", {{218, -240}, {420, 140}}, kBlue);
  controller.acceptButton = AddButton(card, "Accept", "Accept", {{0, -440}, {640, 190}}, kGreen, "tick");
  controller.termsText = labelOf(controller.termsButton);
  controller.privacyText = labelOf(controller.privacyButton);
  controller.acceptText = labelOf(controller.acceptButton);
  // Smaller, for the two narrower buttons. Initialize replaces this size with 80 for Thai.
  controller.termsText->style.size = controller.privacyText->style.size = 44;
}

}  // namespace Hometide
