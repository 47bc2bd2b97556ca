/*
 * Declares the scene-wide searches and defines the two by component type, which go through the
 * roots in order and leave the descent to each root's own child search.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// Searches of the whole scene, in hierarchy order. They see active objects only, unless told otherwise.
namespace Hometide {

const std::vector<Object*>& RootObjects();

Object* FindObject(std::string_view name);
Object* FindWithTag(std::string_view tag);
std::vector<Handle<Object>> FindAllWithTag(std::string_view tag);

template <class T>
T* FindFirst(bool includeInactive = false) {
  for (const Object* root : RootObjects()) {
    // The root is tested here because GetInChildren checks the active flag of children, not of the
    // object it starts from.
    if (!includeInactive && !root->IsActive()) continue;
    if (T* match = root->GetInChildren<T>(includeInactive)) return match;
  }
  return nullptr;
}

template <class T>
std::vector<Handle<T>> FindAll(bool includeInactive = false) {
  std::vector<Handle<T>> matches;
  for (const Object* root : RootObjects()) {
    if (!includeInactive && !root->IsActive()) continue;
    for (auto& match : root->GetAllInChildren<T>(includeInactive)) matches.push_back(std::move(match));
  }
  return matches;
}

}  // namespace Hometide
