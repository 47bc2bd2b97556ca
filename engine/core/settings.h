#pragma once

#include <string>

/// Stored settings: integers, reals and texts by key, kept in the data folder's `settings.db`. Changes
/// stay in memory until `Save`; quitting or going to the background saves too. A key that holds another
/// kind of value reads as the fallback.
namespace Hometide::Settings {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);

bool Has(const std::string& key);
void Delete(const std::string& key);
void DeleteAll();

/// Writes every change since the last save in one transaction.
void Save();

}  // namespace Hometide::Settings
