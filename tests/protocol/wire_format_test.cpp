/*
 * Pins the schemas to exact bytes, so that a changed field number or type is noticed. One table
 * pairs messages in text form with their encoding and checks both directions; the other holds
 * bytes with a field that the schema does not know and checks that it survives. Bytes turns the
 * hex of both tables into the strings that protobuf parses.
 */
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <sstream>

#include "analytics/analytics.pb.h"
#include "app/v1/app.pb.h"
#include "game/v1/resources/store.pb.h"
#include "game/v1/services/currency.pb.h"
#include "game/v1/services/time.pb.h"
#include "gameconfig/config/v4/resources/config.pb.h"
#include "gameconfig/config/v5/resources/config.pb.h"
#include "gameconfig/config/v6/services/config.pb.h"
#include "gameconfig/postinit/v1/services/postinit.pb.h"
#include "gameconfig/postinit/v2/services/postinit.pb.h"
#include "gameconfig/stepback/v1/resources/config.pb.h"
#include "protocol/analytics/namespaces.h"
#include "protocol/appmanagement/namespaces.h"
#include "protocol/gamebackend/namespaces.h"
#include "protocol/gameconfig/namespaces.h"
#include "varda/v1/resources/app.pb.h"

namespace Hometide {
namespace {

using google::protobuf::Message;
namespace Config = Morrowio::GameConfig::Proto::Config;
namespace PostInit = Morrowio::GameConfig::Proto::PostInit;
namespace Stepback = Morrowio::GameConfig::Proto::Stepback;
namespace Backend = Morrowio::Toma::Proto::Game::V1;
namespace Registry = Morrowio::Varda;

// Reads numbers separated by spaces, so "82 01" gives two bytes and an empty string gives none.
// They are extracted as int because a char would take a single character and ignore the hex
// format.
std::string Bytes(const std::string& hex) {
  std::istringstream digits(hex);
  std::string bytes;
  for (int byte = 0; digits >> std::hex >> byte;) bytes.push_back(static_cast<char>(byte));
  return bytes;
}

// The type is held as a reference to a default instance, which protobuf keeps alive for the whole
// program. New() on it creates an empty message of the same type, so one loop can serve unrelated
// types.
struct Sample {
  const Message& type;
  const char* fields;
  const char* hex;
};

template <typename T>
Sample Of(const char* fields, const char* hex) {
  return {T::default_instance(), fields, hex};
}

// Each field starts with a tag, field number * 8 + wire type, stored seven bits at a time with the
// lowest first. In the first row 82 01 is 2 + 1 * 128 = 130 = 16 * 8 + 2: field 16 with a length
// before its content, then length 01 and 78 for 'x'.
TEST(WireFormat, KnownBytesDecodeAndEncodeAgain) {
  // Some rows cover edge cases. An empty submessage is still written, as a tag and a length of 0,
  // because its presence counts. A plain field at its default leaves no bytes: timestamp 0 encodes
  // to nothing, and status OK adds nothing after the transactions. The value -1 takes ten bytes,
  // as a negative integer is extended to 64 bits before it is split into groups of seven.
  const Sample samples[] = {
      Of<Config::V6::Services::GetConfigRequest>("device_os_version: 'x'", "82 01 01 78"),
      Of<Config::V6::Services::GetConfigRequest>("free_diskpace: 'x' att_status: 1 advertising_id: 'y'",
                                                 "92 01 01 78 A0 01 01 AA 01 01 79"),
      Of<Config::V6::Resources::Config>("game {} thresholds { value: '1' }", "0A 00 2A 03 12 01 31"),
      Of<Config::V5::Resources::Threshold>("percentile: 0.5", "09 00 00 00 00 00 00 E0 3F"),
      Of<Config::V3::Resources::Localization>("initial_text_title: 'Hi'", "B2 01 02 48 69"),
      Of<Config::V3::Resources::Localization>(
          "privacy_desc_button: 'a' privacy_desc_off: 'b' warning_title: 'c'",
          "B2 02 01 61 C2 02 01 62 9A 03 01 63"),
      Of<Config::V3::Resources::ConsentResponse>("needs_consent: true ads_consent: true", "10 01 20 01"),
      Of<Config::V3::Resources::ConsentResponse>("localization {}", "0A 00"),
      Of<Config::V3::Resources::Optin>("configs {} texts {}", "12 00 1A 00"),
      Of<PostInit::V2::Services::PostInitRequest>("os: 'android'", "1A 07 61 6E 64 72 6F 69 64"),
      Of<PostInit::V2::Services::GetConversionValueRequest>("sum_revenue: 1.5", "B5 01 00 00 C0 3F"),
      Of<PostInit::V2::Services::GetConversionValueRequest>("iap_currency: 'USD'", "82 02 03 55 53 44"),
      Of<PostInit::V2::Services::ConversionValue>("value: -1", "08 FF FF FF FF FF FF FF FF FF 01"),
      Of<Stepback::V2::Resources::Config>("sampled: true", "20 01"),
      Of<Stepback::V2::Resources::CPMThreshold>("stepback: 1 cpm: '2'", "08 01 12 01 32"),
      Of<Stepback::V1::Resources::CPMThreshold>("cpm: 1.5", "11 00 00 00 00 00 00 F8 3F"),
      Of<Wexa::Proto::Event>(
          "Timestamp: 1 FirstEventTimestamp: 2 EventData { key: 'a' value: 'b' } Location {}",
          "18 01 28 02 3A 06 0A 01 61 12 01 62 62 00"),
      Of<Wexa::Proto::Events>("Events {} Events {}", "0A 00 0A 00"),
      Of<Backend::Resources::SetDocumentResponse>("status: FAILED", "08 01"),
      Of<Backend::Resources::GetAllIDsResponse>("data_type: Apple", "18 02"),
      Of<Backend::Resources::GetDocumentResponse>("data {}", "12 00"),
      Of<Backend::Services::PendingTransactionsResponse>("transactions {} status: OK", "0A 00"),
      Of<Backend::Services::Time>("timestamp: 0", ""),
      Of<Registry::V1::Resources::LTV>("x: 1.5", "09 00 00 00 00 00 00 F8 3F"),
      Of<Registry::V1::Resources::Veltwo>("country: ZW", "08 F3 01"),
      Of<Registry::V1::Resources::Platform>("verizon { key: 'k' value {} }", "BA 01 05 0A 01 6B 12 00"),
      Of<Registry::App::V1::AppNetworkID>("network: NETWORK_K7M platform: PLATFORM_ANDROID ids: ['a', 'b']",
                                          "08 01 10 02 22 01 61 22 01 62"),
  };
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.type.GetTypeName() + " " + sample.fields);
    const std::unique_ptr<Message> expected(sample.type.New());
    const std::unique_ptr<Message> decoded(sample.type.New());
    // Text format refuses names that the schema lacks, so a renamed field stops the test here.
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(sample.fields, expected.get()));
    ASSERT_TRUE(decoded->ParseFromString(Bytes(sample.hex)));
    // Needed beside the comparison of bytes: a message that took the input for unknown fields
    // would write the same bytes back, yet differ from the expected one.
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*decoded, *expected));
    EXPECT_EQ(decoded->SerializeAsString(), Bytes(sample.hex));
  }
}

TEST(WireFormat, FieldsThatASchemaLacksSurviveAfterTheKnownOnes) {
  // Holds the bytes as they arrive and as they are written again. They differ where the unknown
  // field came before a known one.
  struct Case {
    const Message& type;
    const char* received;
    const char* written;
  };

  // In the first row BA 02 is field 39, unknown here, and 9A 03 is field 51, which is known. The
  // unknown one is written last although its number is lower. In the Threshold row the number 1 is
  // known, but as a double; content with a length before it does not fit that, so it too is kept
  // as unknown.
  const Case cases[] = {
      {Config::V3::Resources::Localization::default_instance(), "BA 02 01 61 9A 03 01 62",
       "9A 03 01 62 BA 02 01 61"},
      {Config::V4::Resources::Config::default_instance(), "2A 03 12 01 31 22 00", "22 00 2A 03 12 01 31"},
      {Config::V5::Resources::Threshold::default_instance(), "0A 01 31", "0A 01 31"},
      {PostInit::V1::Services::GetConversionValueRequest::default_instance(), "82 02 01 55 F0 01 01",
       "F0 01 01 82 02 01 55"},
      {Backend::Resources::DeleteAllIDsRequest::default_instance(), "12 01 61 22 01 62", "22 01 62 12 01 61"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type.GetTypeName());
    const std::unique_ptr<Message> message(c.type.New());
    ASSERT_TRUE(message->ParseFromString(Bytes(c.received)));
    // Exactly one, so the row fails once the schema gains the field and no longer tests what it is
    // for.
    EXPECT_EQ(message->GetReflection()->GetUnknownFields(*message).field_count(), 1);
    EXPECT_EQ(message->SerializeAsString(), Bytes(c.written));
  }
}

}  // namespace
}  // namespace Hometide
