// The ABNT session of a call built from the request: every check in its
// order, the whole values of the counts, the channel-group fall-back, the
// header record and its copy into a reply.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>

#include "abnt/abnt_exceptions.h"
#include "controller/abnt_kit/abnt_session.h"
#include "mirath_ng_plus/utils_mirath_ng_plus.pb.h"
#include "testing/abnt_kit_test.pb.h"
#include "utils/utils_exceptions.h"

namespace {

using namespace tvx::abnt_kit;
using sdk::abnt::AbntClientSettings;
using Failure = bool (*)(const std::exception&);

template <typename E>
bool is(const std::exception& e) {
  return dynamic_cast<const E*>(&e) != nullptr;
}

const std::string kHexKey = "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F";
const std::string kAsciiKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

struct Row {
  const char* name = "";
  std::int32_t address_mode = 0;
  std::string serial;
  std::string reader = "123456";
  std::string key = kHexKey;
  std::int32_t key_format = 0;
  std::optional<std::int32_t> retries;
  std::optional<std::int32_t> timeout;
  bool visibility = false;
  std::optional<std::int32_t> channel_group;
  // Either the failure, or what the record holds.
  Failure failure = nullptr;
  std::array<std::uint8_t, 4> serial_bytes{};
  std::array<std::uint8_t, 3> reader_bytes{0x12, 0x34, 0x56};
  std::uint8_t retries_byte = 0;
  std::uint8_t timeout_byte = 3;
  std::uint8_t group = 0;
};

// The families' tests rely on the list naming every class the set-up raises.
bool listed(const std::exception& e) {
  for (const FailureClass& c : session_failure_classes()) {
    if (std::string(c.name) == e.what()) return true;
  }
  return false;
}

Row named(const char* name) {
  Row row;
  row.name = name;
  return row;
}

tvx::testing::AbntKitRequest request_of(const Row& row) {
  tvx::testing::AbntKitRequest request;
  auto& abnt = *request.mutable_info()->mutable_abnt();
  abnt.set_adress_mode(static_cast<tvx::AbntAdressMode>(row.address_mode));
  abnt.set_meter_serial_number(row.serial);
  abnt.set_reader_number(row.reader);
  abnt.set_password_hmac(row.key);
  abnt.set_hmac_format(static_cast<tvx::AbntHmacFormat>(row.key_format));
  if (row.retries) abnt.set_number_of_retries(*row.retries);
  if (row.timeout) request.mutable_info()->mutable_phy()->set_timeout_in_seconds(*row.timeout);
  if (row.visibility) {
    auto& visibility = *request.mutable_info()->mutable_visibility();
    if (row.channel_group) {
      visibility.set_channel_group(static_cast<tvx::proto::abnt::AbntChannelGroupsProto>(*row.channel_group));
    }
  }
  return request;
}

std::vector<Row> rows() {
  using namespace sdk::abnt;
  std::vector<Row> r;
  auto add = [&r](Row row) { r.push_back(std::move(row)); };
  {
    Row x = named("monopoint ignores a serial of any length");
    x.serial = "123";
    add(x);
  }
  {
    Row x = named("multipoint reads the serial as four hex pairs");
    x.address_mode = 1;
    x.serial = "1234abCD";
    x.serial_bytes = {0x12, 0x34, 0xAB, 0xCD};
    add(x);
  }
  {
    Row x = named("multipoint: the 7-character serial fails before the 5-character reader");
    x.address_mode = 1;
    x.serial = "1234567";
    x.reader = "12345";
    x.failure = is<AbntErrorInvalidSerialNumberSize>;
    add(x);
  }
  {
    Row x = named("multipoint: a serial with a G in it");
    x.address_mode = 1;
    x.serial = "1234567G";
    x.failure = is<sdk::utils::InvalidStringHexadecimalArgument>;
    add(x);
  }
  {
    Row x = named("a reader of five characters");
    x.reader = "12345";
    x.failure = is<AbntErrorInvalidReaderNumberSize>;
    add(x);
  }
  {
    Row x = named("a reader with a G in it");
    x.reader = "12G456";
    x.failure = is<sdk::utils::InvalidStringHexadecimalArgument>;
    add(x);
  }
  {
    Row x = named("a lower-case reader");
    x.reader = "abcdef";
    x.reader_bytes = {0xAB, 0xCD, 0xEF};
    add(x);
  }
  {
    Row x = named("the address mode is checked before a bad reader");
    x.address_mode = 2;
    x.reader = "1";
    x.failure = is<AbntErrorInvalidAddressMode>;
    add(x);
  }
  {
    Row x = named("address mode 256 is refused, not taken as monopoint");
    x.address_mode = 256;
    x.failure = is<AbntErrorInvalidAddressMode>;
    add(x);
  }
  {
    Row x = named("an empty key");
    x.key = "";
    x.failure = is<AbntErrorInvalidHmacPasswordSize>;
    add(x);
  }
  {
    Row x = named("a hex key of 63 digits");
    x.key = kHexKey.substr(1);
    x.failure = is<AbntErrorInvalidHmacPasswordSize>;
    add(x);
  }
  {
    Row x = named("a hex key of 32 characters");
    x.key = kAsciiKey;
    x.failure = is<AbntErrorInvalidHmacPasswordSize>;
    add(x);
  }
  {
    Row x = named("a hex key with a character that is no hex digit");
    x.key = "Z" + kHexKey.substr(1);
    x.failure = is<sdk::utils::InvalidStringHexadecimalArgument>;
    add(x);
  }
  {
    Row x = named("an ASCII key of 32 characters");
    x.key = kAsciiKey;
    x.key_format = 1;
    add(x);
  }
  {
    Row x = named("an ASCII key with a character below 0x10");
    x.key = kAsciiKey;
    x.key[5] = '\x01';
    x.key_format = 1;
    x.failure = is<sdk::utils::InvalidStringSizeToConvertToArrayException>;
    add(x);
  }
  {
    Row x = named("an ASCII key of 64 characters");
    x.key_format = 1;
    x.failure = is<AbntErrorInvalidHmacPasswordSize>;
    add(x);
  }
  {
    Row x = named("key format 2 with 64 hex digits");
    x.key_format = 2;
    x.failure = is<AbntErrorInvalidHmacFormat>;
    add(x);
  }
  {
    Row x = named("key format 256");
    x.key_format = 256;
    x.failure = is<AbntErrorInvalidHmacFormat>;
    add(x);
  }
  for (const std::int32_t retries : {0, 4, 255}) {
    Row x = named("retries kept whole");
    x.retries = retries;
    x.retries_byte = static_cast<std::uint8_t>(retries);
    add(x);
  }
  for (const std::int32_t retries : {256, -1}) {
    Row x = named("retries outside 0 to 255");
    x.retries = retries;
    x.failure = is<AbntInvalidPayload>;
    add(x);
  }
  {
    Row x = named("a time-out of 0 keeps 3 s");
    x.timeout = 0;
    add(x);
  }
  for (const std::int32_t timeout : {10, 255}) {
    Row x = named("a time-out kept whole");
    x.timeout = timeout;
    x.timeout_byte = static_cast<std::uint8_t>(timeout);
    add(x);
  }
  for (const std::int32_t timeout : {256, 300, -1}) {
    Row x = named("a time-out outside 0 to 255");
    x.timeout = timeout;
    x.failure = is<AbntInvalidPayload>;
    add(x);
  }
  {
    Row x = named("visibility without a group");
    x.visibility = true;
    add(x);
  }
  for (const auto& [group, device] :
       std::vector<std::pair<std::int32_t, std::uint8_t>>{{1, 0}, {2, 1}, {7, 6}, {0, 0}, {8, 0}, {-1, 0}}) {
    Row x = named("visibility with a group");
    x.visibility = true;
    x.channel_group = group;
    x.group = device;
    add(x);
  }
  return r;
}

TEST(AbntSession, EveryCheckInItsOrder) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    const auto request = request_of(row);
    if (row.failure != nullptr) {
      try {
        make_abnt_client_settings(request);
        ADD_FAILURE() << "accepted";
      } catch (const std::exception& e) {
        EXPECT_TRUE(row.failure(e)) << e.what();
        EXPECT_TRUE(listed(e)) << e.what() << " is missing from session_failure_classes()";
        // No failure text ever carries what the request held.
        const std::string text = e.what();
        if (!row.key.empty()) {
          EXPECT_EQ(text.find(row.key), std::string::npos);
        }
        EXPECT_EQ(text.find(row.reader), std::string::npos);
      }
      continue;
    }
    const AbntClientSettings s = make_abnt_client_settings(request);
    EXPECT_EQ(s.address_mode, row.address_mode);
    EXPECT_EQ(s.serial_number, row.serial_bytes);
    EXPECT_EQ(s.reader_number, row.reader_bytes);
    EXPECT_EQ(s.key_format, row.key_format);
    EXPECT_EQ(s.retries, row.retries_byte);
    EXPECT_EQ(s.timeout_s, row.timeout_byte);
    EXPECT_EQ(s.channel_group, row.group);
  }
}

TEST(AbntSession, BothKeyFormatsGiveTheKeyBytes) {
  Row hex = named("hex");
  const AbntClientSettings a = make_abnt_client_settings(request_of(hex));
  for (std::size_t i = 0; i < a.key.size(); ++i) EXPECT_EQ(a.key[i], i);
  Row ascii = named("ascii");
  ascii.key = kAsciiKey;
  ascii.key_format = 1;
  const AbntClientSettings b = make_abnt_client_settings(request_of(ascii));
  for (std::size_t i = 0; i < b.key.size(); ++i) EXPECT_EQ(b.key[i], static_cast<std::uint8_t>(kAsciiKey[i]));
}

TEST(AbntSession, AnEmptyRequestFailsAtTheReaderNumber) {
  EXPECT_THROW(make_abnt_client_settings(tvx::testing::AbntKitRequest()), sdk::abnt::AbntErrorInvalidReaderNumberSize);
}

TEST(AbntSession, TheMirathFormTakesTheGroupFromTheSupplierAfterTheSameChecks) {
  struct MirathRequest {
    tvx::mirath_ng_plus::StandardRequest value;
    const tvx::mirath_ng_plus::StandardRequest& info() const { return value; }
  } request;
  request.value.mutable_abnt()->set_reader_number("123456");
  request.value.mutable_abnt()->set_password_hmac(kHexKey);
  request.value.mutable_phy()->set_timeout_in_seconds(300);
  EXPECT_THROW(make_mirath_ng_plus_abnt_settings(request, [] { return std::uint8_t{2}; }),
               sdk::abnt::AbntInvalidPayload);
  request.value.mutable_phy()->set_timeout_in_seconds(30);
  const AbntClientSettings s = make_mirath_ng_plus_abnt_settings(request, [] { return std::uint8_t{2}; });
  EXPECT_EQ(s.channel_group, 2);
  EXPECT_EQ(s.timeout_s, 30);
  EXPECT_THROW(make_mirath_ng_plus_abnt_settings(request, std::function<std::uint8_t()>()), std::bad_function_call);
  request.value.mutable_abnt()->set_adress_mode(static_cast<tvx::AbntAdressMode>(2));
  EXPECT_THROW(make_mirath_ng_plus_abnt_settings(request, [] { return std::uint8_t{0}; }),
               sdk::abnt::AbntErrorInvalidAddressMode);
}

template <typename T, typename = void>
struct streamable : std::false_type {};
template <typename T>
struct streamable<T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<const T&>())>>
    : std::true_type {};

TEST(AbntSession, TheSettingsRecordHasNoPrinter) {
  static_assert(!streamable<AbntClientSettings>::value, "the key must not be streamable");
  static_assert(!fmt::is_formattable<AbntClientSettings>::value, "the key must not be formattable");
}

TEST(AnswerHeader, PresetsAndTheCopyIntoAReply) {
  const auto info = make_answer_header_info();
  EXPECT_EQ(info->mass_memory_interval, 1);
  EXPECT_EQ(info->number_of_words_current, 1U);
  EXPECT_EQ(info->number_of_words_previous, 1U);
  EXPECT_EQ(info->firmware_group, 0);
  EXPECT_EQ(info->channel_group, 0);
  EXPECT_TRUE(info->meter_number.empty() && info->reader.empty());

  tvx::mirath_ng_plus::SetDefaultResponseReply reply;
  reply.mutable_std()->mutable_data_rx()->set_data("06 15");
  fill_abnt_response_header(reply, *info);
  ASSERT_EQ(reply.resp_case(), tvx::mirath_ng_plus::SetDefaultResponseReply::kData);
  ASSERT_TRUE(reply.data().has_header());
  EXPECT_EQ(reply.data().header().ByteSizeLong(), 0U);

  reply.mutable_data()->set_response(tvx::mirath_ng_plus::CMD_FAIL);
  AbntHeaderTexts texts{"meter", "31/01/2024", "13:05:09", "model", "version", "123456"};
  fill_abnt_response_header(reply, texts);
  const auto& header = reply.data().header();
  EXPECT_EQ(header.meter_number(), "meter");
  EXPECT_EQ(header.date(), "31/01/2024");
  EXPECT_EQ(header.time(), "13:05:09");
  EXPECT_EQ(header.model(), "model");
  EXPECT_EQ(header.version(), "version");
  EXPECT_EQ(header.reader(), "123456");
  EXPECT_EQ(reply.data().response(), tvx::mirath_ng_plus::CMD_FAIL);
}

}  // namespace
