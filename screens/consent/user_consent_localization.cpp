#include "screens/consent/user_consent_localization.h"

#include <charconv>
#include <ranges>

#include "engine/core/log.h"
#include "platform/android_bridge.h"
#include "platform/device.h"

namespace Hometide {
namespace {

constexpr char kEnglishIso[] = "en-US";

const std::vector<UserConsentLanguage>& Localizations() {
  static const std::vector<UserConsentLanguage> localizations{
      {kEnglishIso,
       "By using this app, I agree to the Terms of Use of <companyname> and confirm that I have read the "
       "Privacy Policy.",
       "Accept", "Welcome!", "Terms of Use", "Privacy Policy"},
      {"ar",
       "باستخدام التطبيق، أوافق على شروط الاستخدام الخاصة بشركة <companyname> وأؤكد أنني قرأت سياسة "
       "الخصوصية.",
       "أوافق", "أهلا بك!", "شروط الاستخدام", "سياسة الخصوصية"},
      {"iw-IL", "", "אישור", "ברוכים הבאים!", "תנאי השימוש", "מדיניות הפרטיות"},
      {"hi",
       "इस ऐप का उपयोग करके आप <companyname> की उपयोग की शर्तों से सहमत होते हैं और पुष्टि करते हैं कि आपने गोपनीयता नीति "
       "पढ़ ली है।",
       "स्वीकार करें", "स्वागत है!", "उपयोग की शर्तें", "गोपनीयता नीति"},
      {"th", "เมื่อใช้แอปนี้ ฉันยอมรับ ข้อกำหนดการใช้งานของ <companyname> และยืนยันว่าได้อ่าน นโยบายความเป็นส่วนตัวแล้ว",
       "ยอมรับ", "ยินดีต้อนรับ!", "ข้อกำหนดการใช้งาน", "นโยบาย ความเป็นส่วนตัว"},
  };
  return localizations;
}

std::string Lowered(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

/// From the system's description, such as "Android OS 10 / API-29 (QKQ1)"; 0 when it names none.
int ApiLevel(std::string_view system) {
  for (const auto word : std::views::split(system, ' ')) {
    const std::string lowered = Lowered({word.begin(), word.end()});
    if (!lowered.starts_with("api-")) continue;
    int level = 0;
    std::from_chars(lowered.data() + 4, lowered.data() + lowered.size(), level);
    return level;
  }
  return 0;
}

/// Such as "en-US", or empty if the device does not tell.
std::string DeviceLocale() {
  constexpr int kLocaleListLevel = 24;  // The activity's locale list replaces the default locale.
  const int level = ApiLevel(Device::Instance().Facts().operatingSystem);
  LogInfo("[Corvane User Consent Manager] Android system ver: {}", level);
  std::string locale;
  try {
    const AndroidBridge& android = AndroidBridge::Instance();
    if (level < kLocaleListLevel) {
      locale = android.DefaultLocale();
    } else if (const std::optional<std::string> first = android.ActivityLocale()) {
      locale = *first;
    } else {
      LogError("[Corvane User Consent Manager] Android current activity is null");
    }
  } catch (const std::exception& error) {
    LogError("[Corvane User Consent Manager] Error! \n {}", error.what());
  }
  std::ranges::replace(locale, '_', '-');
  if (locale.empty()) {
    LogInfo("[Corvane User Consent Manager] locale null");
  } else {
    LogInfo("[Corvane User Consent Manager] Android lang: {}", locale);
  }
  return locale;
}

const UserConsentLanguage* Find(const std::string& iso) {
  for (const auto& record : Localizations()) {
    if (Lowered(record.languageIso) == iso) return &record;
  }
  for (const auto& record : Localizations()) {
    if (record.FallbackIso(iso)) return &record;
  }
  return nullptr;
}

}  // namespace

UserConsentLocalization::UserConsentLocalization() : _currentLanguage(GetLanguageIso()) {
  if (Find(_currentLanguage)) return;
  LogError("[Corvane User Consent Manager] Can't find language with iso {}!", _currentLanguage);
  _currentLanguage = kEnglishIso;
}

std::string UserConsentLocalization::GetLanguageIso() {
  std::string iso = Lowered(DeviceLocale());
  iso = iso.substr(0, iso.find('-', iso.find('-') + 1));
  // Android keeps Hebrew's old code, and so do the records.
  if (iso == "he" || iso.starts_with("he-")) iso.replace(0, 2, "iw");
  LogInfo("[Corvane User Consent Manager] Lang ISO {}", iso);
  return iso;
}

void UserConsentLocalization::SetLanguage(const std::string& languageIso) {
  _currentLanguage = Lowered(languageIso);
}

const UserConsentLanguage& UserConsentLocalization::GetLocalization() const {
  const UserConsentLanguage* record = Find(_currentLanguage);
  return record ? *record : *Find(kEnglishIso);
}

}  // namespace Hometide
