#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Hometide {

/// One category of the debug panel's options. Its entries last for the run, and are shown in the
/// order in which they were added; adding a label again replaces its entry.
///
///     DebugOptions::Category("Game")
///         .AddButton("Hide UI", [] { HideUI(); })
///         .AddToggle("Hair", [] { return hair; }, [](bool on) { hair = on; });
class DebugOptions {
public:
  template <class T>
  struct Value {
    std::function<T()> get;
    std::function<void(T)> set;
  };

  struct Action {
    std::function<void()> run;
  };

  struct Choice {
    std::vector<std::string> names;
    Value<int> index;
  };

  struct ReadOut {
    std::function<std::string()> text;
  };

  struct Entry {
    std::string label;
    std::variant<Action, Value<bool>, Value<int>, Choice, ReadOut> control;
  };

  /// The category of this name, made on first use.
  static DebugOptions& Category(const std::string& name);
  static std::vector<const DebugOptions*> Categories();

  explicit DebugOptions(std::string name) : _name(std::move(name)) {}

  DebugOptions& AddButton(std::string label, std::function<void()> action);
  DebugOptions& AddToggle(std::string label, std::function<bool()> get, std::function<void(bool)> set);
  DebugOptions& AddNumber(std::string label, std::function<int()> get, std::function<void(int)> set);
  /// The value is an index into `names`.
  DebugOptions& AddChoice(std::string label, std::vector<std::string> names, std::function<int()> get,
                          std::function<void(int)> set);
  DebugOptions& AddReadOut(std::string label, std::function<std::string()> text);

  /// Runs a button's action as a tap on it would. False if there is no such button.
  bool Press(const std::string& label) const;

  const std::string& Name() const { return _name; }

  const std::vector<Entry>& Entries() const { return _entries; }

private:
  DebugOptions& Add(Entry entry);

  std::string _name;
  std::vector<Entry> _entries;
};

}  // namespace Hometide
