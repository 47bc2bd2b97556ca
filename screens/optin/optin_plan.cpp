/*
 * Reads one test out of the configuration message into plain lists and a map of texts, so that
 * views need not know the message. Find does the copying, and the other methods answer from that
 * copy. Extras are joined to texts by id, and they count as on only if the test's own text exists.
 */
#include "screens/optin/optin_plan.h"

#include "gameconfig/config/v3/resources/optin.pb.h"
#include "kit/foundation/string_utils.h"
#include "platform/device.h"

namespace Hometide {

std::optional<OptinPlan> OptinPlan::Find(const OptinSet& set, const std::string& identifier) {
  const auto config = std::find_if(set.configs().begin(), set.configs().end(), [&](const auto& candidate) {
    return candidate.identifier() == identifier;
  });
  if (config == set.configs().end()) return std::nullopt;

  // An unknown occurrence leaves the field empty but keeps the plan; EnablePopup refuses it later.
  // Unknown extras are dropped one by one below.
  OptinPlan plan{config->popup_type(), ParseOccurence(config->occurence()), config->data().text_id()};
  for (const auto& button : config->data().buttons())
    plan.buttons.push_back({button.option(), button.text()});
  for (const auto& extra : config->data().extras()) {
    if (const std::optional<Extras> type = ParseExtra(extra.type())) {
      plan.extras.push_back({*type, extra.text(), extra.after_seconds(), extra.text_id(), extra.order()});
    }
  }
  // Copies the whole set's texts, since extras may refer to ids other than the test's own. For a
  // duplicate id, emplace keeps the first.
  for (const auto& text : set.texts()) {
    plan.texts.emplace(text.id(), Text{TranslateText(text.title()), TranslateText(text.desc()),
                                       TranslateText(text.native_desc())});
  }
  return plan;
}

// The pointer leads into this plan's map and is valid only while the plan is neither replaced nor
// destroyed.
const OptinPlan::Text* OptinPlan::GetText(int64_t id) const {
  const auto found = texts.find(id);
  return found == texts.end() ? nullptr : &found->second;
}

OptinPlan::Text OptinPlan::TextOrEmpty(int64_t id) const {
  return texts.contains(id) ? texts.at(id) : Text();
}

std::vector<Extras> OptinPlan::GetExtras() const {
  std::vector<Extras> types;
  if (texts.contains(textId)) std::ranges::transform(extras, std::back_inserter(types), &Extra::type);
  return types;
}

const OptinPlan::Extra* OptinPlan::GetExtraData(Extras extra) const {
  const auto found = std::ranges::find(extras, extra, &Extra::type);
  // Applies the same condition as GetExtras, so the two agree on what is on.
  return found == extras.end() || !texts.contains(textId) ? nullptr : &*found;
}

std::vector<int64_t> OptinPlan::Steps(std::initializer_list<Extras> types) const {
  // Sorts by order and keeps equal ones in the sequence of the configuration: orders 2, 1, 1 with
  // ids 7, 8, 9 give 8, 9, 7.
  std::multimap<int64_t, int64_t> byOrder;
  for (const Extra& extra : extras) {
    if (std::ranges::count(types, extra.type) > 0) byOrder.emplace(extra.order, extra.textId);
  }
  std::vector<int64_t> ids;
  for (const auto& [order, id] : byOrder) ids.push_back(id);
  return ids;
}

std::optional<std::string> ButtonText(std::span<const OptinPlan::Option> buttons, int64_t option) {
  const auto found = std::ranges::find(buttons, option, &OptinPlan::Option::option);
  // Empty means that no such button exists, which differs from a button with an empty text.
  return found == buttons.end() ? std::nullopt : std::optional(TranslateText(found->text));
}

std::string TranslateText(std::string text) {
  return Wexa::StringUtils::ReplaceAll(std::move(text), "$GAME_NAME",
                                       '"' + Device::Instance().Facts().productName + '"');
}

}  // namespace Hometide
