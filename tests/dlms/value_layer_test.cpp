#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "call/dlms_request_settings.h"
#include "dlms/client_params.h"
#include "dlms/client_settings.h"
#include "dlms/dlms_exception.h"
#include "dlms/obis.h"
#include "dlms/parser.h"
#include "dlms/serializer.h"
#include "protocols/dlms_messages.pb.h"
#include "utils/utils_exceptions.h"

namespace {
using namespace sdk::dlms;
using Bytes = std::vector<uint8_t>;
using F = DlmsDataStringFormat;

// ---------- exceptions and reasons ----------

TEST(DlmsReasons, TableEndsAndResultMappings) {
  EXPECT_EQ(dlms_exception_reason(0), 13);
  EXPECT_EQ(dlms_exception_reason(35), 46);
  EXPECT_EQ(dlms_exception_reason(47), 58);
  EXPECT_EQ(dlms_exception_reason(60), 71);
  EXPECT_EQ(dlms_exception_reason(69), 98);
  EXPECT_EQ(dlms_exception_reason(70), 99);
  EXPECT_EQ(dlms_exception_reason(-1), 99);
  for (uint8_t r : std::initializer_list<uint8_t>{0, 5, 6, 7, 8, 10, 250})
    EXPECT_EQ(data_access_result_code(r), 47) << int(r);
  EXPECT_EQ(data_access_result_code(19), 46);
  EXPECT_EQ(action_result_code(0), 48);
  EXPECT_EQ(action_result_code(247), 67);
  EXPECT_EQ(action_result_code(248), 60);
  EXPECT_EQ(DlmsException::from_action_result(241).code(), 61);
  EXPECT_STREQ(DlmsException(22).what(), "DLMSErrorException 22");
  tvx::dlms::DlmsExceptionProto reply;
  set_dlms_exception_reason(62, reply);
  EXPECT_EQ(reply.result(),
            tvx::dlms::DlmsExceptionProto::OPERATE_SUCCESS_RELAY_CONNECTING_METER_PROCESS_THE_CONNECTION);
  set_dlms_exception_reason(1000, reply);
  EXPECT_EQ(reply.result(), tvx::dlms::DlmsExceptionProto::DLMS_EXCEPTION_NOT_MAP);
}

TEST(DlmsReasons, ReasonsFollowTheRuleAndDefaultTo99) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
      {0, 13}, {3, 16}, {4, 74}, {5, 75}, {6, 17}, {60, 71}, {61, 88}, {67, 94}, {68, 97}, {69, 98}, {70, 99}, {-1, 99},
  };
  for (const auto& [code, expected] : cases) EXPECT_EQ(dlms_exception_reason(code), expected) << code;
  for (std::int32_t code = 6; code <= 60; ++code) EXPECT_EQ(dlms_exception_reason(code), code + 11);
  for (std::int32_t code = 61; code <= 67; ++code) EXPECT_EQ(dlms_exception_reason(code), code + 27);
}

TEST(DlmsReasons, EveryTableReasonNamesItsCode) {
  using P = tvx::dlms::DlmsExceptionProto;
  EXPECT_EQ(dlms_exception_reason(4), P::DLMS_EXCEPTION_INVALID_TAG);
  EXPECT_EQ(dlms_exception_reason(33), P::DLMS_EXCEPTION_ACCESS_RESULT_HARDWARE_FAULT);
  EXPECT_EQ(dlms_exception_reason(48), P::DLMS_EXCEPTION_ACTION_ACCESS_RESULT_SUCCESS);
  EXPECT_EQ(dlms_exception_reason(68), P::DLMS_EXCEPTION_PARSER_ERROR);
  for (int32_t code = 0; code <= 69; ++code) {
    EXPECT_TRUE(P::DlmsExceptionResult_IsValid(dlms_exception_reason(code))) << code;
    EXPECT_NE(dlms_exception_reason(code), 99) << code;
  }
}

// ---------- settings ----------

tvx::dlms::DlmsRequestInfo request(tvx::dlms::AuthenticationModeProto auth, tvx::dlms::KeyFormatProto format) {
  tvx::dlms::DlmsRequestInfo info;
  info.set_authentication_mode(auth);
  info.set_communication_mode(tvx::dlms::HDLC_ONLY);
  info.set_security_level(tvx::dlms::NONE);
  info.set_key_format(format);
  info.set_broadcast(tvx::dlms::DISABLED);
  info.set_serie_number("1A2B");
  return info;
}

TEST(DlmsSettings, LlsHexPasswordAndSerieNumberGiveServerAddress) {
  auto info = request(tvx::dlms::LLS, tvx::dlms::HEXADECIMAL);
  info.set_lls_password("3132333435363738");
  info.set_number_of_retries(4);
  auto s = make_dlms_client_settings(info, 7);
  EXPECT_EQ(s.authentication_mechanism(), 1);
  EXPECT_EQ(s.server_address(), 0x00011A2Bu);
  ASSERT_TRUE(s.lls_password());
  EXPECT_EQ(*s.lls_password(), (DlmsClientSettings::Password{'1', '2', '3', '4', '5', '6', '7', '8'}));
  EXPECT_EQ(s.response_timeout(), 7);
  EXPECT_EQ(s.number_of_retries(), 4);
  EXPECT_FALSE(s.ak());
  EXPECT_EQ(s.system_title(), DlmsClientSettings::kDefaultSystemTitle);
}

TEST(DlmsSettings, AsciiPasswordLengthsAndKeyTexts) {
  DlmsClientSettings s;
  s.set_key_format(1);
  s.set_lls_password("12345678");
  EXPECT_EQ((*s.lls_password())[7], '8');
  EXPECT_THROW(s.set_lls_password("1234567"), DlmsSettingsErrorInvalidLlsPassword);
  EXPECT_THROW(s.set_lls_password("123456789"), DlmsSettingsErrorInvalidLlsPassword);
  EXPECT_THROW(s.set_ak(std::string(15, 'a')), DlmsSettingsErrorInvalidAkKey);
  EXPECT_THROW(s.set_ak(std::string(17, 'a')), DlmsSettingsErrorInvalidAkKey);
  s.set_key_format(0);
  EXPECT_THROW(s.set_ak(std::string(31, 'A')), DlmsSettingsErrorInvalidAkKey);
  EXPECT_THROW(s.set_ak(std::string(33, 'A')), DlmsSettingsErrorInvalidAkKey);
  EXPECT_THROW(s.set_ak(std::string(31, 'A') + "G"), DlmsSettingsErrorInvalidAkKey);
  EXPECT_THROW(s.set_ek(std::string(30, 'A')), DlmsSettingsErrorInvalidEkKey);
  s.set_ek("000102030405060708090a0b0c0d0E0F");
  EXPECT_EQ((*s.ek())[15], 0x0F);
  EXPECT_THROW(s.set_client_address_text("256"), DlmsSettingsErrorInvalidClientAddress);
  s.set_client_address_text("16");
  EXPECT_EQ(s.client_address(), 16);
}

TEST(DlmsSettings, HlsWithEmptyKeysDependsOnTheVariant) {
  auto info = request(tvx::dlms::HLS_GMAC, tvx::dlms::HEXADECIMAL);
  auto s = make_dlms_client_settings(info, 3);
  EXPECT_EQ(s.authentication_mechanism(), 5);
  EXPECT_FALSE(s.ak());
  EXPECT_FALSE(s.ek());
  EXPECT_THROW(make_dlms_client_settings_all_keys(info, 3), DlmsSettingsErrorInvalidAkKey);
}

TEST(DlmsSettings, EnumsAreCheckedInOrder) {
  auto info = request(tvx::dlms::UNKNOWN_AUTHENTICATION_MODE, tvx::dlms::HEXADECIMAL);
  info.set_communication_mode(tvx::dlms::UNKNOWN_COMMUNICATION_MODE);
  EXPECT_THROW(make_dlms_client_settings(info, 3), DlmsSettingsErrorInvalidAuthenticationMode);
  info.set_authentication_mode(tvx::dlms::PUBLIC);
  EXPECT_THROW(make_dlms_client_settings(info, 3), DlmsSettingsErrorInvalidCommunicationMode);
  info.set_communication_mode(tvx::dlms::WRAPPER);
  info.set_security_level(tvx::dlms::UNKNOWN_SECURITY_LEVEL);
  EXPECT_THROW(make_dlms_client_settings(info, 3), DlmsSettingsErrorInvalidSecurityLevel);
  info.set_security_level(tvx::dlms::AUTHENTICATION_ENCRYPTION);
  info.set_key_format(tvx::dlms::UNKNOWN_KEY_FORMAT);
  EXPECT_THROW(make_dlms_client_settings(info, 3), DlmsSettingsErrorInvalidKeyFormat);
  info.set_key_format(tvx::dlms::ASCII);
  EXPECT_EQ(make_dlms_client_settings(info, 3).security_level(), 3u);
}

TEST(DlmsSettings, ModeEIgnoresBroadcastAndSerieNumber) {
  auto info = request(tvx::dlms::PUBLIC, tvx::dlms::HEXADECIMAL);
  info.set_communication_mode(tvx::dlms::HDLC_E_MODE);
  info.set_broadcast(tvx::dlms::ENABLED);
  info.set_serie_number("not hex");
  auto s = make_dlms_client_settings(info, 3);
  EXPECT_FALSE(s.broadcast());
  EXPECT_EQ(s.server_address(), 1u);
}

TEST(DlmsSettings, BadSerieNumbersAndRetriesAreRefused) {
  auto info = request(tvx::dlms::PUBLIC, tvx::dlms::HEXADECIMAL);
  info.set_serie_number("");
  EXPECT_THROW(make_dlms_client_settings(info, 3), DlmsSettingsErrorInvalidSerieNumber);
  info.set_serie_number("10000");  // would spill into the logical address
  EXPECT_THROW(make_dlms_client_settings(info, 3), DlmsSettingsErrorInvalidSerieNumber);
  info.set_serie_number("FFFF");
  info.set_number_of_retries(260);  // one byte on the link: refused, not wrapped to 4
  EXPECT_THROW(make_dlms_client_settings(info, 3), DLMSErrorInvalidArgumentException);
  info.set_broadcast(tvx::dlms::ENABLED);
  info.set_number_of_retries(2);
  info.set_serie_number("");
  EXPECT_TRUE(make_dlms_client_settings(info, 3).broadcast());
  DlmsClientSettings s;
  s.set_communication_mode(1);
  EXPECT_THROW(s.set_server_address_physical(0x10000), DLMSErrorInvalidArgumentException);
}

TEST(DlmsSettings, EqualityIgnoresTitleBroadcastAndAddress) {
  DlmsClientSettings a, b;
  b.set_broadcast(true);
  b.set_system_title({1, 2, 3, 4, 5, 6, 7, 8});
  b.set_communication_mode(0);
  b.set_meter_serial_number("X");
  EXPECT_EQ(a, b);
  a.set_gateway(true);
  b.set_gateway(true);
  EXPECT_NE(a, b);  // serial numbers compared only between gateway settings
  a.set_meter_serial_number("X");
  EXPECT_EQ(a, b);
  a.set_response_timeout(9);
  EXPECT_NE(a, b);
}

// ---------- HDLC and client parameters ----------

TEST(HdlcParameters, AddressEncodings) {
  HdlcParameters p;
  EXPECT_EQ(p.server_address(), Bytes{0x03});
  p.set_server_address(1, 17);
  EXPECT_EQ(p.server_address(), (Bytes{0x00, 0x02, 0x00, 0x23}));
  p.set_server_address(0x80, 0x3FFF);
  EXPECT_EQ(p.server_address(), (Bytes{0x02, 0x00, 0xFE, 0xFF}));
  EXPECT_THROW(p.set_server_address(1, 0x4000), DLMSErrorInvalidArgumentException);

  HdlcParameters broadcast;
  broadcast.set_broadcast(1);
  broadcast.set_server_address(77, 99);
  EXPECT_EQ(broadcast.server_address(), (Bytes{0x00, 0x02, 0xFE, 0xFF}));

  p.set_client_address(16);
  EXPECT_EQ(p.client_address(), 0x21);
  p.set_client_address(200);
  EXPECT_EQ(p.client_address(), 0x91);
  p.set_timeout(0);
  EXPECT_EQ(p.timeout(), 3);
  p.encode_hdlc_address_byte(0x10);
  EXPECT_EQ(p.server_address(), Bytes{0x21});
  p.update_server_logical_address(5);
  EXPECT_EQ(p.server_address(), Bytes{0x21});
}

TEST(DlmsClientParams, DefaultsAndCounter) {
  DlmsClientSettings s;
  DlmsDataListenerSlot slot = std::make_shared<DlmsDataListenerEmpty>();
  DlmsClientParams params(s, &slot);
  EXPECT_EQ(params.lls_password(), DlmsClientParams::kDefaultLlsPassword);
  EXPECT_EQ(params.ak(), (std::array<uint8_t, 16>{}));
  EXPECT_EQ(params.next_invocation_counter(), 1u);
  EXPECT_EQ(params.next_invocation_counter(), 2u);
  EXPECT_EQ(params.result_codes().data_access_results.size(), 15u);
  EXPECT_EQ(params.result_codes().action_results.back(), 247);
  uint8_t too_long[17] = {};
  EXPECT_THROW(params.set_ak(too_long, 17), DLMSErrorInvalidArgumentException);
}

// ---------- OBIS ----------

TEST(Obis, TextRoundTripAndFailures) {
  Obis obis("0.0.40.0.0.255");
  EXPECT_EQ(obis.to_vector(), (Bytes{0, 0, 0x28, 0, 0, 0xFF}));
  EXPECT_EQ(obis.text(), "0.0.40.0.0.255");
  EXPECT_THROW(Obis("1.0.1.8.0"), DLMSErrorOBISMustHave6BytesException);
  EXPECT_THROW(Obis("1.0.1.8.0.255.1"), DLMSErrorOBISMustHave6BytesException);
  EXPECT_THROW(Obis("1.0..8.0.255"), sdk::utils::InvalidUInt8ArgumentException);
  EXPECT_THROW(Obis("1.0.1.8.0.256"), sdk::utils::UtilsErrorUint8OutOfRangeException);
  EXPECT_THROW(Obis(Bytes{1, 2, 3}), DLMSErrorInvalidArgumentException);

  CosemAttributeDescriptor d(8, Obis("0.0.1.0.0.255"), 2);
  EXPECT_EQ(d.class_id(), 8);
  EXPECT_EQ(d.logical_name(), (Bytes{0, 0, 1, 0, 0, 0xFF}));
  EXPECT_TRUE(d.response_data().empty());
  EXPECT_TRUE(d.reply_blocks().empty());
  const uint8_t four[4] = {1, 2, 3, 4};
  d.set_logical_name(four, 4);
  EXPECT_THROW(d.logical_name_text(), DlmsExceptionInvalidObisFormat);
}

// ---------- serializer ----------

std::array<uint8_t, 512> g_storage;

Bytes serialize(const std::function<void(DlmsSerializer&)>& write, uint16_t capacity = 512) {
  DlmsSerializer s(g_storage.data(), capacity);
  write(s);
  return s.bytes();
}

struct WriteCase {
  const char* name;
  std::function<void(DlmsSerializer&)> write;
  Bytes expected;
};

class SerializerExamples : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SerializerExamples, WriteTheExactBytes) { EXPECT_EQ(serialize(GetParam().write), GetParam().expected); }

sdk::utils::SdkDateTime example_date_time() {
  sdk::utils::SdkDateTime dt{};
  dt.date = {2024, 3, 5, 3};
  dt.time = {14, 7, 9, 0};
  return dt;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SerializerExamples,
    ::testing::Values(
        WriteCase{"empty_array", [](DlmsSerializer& s) { s.write_array([](DlmsSerializer&) {}); }, {1, 0}},
        WriteCase{"empty_structure", [](DlmsSerializer& s) { s.write_structure([](DlmsSerializer&) {}); }, {2, 0}},
        WriteCase{"enum_and_long_unsigned",
                  [](DlmsSerializer& s) {
                    s.write_structure([](DlmsSerializer& b) { b.write_enum(0x12).write_long_unsigned(0x1234); });
                  },
                  {2, 2, 0x16, 0x12, 0x12, 0x12, 0x34}},
        WriteCase{"nested_counts",
                  [](DlmsSerializer& s) {
                    s.write_structure([](DlmsSerializer& b) {
                      b.write_array([](DlmsSerializer& a) { a.write_unsigned(1).write_unsigned(2).write_unsigned(3); });
                      b.write_boolean(true);
                    });
                  },
                  {2, 2, 1, 3, 0x11, 1, 0x11, 2, 0x11, 3, 3, 1}},
        WriteCase{"length_127", [](DlmsSerializer& s) { s.write_length(127); }, {0x7F}},
        WriteCase{"length_128", [](DlmsSerializer& s) { s.write_length(128); }, {0x81, 0x80}},
        WriteCase{"length_255", [](DlmsSerializer& s) { s.write_length(255); }, {0x81, 0xFF}},
        WriteCase{"length_256", [](DlmsSerializer& s) { s.write_length(256); }, {0x82, 0x01, 0x00}},
        WriteCase{"length_65535", [](DlmsSerializer& s) { s.write_length(65535); }, {0x82, 0xFF, 0xFF}},
        WriteCase{"length_65536", [](DlmsSerializer& s) { s.write_length(65536); }, {0x83, 0x01, 0x00, 0x00}},
        WriteCase{"length_2p24", [](DlmsSerializer& s) { s.write_length(1 << 24); }, {0x84, 0x01, 0, 0, 0}},
        WriteCase{"date_time", [](DlmsSerializer& s) { s.write_date_time(example_date_time()); },
                  // Tuesday is 2: the day of week counts from Monday = 1.
                  {0x09, 0x0C, 0x07, 0xE8, 0x03, 0x05, 0x02, 0x0E, 0x07, 0x09, 0x00, 0x80, 0x00, 0x00}},
        WriteCase{"date_on_a_sunday", [](DlmsSerializer& s) { s.write_date(sdk::utils::make_date(2024, 3, 3)); },
                  {0x09, 0x05, 0x07, 0xE8, 0x03, 0x03, 0x07}},
        WriteCase{"date_weekday_not_specified",
                  [](DlmsSerializer& s) { s.write_date(sdk::utils::SdkDate{0xFFFF, 0xFF, 0xFF, 0xFF}); },
                  {0x09, 0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        WriteCase{"scaled_2_5", [](DlmsSerializer& s) { s.write_long_unsigned_scaled(2.5f, 10); }, {0x12, 0x00, 0x19}},
        WriteCase{"scaled_1_15", [](DlmsSerializer& s) { s.write_long_unsigned_scaled(1.15f, 10); }, {0x12, 0x00, 0x0B}},
        WriteCase{"scaled_0_29", [](DlmsSerializer& s) { s.write_double_long_unsigned_scaled(0.29f, 10); },
                  {0x06, 0, 0, 0, 2}},
        WriteCase{"obis", [](DlmsSerializer& s) { s.write_obis("1.0.1.8.0.255"); },
                  {0x09, 0x06, 0x01, 0x00, 0x01, 0x08, 0x00, 0xFF}},
        WriteCase{"signed_and_wide",
                  [](DlmsSerializer& s) {
                    s.write_integer(-2).write_long(-2).write_double_long(-2).write_long64_unsigned(1);
                  },
                  {0x0F, 0xFE, 0x10, 0xFF, 0xFE, 0x05, 0xFF, 0xFF, 0xFF, 0xFE, 0x15, 0, 0, 0, 0, 0, 0, 0, 1}},
        WriteCase{"visible_string", [](DlmsSerializer& s) { s.write_visible_string("abc"); }, {0x0A, 3, 'a', 'b', 'c'}},
        WriteCase{"object_definition",
                  [](DlmsSerializer& s) {
                    s.write_structure([](DlmsSerializer& b) {
                      b.write_object_definition(CosemAttributeDescriptor(8, Obis("0.0.1.0.0.255"), 2));
                    });
                  },
                  {0x02, 0x04, 0x12, 0x00, 0x08, 0x09, 0x06, 0, 0, 1, 0, 0, 0xFF, 0x0F, 0x02, 0x12, 0x00, 0x00}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Serializer, LargeContainersUseTheLongCountForm) {
  Bytes out = serialize([](DlmsSerializer& s) {
    s.write_array([](DlmsSerializer& a) {
      for (int i = 0; i < 130; ++i) a.write_unsigned(static_cast<uint8_t>(i));
    });
  });
  ASSERT_EQ(out.size(), 3u + 260u);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 0x81);
  EXPECT_EQ(out[2], 130);
  EXPECT_EQ(out[3], 0x11);
  EXPECT_EQ(out[262], 129);
  DlmsParser parser(out.data(), static_cast<uint32_t>(out.size()));
  EXPECT_EQ(parser.read_value_tree().children.size(), 130u);
}

TEST(Serializer, ValuesThatDoNotFitAndOutOfRangeScalesAreRefused) {
  std::array<uint8_t, 4> storage{};
  DlmsSerializer s(storage.data(), static_cast<uint16_t>(storage.size()));
  s.write_long_unsigned(1);
  try {
    s.write_long_unsigned(2);
    FAIL();
  } catch (const DlmsException& e) {
    EXPECT_EQ(e.code(), 69);
  }
  EXPECT_EQ(s.position(), 3u);
  EXPECT_THROW(s.write_structure([](DlmsSerializer&) {}), DlmsException);
  EXPECT_THROW(s.write_long_unsigned_scaled(7000.0f, 10), DLMSErrorInvalidArgumentException);
  EXPECT_THROW(s.write_double_long_unsigned_scaled(-1.0f, 1), DLMSErrorInvalidArgumentException);
  EXPECT_THROW(s.write_length(-1), DLMSErrorInvalidArgumentException);
}

// ---------- parser ----------

struct ValueCase {
  const char* name;
  Bytes input;
  F hint;
  std::string expected;
};

class ReadValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ReadValue, GivesTheExactTextAndConsumesTheValue) {
  const auto& c = GetParam();
  Bytes data = c.input;
  data.push_back(0x11);  // a following value must start where this one ends
  data.push_back(0x2A);
  DlmsParser parser(data.data(), static_cast<uint32_t>(data.size()));
  EXPECT_EQ(parser.read_value(c.hint), c.expected);
  EXPECT_EQ(parser.read_value(), "42");
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ReadValue,
    ::testing::Values(
        ValueCase{"u32", {0x06, 0, 0, 0x04, 0xD2}, F::DEFAULT_FORMAT, "1234"},
        ValueCase{"u32_hex", {0x06, 0, 0, 0x04, 0xD2}, F::HEX_FORMAT, "4D2"},
        ValueCase{"i16", {0x10, 0xFF, 0xFE}, F::DEFAULT_FORMAT, "-2"},
        ValueCase{"i8", {0x0F, 0x80}, F::DEFAULT_FORMAT, "-128"},
        ValueCase{"ascii", {0x09, 0x04, 0x41, 0x42, 0x00, 0x43}, F::ASCII_FORMAT, "AB"},
        ValueCase{"octets_hex", {0x09, 0x04, 0x41, 0x42, 0x00, 0x43}, F::DEFAULT_FORMAT, "41420043"},
        ValueCase{"day_month", {0x09, 0x02, 0x1F, 0x0C}, F::DAY_MONTH_FORMAT, "31/12"},
        ValueCase{"hour_minute", {0x09, 0x02, 0x1F, 0x0C}, F::HOUR_MINUTE_FORMAT, "31:12"},
        ValueCase{"day_month_rest_consumed", {0x09, 0x03, 0x1F, 0x0C, 0x99}, F::DAY_MONTH_FORMAT, "31/12"},
        ValueCase{"bcd", {0x0D, 0x02, 0x12, 0x34}, F::DEFAULT_FORMAT, "1234"},
        ValueCase{"float32_low_first", {0x17, 0x00, 0x00, 0xC0, 0x3F}, F::DEFAULT_FORMAT, "1.50"},
        ValueCase{"float64", {0x18, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}, F::DEFAULT_FORMAT, "1.5000"},
        ValueCase{"string", {0x0A, 0x03, 0x61, 0x62, 0x63}, F::DEFAULT_FORMAT, "abc"},
        ValueCase{"bool", {0x03, 0x01}, F::DEFAULT_FORMAT, "true"},
        ValueCase{"u64", {0x15, 0, 0, 0, 1, 0, 0, 0, 0}, F::DEFAULT_FORMAT, "4294967296"},
        ValueCase{"i64", {0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, F::DEFAULT_FORMAT, "-1"},
        ValueCase{"date_clamped", {0x1A, 0x07, 0xE8, 0x02, 0xFF, 0x04}, F::DEFAULT_FORMAT, "29/02/2024"},
        ValueCase{"date_unspecified", {0x1A, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, F::DEFAULT_FORMAT, "DD/MM/YYYY"},
        ValueCase{"time_invalid", {0x1B, 0x0C, 0x1E, 0xFF, 0xFF}, F::DEFAULT_FORMAT, "hh:mm:ss"},
        ValueCase{"time", {0x1B, 0x0C, 0x1E, 0x05, 0xFF}, F::DEFAULT_FORMAT, "12:30:05:00"},
        ValueCase{"date_time",
                  {0x19, 0x07, 0xE8, 0x03, 0x05, 0x03, 0x0E, 0x07, 0x09, 0x00, 0x80, 0x00, 0x00},
                  F::DEFAULT_FORMAT,
                  "05/03/2024 14:07:09"},
        ValueCase{"date_time_hint",
                  {0x09, 0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x00, 0x00},
                  F::DATE_TIME_FORMAT,
                  "DD/MM/YYYY hh:mm:ss"},
        ValueCase{"bitstring_digits", {0x04, 0x0A, 0x05, 0xC0}, F::DEFAULT_FORMAT, "0000010111"},
        ValueCase{"bitstring_empty", {0x04, 0x00}, F::DEFAULT_FORMAT, ""},
        ValueCase{"utf8_text", {0x0C, 0x02, 0xC3, 0xA9}, F::DEFAULT_FORMAT, "\xC3\xA9"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Parser, StructureHeaderLeavesPositionAtFirstElement) {
  Bytes data{0x02, 0x03, 0x11, 0x05};
  DlmsParser p(data.data(), 4);
  EXPECT_EQ(p.read_value(), "");
  EXPECT_EQ(p.position(), 2u);
}

TEST(Parser, ValueTreeObisAndRawTexts) {
  Bytes tree{0x02, 0x02, 0x11, 0x05, 0x09, 0x02, 0xAB, 0xCD};
  DlmsParser p(tree.data(), static_cast<uint32_t>(tree.size()));
  EXPECT_TRUE(p.can_read_value());
  EXPECT_EQ(p.position(), 0u);
  DlmsValue v = p.read_value_tree();
  EXPECT_EQ(v.type_info.type_id, DlmsDataTypeId::STRUCTURE);
  EXPECT_EQ(v.type_info.size, 2u);
  ASSERT_EQ(v.children.size(), 2u);
  EXPECT_EQ(v.children[0].type_info.type_id, DlmsDataTypeId::UINT8);
  EXPECT_EQ(v.children[0].text, "05");
  EXPECT_EQ(v.children[1].type_info.type_id, DlmsDataTypeId::OCTET_STRING);
  EXPECT_EQ(v.children[1].type_info.size, 2u);
  EXPECT_EQ(v.children[1].text, "ABCD");
  EXPECT_FALSE(p.can_read_value());

  Bytes obis{0x09, 0x06, 0x01, 0x00, 0x01, 0x08, 0x00, 0xFF};
  DlmsParser o(obis.data(), static_cast<uint32_t>(obis.size()));
  EXPECT_EQ(o.read_obis_text(), "1.0.1.8.0.255");

  Bytes raw{0x0A, 0x0B, 0x0C, 0x20, 0x24};
  DlmsParser r(raw.data(), static_cast<uint32_t>(raw.size()));
  EXPECT_EQ(r.read_hex_text(3, true), "0A 0B 0C");
  EXPECT_EQ(r.read_bcd_text(2, false), "2024");
  EXPECT_THROW(r.read_boolean_text(), DlmsException) << "a missing value byte is truncated data, not false";
}

// Device data that are not what they claim raise instead of being read leniently.
TEST(Parser, MalformedDeviceDataRaises) {
  auto raises = [](Bytes bytes, const std::function<void(DlmsParser&)>& read) {
    DlmsParser p(bytes.data(), static_cast<uint32_t>(bytes.size()));
    try {
      read(p);
    } catch (const std::exception&) {
      return true;
    }
    return false;
  };
  EXPECT_TRUE(raises({0x2A}, [](DlmsParser& p) { p.read_bcd_text(1, false); })) << "BCD nibble above 9";
  EXPECT_TRUE(raises({0x12, 0x3A, 0x01}, [](DlmsParser& p) { p.read_raw_bcd3(); }));
  EXPECT_TRUE(raises({0x80}, [](DlmsParser& p) { p.read_length(); })) << "length byte 0x80";
  EXPECT_TRUE(raises({0x80}, [](DlmsParser& p) { p.read_size(); }));
  EXPECT_TRUE(raises({0x0C, 0x02, 0x61, 0xFF}, [](DlmsParser& p) { p.read_value(); })) << "bad UTF-8 byte";
  EXPECT_TRUE(raises({0x0C, 0x02, 0xC0, 0x80}, [](DlmsParser& p) { p.read_value(); })) << "overlong UTF-8";
  EXPECT_TRUE(raises({0x0C, 0x01, 0xE2}, [](DlmsParser& p) { p.read_value(); })) << "UTF-8 cut inside a character";
  EXPECT_FALSE(raises({0x12, 0x34, 0x99}, [](DlmsParser& p) { p.read_raw_bcd3(); }));
}

TEST(Parser, BlocksJoinAcrossValueBoundaries) {
  ReplyBlocks blocks{{0x11, 0x01, 0x06}, {0x00, 0x00, 0x04, 0xD2, 0x09}, {0x01}, {0xAA}};
  DlmsParser p;
  p.set_blocks(blocks);
  EXPECT_EQ(p.read_unsigned(), 1);
  EXPECT_EQ(p.read_double_long_unsigned(), 1234u);
  EXPECT_EQ(p.read_octet_string(), Bytes{0xAA});
  EXPECT_TRUE(p.no_more_blocks());
  EXPECT_EQ(blocks.size(), 4u);  // the caller's queue was copied

  Bytes big(300);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i);
  Bytes encoded{0x09, 0x82, 0x01, 0x2C};
  encoded.insert(encoded.end(), big.begin(), big.end());
  ReplyBlocks three;
  for (std::size_t at = 0; at < encoded.size(); at += 128) {
    three.emplace_back(encoded.begin() + static_cast<std::ptrdiff_t>(at),
                       encoded.begin() + static_cast<std::ptrdiff_t>(std::min(at + 128, encoded.size())));
  }
  auto shared = std::make_shared<ReplyBlocks>(three);
  DlmsParser q(shared);
  EXPECT_EQ(q.read_octet_string(), big);
  EXPECT_TRUE(shared->empty()) << "the shared queue is read in place";
}

TEST(Parser, DescriptorBlocksReadInPushOrder) {
  CosemAttributeDescriptor d(3, Obis("1.0.1.8.0.255"), 2);
  d.push_reply_block({0x11, 1});
  d.push_reply_block({0x11, 2});
  d.push_reply_block({0x11, 3});
  DlmsParser p(std::make_shared<ReplyBlocks>(d.reply_blocks()));
  EXPECT_EQ(p.read_unsigned(), 1);
  EXPECT_EQ(p.read_unsigned(), 2);
  EXPECT_EQ(p.read_unsigned(), 3);
  ReplyBlocks hex{{0x01, 0x02}, {0x03}};
  DlmsParser all;
  all.set_blocks(hex);
  EXPECT_EQ(all.read_all_hex(true), "01 0203");
}

int32_t code_of(const std::function<void()>& read) {
  try {
    read();
  } catch (const DlmsException& e) {
    return e.code();
  } catch (const DlmsParserInternalError&) {
    return -1;
  } catch (const DLMSErrorInvalidArgumentException&) {
    return -2;
  }
  return -100;
}

TEST(Parser, ErrorsByReader) {
  auto over = [](Bytes data, auto read) {
    return code_of([data, read]() mutable {
      DlmsParser p(data.data(), static_cast<uint32_t>(data.size()));
      read(p);
    });
  };
  EXPECT_EQ(over({0x00}, [](DlmsParser& p) { p.read_unsigned(); }), 7);
  EXPECT_EQ(over({0x13}, [](DlmsParser& p) { p.read_octet_string(); }), 7);
  EXPECT_EQ(over({0x00}, [](DlmsParser& p) { p.read_integer_direct(); }), -1);
  EXPECT_EQ(over({0x13, 0, 0, 0, 0}, [](DlmsParser& p) { p.read_double_long(); }), 5);
  EXPECT_EQ(over({0x12, 0, 1}, [](DlmsParser& p) { p.read_unsigned(); }), -1);
  EXPECT_EQ(over({0x11, 1}, [](DlmsParser& p) { p.read_enum(); }), 5);
  EXPECT_EQ(over({0x02, 0x02}, [](DlmsParser& p) { p.expect_structure(3); }), 5);
  EXPECT_EQ(over({0x01, 0x03}, [](DlmsParser& p) { p.expect_structure(3); }), 4);
  EXPECT_EQ(over({0x03, 0x02}, [](DlmsParser& p) { p.read_boolean(); }), -1);
  EXPECT_EQ(over({0x85}, [](DlmsParser& p) { p.read_length(); }), -2);
  EXPECT_EQ(over({0x85}, [](DlmsParser& p) { p.read_size(); }), 5);
  EXPECT_EQ(over({0x06, 0x00, 0x01}, [](DlmsParser& p) { p.read_double_long_unsigned(); }), 3);
  EXPECT_EQ(over({}, [](DlmsParser& p) { p.read_raw_u8(); }), 3);
  EXPECT_EQ(over({0x09, 0x84, 0xFF, 0xFF, 0xFF, 0xFF}, [](DlmsParser& p) { p.read_octet_string(); }), 3);
  EXPECT_EQ(over({0x01, 0x84, 0xFF, 0xFF, 0xFF, 0xFF}, [](DlmsParser& p) { p.read_value_tree(); }), 3);
  EXPECT_EQ(over({0x09, 0x05, 0, 0, 0, 0, 0}, [](DlmsParser& p) { p.read_value(F::DATE_TIME_FORMAT); }), 5);
  Bytes deep;
  for (int i = 0; i < 200; ++i) deep.insert(deep.end(), {0x02, 0x01});
  EXPECT_EQ(over(deep, [](DlmsParser& p) { p.read_value_tree(); }), 3);
  EXPECT_EQ(over({0x09, 0x04, 0, 0, 0, 0}, [](DlmsParser& p) { p.read_date(); }), -1);
  EXPECT_EQ(over({0x09, 0x0B}, [](DlmsParser& p) { p.read_date_time(); }), -1);
  EXPECT_EQ(over({0x09, 0x0B}, [](DlmsParser& p) { p.read_date_time_with_deviation(); }), 5);
}

TEST(Parser, LengthsBitStringsDatesAndTimes) {
  Bytes lengths{0x7F, 0x83, 0x01, 0x02, 0x03};
  DlmsParser l(lengths.data(), static_cast<uint32_t>(lengths.size()));
  EXPECT_EQ(l.read_length(), 127u);
  EXPECT_EQ(l.read_length(), 66051u);

  Bytes bits{0x04, 0x0A, 0x05, 0xC0};
  DlmsParser b(bits.data(), static_cast<uint32_t>(bits.size()));
  std::vector<bool> out;
  b.read_bit_string(out);
  EXPECT_EQ(out, (std::vector<bool>{true, false, true, false, false, false, false, false, false, false}));

  Bytes date{0x09, 0x05, 0x07, 0xE8, 0x02, 0x1E, 0xFF};
  DlmsParser d(date.data(), static_cast<uint32_t>(date.size()));
  auto day = d.read_date();
  EXPECT_EQ(day.year, 2024);
  EXPECT_EQ(day.month, 2);
  EXPECT_EQ(day.day, 29);
  EXPECT_EQ(day.weekday, 5);  // Thursday

  Bytes time{0x09, 0x04, 0x0C, 0x1E, 0x00, 0xFF};
  DlmsParser t(time.data(), static_cast<uint32_t>(time.size()));
  auto tm = t.read_time();
  EXPECT_EQ(tm.hour, 12);
  EXPECT_EQ(tm.minute, 30);
  EXPECT_EQ(tm.hundredths, 0);

  Bytes texts{0x02, 0x02, 0x11, 0x07, 0x0A, 0x01, 'x'};
  DlmsParser s(texts.data(), static_cast<uint32_t>(texts.size()));
  EXPECT_EQ(s.read_structure_texts(), (std::vector<std::string>{"7", "x"}));

  Bytes scaled{0x12, 0x30, 0x39, 0x11, 0x05};
  DlmsParser sc(scaled.data(), static_cast<uint32_t>(scaled.size()));
  EXPECT_EQ(sc.read_long_unsigned_scaled_text(100, "{:1.2f}"), "123.45");
  EXPECT_EQ(sc.read_unsigned_scaled_text(0, "{:1.2f}"), "inf");
}

TEST(Parser, SerializedValuesReadBack) {
  Bytes out = serialize([](DlmsSerializer& s) {
    s.write_structure([](DlmsSerializer& b) {
      b.write_date_time(example_date_time()).write_double_long_unsigned(7).write_visible_string("hi");
    });
  });
  DlmsParser p(out.data(), static_cast<uint32_t>(out.size()));
  p.expect_structure(3);
  auto dt = p.read_date_time_with_deviation();
  EXPECT_EQ(dt.date.day, 5);
  EXPECT_EQ(dt.time.hour, 14);
  EXPECT_EQ(dt.deviation, 0x8000);
  EXPECT_EQ(p.read_double_long_unsigned_direct(), 7u);
  EXPECT_EQ(p.read_value(), "hi");
}

}  // namespace
