/*
 * Answers from the services file and the given defaults, with each callback held back to the next
 * frame. A fetch puts the remote values into `_activated`; before the first one, reads see only
 * the defaults.
 */
#include "platform/local/local_firebase.h"

#include "platform/local/answer_later.h"
#include "platform/services.h"

namespace Hometide {

std::unique_ptr<Firebase> Firebase::MakeLocal() { return std::make_unique<LocalFirebase>(); }

void LocalFirebase::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  AnswerLater(this, [done] { done(DependencyStatus::Available); });
}

void LocalFirebase::FetchRemoteConfig(float cacheSeconds, std::function<void(FetchOutcome)> done) {
  _lastFetch = {FetchStatus::Pending};
  AnswerLater(this, [this, done] {
    _activated = Services::RemoteConfig();
    // Set before `done`, so that a callback that asks LastFetch() sees the success.
    _lastFetch = {FetchStatus::Success};
    done(FetchOutcome::Completed);
  });
}

Firebase::Values LocalFirebase::AllRemoteValues() const {
  Values values = _activated;
  // insert skips keys already present, so a fetched value wins over its default.
  values.insert(_defaults.begin(), _defaults.end());
  return values;
}

std::string LocalFirebase::RemoteValue(const std::string& key) const { return AllRemoteValues()[key]; }

void LocalFirebase::RequestInstallationId(std::function<void(std::optional<std::string>)> done) {
  AnswerLater(this, [done] { done(std::nullopt); });
}

}  // namespace Hometide
