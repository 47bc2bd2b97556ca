#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace Hometide {

class IService {
public:
  virtual ~IService() = default;

  virtual void OnGet() {}

  virtual void OnRegister() {}
};

/// The run's services, by the interface that each was registered under.
class ServiceLocator {
public:
  /// Replaces an earlier service of that interface.
  template <class T>
  static void Register(std::unique_ptr<T> service) {
    IService& registered = *service;
    PerRun<ServiceLocator>()._services[typeid(T)] = std::move(service);
    registered.OnRegister();
  }

  /// Throws if there is none.
  template <class T>
  static T& Get() {
    const std::unique_ptr<IService>& service = PerRun<ServiceLocator>()._services[typeid(T)];
    if (!service) throw std::logic_error(fmt::format("({}) service is missing!", TypeName(typeid(T))));
    service->OnGet();
    return static_cast<T&>(*service);
  }

private:
  std::map<std::type_index, std::unique_ptr<IService>> _services;
};

}  // namespace Hometide
