#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/service_locator.h"

namespace Hometide {

/// A source of remote values.
class IRemoteConfigWrapper {
public:
  virtual ~IRemoteConfigWrapper() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Fetch() = 0;
  virtual std::string GetRemoteValue(const std::string& key, const std::string& defaultValue) const = 0;
};

class IRemoteConfigService : public IService, public IRemoteConfigWrapper {
public:
  virtual void SetProvider(std::shared_ptr<IRemoteConfigWrapper> wrapper) = 0;
};

/// Forwards to its provider, and has nothing to say until it is given one.
class DefaultRemoteConfigService : public IRemoteConfigService {
public:
  /// A load hook, after the code is loaded.
  static void Bootstrap() {
    ServiceLocator::Register<IRemoteConfigService>(std::make_unique<DefaultRemoteConfigService>());
  }

  void SetProvider(std::shared_ptr<IRemoteConfigWrapper> wrapper) override { _wrapper = std::move(wrapper); }

  void OnRegister() override { Fetch(); }

  bool IsInitialized() const override { return _wrapper && _wrapper->IsInitialized(); }

  void Fetch() override {
    if (_wrapper) _wrapper->Fetch();
  }

  std::string GetRemoteValue(const std::string& key, const std::string& defaultValue) const override {
    return _wrapper ? _wrapper->GetRemoteValue(key, defaultValue) : defaultValue;
  }

private:
  std::shared_ptr<IRemoteConfigWrapper> _wrapper;
};

}  // namespace Hometide
