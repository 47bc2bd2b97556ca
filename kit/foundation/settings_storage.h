/*
 * Passes the engine's readers through unchanged and wraps its writers so that a save follows each
 * change. Two related writes are two saves, so an interruption between them can leave only the
 * first stored.
 */
#pragma once

#include "engine/core/settings.h"

/// The stored settings, with every change saved at once.
namespace Hometide::Wexa::SettingsStorage {

using Hometide::Settings::GetFloat;
using Hometide::Settings::GetInt;
using Hometide::Settings::GetString;

inline bool HasKey(const std::string& key) { return Hometide::Settings::Has(key); }

inline void SetString(const std::string& key, std::string value) {
  // The qualification matters: a bare SetString would call this function again.
  Hometide::Settings::SetString(key, std::move(value));
  Hometide::Settings::Save();
}

inline void SetInt(const std::string& key, int value) {
  Hometide::Settings::SetInt(key, value);
  Hometide::Settings::Save();
}

inline void SetFloat(const std::string& key, float value) {
  Hometide::Settings::SetFloat(key, value);
  Hometide::Settings::Save();
}

inline void Delete(const std::string& key) {
  Hometide::Settings::Delete(key);
  Hometide::Settings::Save();
}

}  // namespace Hometide::Wexa::SettingsStorage
