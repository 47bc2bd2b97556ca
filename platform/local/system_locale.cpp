/*
 * Turns the locale variables of the environment into a bare locale name, and a locale name into
 * the English name of its language. Neither reports a failure; each has a fallback value.
 */
#include "platform/local/system_locale.h"

#include <cstdlib>
#include <map>

namespace Hometide {

std::string SystemLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, and the search goes on.
    if (!value || !*value) continue;
    const std::string text = value;
    // "de_AT.UTF-8" becomes "de_AT"; without a dot or an @ the whole text stays.
    const std::string locale = text.substr(0, text.find_first_of(".@"));
    // The first variable with a value decides, so LC_ALL=C gives "en_US" even when LANG names
    // German.
    return locale == "C" || locale == "POSIX" ? "en_US" : locale;
  }
  return "en_US";
}

std::string LanguageOfLocale(std::string_view locale) {
  static const std::map<std::string_view, const char*> kLanguages = {
      {"af", "Afrikaans"},  {"ar", "Arabic"},  {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},    {"cs", "Czech"},   {"da", "Danish"},     {"de", "German"},
      {"el", "Greek"},      {"en", "English"}, {"es", "Spanish"},    {"et", "Estonian"},
      {"eu", "Basque"},     {"fi", "Finnish"}, {"fo", "Faroese"},    {"fr", "French"},
      {"he", "Hebrew"},     {"hi", "Hindi"},   {"hu", "Hungarian"},  {"id", "Indonesian"},
      {"is", "Icelandic"},  {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
      {"lt", "Lithuanian"}, {"lv", "Latvian"}, {"nb", "Norwegian"},  {"nl", "Dutch"},
      {"nn", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
      {"ru", "Russian"},    {"sk", "Slovak"},  {"sl", "Slovenian"},  {"sv", "Swedish"},
      {"th", "Thai"},       {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"}};

  const std::string_view code = locale.substr(0, locale.find('_'));
  // Chinese depends on the region and so is not in the table; a bare "zh" counts as simplified.
  if (code == "zh")
    return locale == "zh_TW" || locale == "zh_HK" ? "ChineseTraditional" : "ChineseSimplified";
  const auto found = kLanguages.find(code);
  return found == kLanguages.end() ? "Unknown" : found->second;
}

}  // namespace Hometide
