/*
 * Finds objects by name or tag with one recursive walk from the roots, parents before their
 * children. The walk takes the string member to compare, so both kinds of search share it.
 */
#include "engine/scene/find.h"

#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace Hometide {
namespace {

void Search(const std::vector<Object*>& objects, std::string Object::* field, std::string_view wanted,
            std::vector<Handle<Object>>& matches) {
  for (Object* object : objects) {
    // Skipping an object skips everything below it, even children whose own flag is active.
    if (!object->IsActive() || !object->IsAlive()) continue;
    if (object->*field == wanted) matches.emplace_back(object);
    Search(object->Children(), field, wanted, matches);
  }
}

std::vector<Handle<Object>> Search(std::string Object::* field, std::string_view wanted) {
  std::vector<Handle<Object>> matches;
  Search(RootObjects(), field, wanted, matches);
  return matches;
}

// The walk has gathered all matches by now; the first in hierarchy order wins.
Object* First(const std::vector<Handle<Object>>& matches) {
  return matches.empty() ? nullptr : matches[0].Get();
}

}  // namespace

const std::vector<Object*>& RootObjects() { return PerRun<World>().roots; }

Object* FindObject(std::string_view name) { return First(Search(&Object::name, name)); }

Object* FindWithTag(std::string_view tag) { return First(FindAllWithTag(tag)); }

std::vector<Handle<Object>> FindAllWithTag(std::string_view tag) { return Search(&Object::tag, tag); }

}  // namespace Hometide
