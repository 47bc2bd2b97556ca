/*
 * Holds the settings in a map in memory, filled from an SQLite database when the store is made.
 * Getters and setters touch only that map; a change also notes its key in `changed`. Save goes
 * through those keys in one transaction and writes or deletes each, depending on whether the map
 * still has it. SQLite failures travel as DatabaseError within the store and end there as a log
 * line, after which the settings go on working in memory.
 */
#include "engine/core/settings.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <set>
#include <variant>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace Hometide::Settings {
namespace {

using Value = std::variant<int64_t, double, std::string>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

struct DatabaseError {
  int code;
};

class Store {
public:
  std::map<std::string, Value> values;
  std::set<std::string> changed;

  Store() {
    std::error_code ignored;
    std::filesystem::create_directories(_path.parent_path(), ignored);
    int result = Open();
    // Only these codes put the file aside. Others, such as a locked or unreachable file, say
    // nothing against its contents, so it stays where it is.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
      const std::string aside = _path.string() + ".damaged";
      LogError("{} is damaged; it is set aside as {}.", _path.string(), aside);
      std::filesystem::rename(_path, aside, ignored);
      result = Open();
    }
    if (result != SQLITE_OK) ReportUnwritable(result);
  }

  void Save() {
    // There is no database after a failed Open; the changes then simply stay in memory.
    if (!_database || changed.empty()) return;
    try {
      // Takes the write lock at the start, so that a lock held elsewhere fails the save here and
      // not halfway through.
      Execute("BEGIN IMMEDIATE");
      for (const std::string& key : changed) Write(key);
      Execute("COMMIT");
      // Cleared only after the commit, so a failed save leaves its keys for the next one.
      changed.clear();
    } catch (const DatabaseError& error) {
      // Ends a transaction left open, or the next BEGIN would fail. It bypasses Execute, which
      // would throw if BEGIN itself had failed and there was nothing to roll back.
      sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      ReportUnwritable(error.code);
    }
  }

private:
  // Rows and the end of a statement are normal results of a step; any other code but OK throws.
  static int Check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError{code};
    return code;
  }

  static std::string Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The explicit length keeps texts that contain zero bytes whole.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
  }

  int Open() {
    try {
      sqlite3* database = nullptr;
      const int opened = sqlite3_open(_path.c_str(), &database);
      // SQLite may hand out a connection even when opening fails, so it is taken over before the
      // check and gets closed.
      _database.reset(database);
      Check(opened);
      sqlite3_busy_timeout(database, 200);
      // With a write-ahead log a save is whole or absent without the frame waiting for the disk.
      Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
      Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
      ReadAll();
      return SQLITE_OK;
    } catch (const DatabaseError& error) {
      // Reading may have failed midway, so the values read so far go too.
      _database.reset();
      values.clear();
      return error.code;
    }
  }

  void ReadAll() {
    const Statement rows = Prepare("SELECT key, value FROM settings");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
      Value& value = values[Text(rows.get(), 0)];
      switch (sqlite3_column_type(rows.get(), 1)) {
        case SQLITE_INTEGER: value = int64_t{sqlite3_column_int64(rows.get(), 1)}; break;
        case SQLITE_FLOAT: value = sqlite3_column_double(rows.get(), 1); break;
        // Blobs and nulls also end up here; a null becomes an empty text.
        default: value = Text(rows.get(), 1);
      }
    }
  }

  void Write(const std::string& key) {
    const auto found = values.find(key);
    // Null means that the key was deleted since it was noted. `std::get_if` gives null for a null
    // variant, so the three binds below are then skipped, as the DELETE has only one parameter.
    const Value* value = found == values.end() ? nullptr : &found->second;
    const Statement statement =
        Prepare(value ? "REPLACE INTO settings VALUES(?, ?)" : "DELETE FROM settings WHERE key = ?");
    sqlite3_stmt* row = statement.get();
    // SQLITE_STATIC makes no copy: the key and the value must stay unchanged until the step below
    // is done.
    sqlite3_bind_text64(row, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* integer = std::get_if<int64_t>(value)) sqlite3_bind_int64(row, 2, *integer);
    if (const auto* real = std::get_if<double>(value)) sqlite3_bind_double(row, 2, *real);
    if (const auto* text = std::get_if<std::string>(value)) {
      sqlite3_bind_text64(row, 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    Check(sqlite3_step(row));
  }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
  }

  void Execute(const char* sql) { Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr)); }

  void ReportUnwritable(int code) {
    // Logs only the first failure, or each save would repeat it.
    if (std::exchange(_reported, true)) return;
    LogError("Cannot write {} ({}); progress is kept in memory only.", _path.string(), sqlite3_errstr(code));
  }

  std::filesystem::path _path = App().Config().dataFolder / "settings.db";
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _database{nullptr, &sqlite3_close};
  bool _reported = false;
};

// The kinds are not converted into each other: after SetInt("x", 3), GetFloat("x", 1) gives 1.
template <class T>
T Get(const std::string& key, T fallback) {
  const auto& values = PerRun<Store>().values;
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(const std::string& key, Value value) {
  PerRun<Store>().values[key] = std::move(value);
  PerRun<Store>().changed.insert(key);
}

}  // namespace

int GetInt(const std::string& key, int fallback) { return static_cast<int>(Get<int64_t>(key, fallback)); }

float GetFloat(const std::string& key, float fallback) {
  return static_cast<float>(Get<double>(key, fallback));
}

std::string GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }

void SetInt(const std::string& key, int value) { Set(key, int64_t{value}); }

void SetFloat(const std::string& key, float value) { Set(key, double{value}); }

void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

bool Has(const std::string& key) { return PerRun<Store>().values.contains(key); }

void Delete(const std::string& key) {
  Store& store = PerRun<Store>();
  // A key that was never saved is noted as well; its DELETE then matches no row.
  if (store.values.erase(key)) store.changed.insert(key);
}

void DeleteAll() {
  Store& store = PerRun<Store>();
  // The keys must be noted before the map is emptied, since Save deletes only what `changed`
  // names.
  for (const auto& [key, value] : store.values) store.changed.insert(key);
  store.values.clear();
}

void Save() { PerRun<Store>().Save(); }

}  // namespace Hometide::Settings
