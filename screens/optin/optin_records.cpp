/*
 * Keeps the opt-in's memory in the settings storage. The answer has one key shared by all tests,
 * while the other records put the test's identifier before a suffix, as in "14_79_3_shown_amount".
 * Changing a key or suffix makes existing records unreadable.
 */
#include "screens/optin/optin_records.h"

#include "kit/foundation/settings_storage.h"

namespace Hometide {
namespace {

namespace Storage = Wexa::SettingsStorage;

constexpr const char* kResponseKey = "IDFAOptinResponse";

// These follow the test's identifier.
constexpr const char* kShownAmount = "_shown_amount";
constexpr const char* kShown = "_shown";
constexpr const char* kOptinShown = "_optin_shown";
constexpr const char* kCustomChoiceClicked = "_custom_choice_clicked";

}  // namespace

// The key's presence is what counts, so a stored no, 0, is an answer too.
bool OptinRecords::HasOptinResponse() { return Storage::HasKey(kResponseKey); }

void OptinRecords::SetOptinResponse(bool yes) { Storage::SetInt(kResponseKey, yes ? 1 : 0); }

int OptinRecords::ShownAmount() const { return Storage::GetInt(_identifier + kShownAmount); }

bool OptinRecords::WasShown() const { return Storage::GetInt(_identifier + kShown) == 1; }

// Amount and flag are separate keys: the limits read the first, Once and the level places the
// second.
void OptinRecords::CountShow() const {
  Storage::SetInt(_identifier + kShownAmount, ShownAmount() + 1);
  Storage::SetInt(_identifier + kShown, 1);
}

void OptinRecords::SetOptinShowed() const { Storage::SetInt(_identifier + kOptinShown, 1); }

bool OptinRecords::WasCustomChoiceClicked() const {
  return Storage::HasKey(_identifier + kCustomChoiceClicked);
}

void OptinRecords::SetCustomChoiceClicked() const { Storage::SetInt(_identifier + kCustomChoiceClicked, 1); }

void OptinRecords::Clear() const {
  Storage::Delete(kResponseKey);
  // Without an identifier, the bare suffixes would be used as keys.
  if (_identifier.empty()) return;
  for (const char* suffix : {kShownAmount, kShown, kOptinShown, kCustomChoiceClicked})
    Storage::Delete(_identifier + suffix);
}

}  // namespace Hometide
