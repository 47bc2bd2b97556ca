/*
 * Keeps the debug options in a per-run registry of categories. The public Add methods wrap their
 * callbacks in an entry of the matching kind and leave it to Add to place it. Entries hold
 * callbacks and no values, so what they show is read from its source on demand.
 */
#include "engine/debug/debug_options.h"

#include <algorithm>
#include <list>

#include "engine/core/per_run.h"

namespace Hometide {
namespace {

struct Registry {
  // A list, since Category and Categories hand out references and pointers that must survive the
  // adding of further categories.
  std::list<DebugOptions> categories;
};

}  // namespace

DebugOptions& DebugOptions::Category(const std::string& name) {
  std::list<DebugOptions>& categories = PerRun<Registry>().categories;
  const auto found = std::ranges::find(categories, name, &DebugOptions::Name);
  return found != categories.end() ? *found : categories.emplace_back(name);
}

// The vector is a snapshot: categories made later are not in it, but its pointers stay good.
std::vector<const DebugOptions*> DebugOptions::Categories() {
  std::vector<const DebugOptions*> categories;
  for (const DebugOptions& category : PerRun<Registry>().categories) categories.push_back(&category);
  return categories;
}

DebugOptions& DebugOptions::AddButton(std::string label, std::function<void()> action) {
  return Add({std::move(label), Action{std::move(action)}});
}

DebugOptions& DebugOptions::AddToggle(std::string label, std::function<bool()> get,
                                      std::function<void(bool)> set) {
  return Add({std::move(label), Value<bool>{std::move(get), std::move(set)}});
}

DebugOptions& DebugOptions::AddNumber(std::string label, std::function<int()> get,
                                      std::function<void(int)> set) {
  return Add({std::move(label), Value<int>{std::move(get), std::move(set)}});
}

DebugOptions& DebugOptions::AddChoice(std::string label, std::vector<std::string> names,
                                      std::function<int()> get, std::function<void(int)> set) {
  return Add({std::move(label), Choice{std::move(names), {std::move(get), std::move(set)}}});
}

DebugOptions& DebugOptions::AddReadOut(std::string label, std::function<std::string()> text) {
  return Add({std::move(label), ReadOut{std::move(text)}});
}

bool DebugOptions::Press(const std::string& label) const {
  const auto found = std::ranges::find(_entries, label, &Entry::label);
  // A label that belongs to a toggle, number, choice or read-out counts as not found.
  if (found == _entries.end() || !std::holds_alternative<Action>(found->control)) return false;
  // A copy, since the action may add entries.
  Action(std::get<Action>(found->control)).run();
  return true;
}

DebugOptions& DebugOptions::Add(Entry entry) {
  const auto found = std::ranges::find(_entries, entry.label, &Entry::label);
  // Replaced in place, even by another kind of control: adding A, B and A again keeps the order A,
  // B.
  if (found != _entries.end()) {
    *found = std::move(entry);
  } else {
    // May move the entries in memory, so no reference to one may be kept across an Add.
    _entries.push_back(std::move(entry));
  }
  return *this;
}

}  // namespace Hometide
