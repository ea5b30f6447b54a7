// The generic ABNT command apart from gRPC: settings from a request, the
// command code and payload texts, the raw command over a scripted line, and
// the catch list.
#include <gtest/gtest.h>

#include <functional>

#include "../abnt/fake_line.h"
#include "../abnt/frames.h"
#include "../abnt/raised.h"
#include "abnt/abnt_exceptions.h"
#include "phy/phy_exceptions.h"
#include "services/abnt/abnt_command.h"

using namespace tvx::abnt;
using abnt_test::Bytes;
using abnt_test::raised;

namespace {

const sdk::common::SecretText kDefault(std::string(64, 'A'));

AbntSettingsProto request_settings() {
  AbntSettingsProto s;
  s.set_reader_number("000102");
  return s;
}

}  // namespace

TEST(AbntCommandSettings, RequestValuesAndDefaults) {
  AbntSettingsProto s = request_settings();
  auto settings = make_settings(s, kDefault);
  EXPECT_EQ(settings.timeout_s, 3) << "0 keeps the default";
  EXPECT_EQ(settings.retries, 0);
  EXPECT_EQ(settings.key[0], 0xAA) << "no password: the default setting";
  EXPECT_EQ(settings.serial_number, (std::array<std::uint8_t, 4>{})) << "stored in multipoint mode only";

  s.set_password(std::string(64, '1'));
  s.set_timeout_in_seconds(255);
  s.set_number_of_retries(2);
  s.set_meter_serial_number("12345678");
  s.set_address_mode(tvx::MULTIPOINT);
  settings = make_settings(s, kDefault);
  EXPECT_EQ(settings.key[31], 0x11);
  EXPECT_EQ(settings.timeout_s, 255);
  EXPECT_EQ(settings.retries, 2);
  EXPECT_EQ(settings.serial_number, (std::array<std::uint8_t, 4>{0x12, 0x34, 0x56, 0x78}));
}

TEST(AbntCommandSettings, RefusedRequestValues) {
  struct Case {
    const char* what;
    std::function<void(AbntSettingsProto&)> change;
    std::string expected;
  };
  const std::vector<Case> cases = {
      // Values that do not fit their byte are refused, never wrapped.
      {"time-out 300", [](AbntSettingsProto& s) { s.set_timeout_in_seconds(300); }, "AbntInvalidPayload"},
      {"time-out -1", [](AbntSettingsProto& s) { s.set_timeout_in_seconds(-1); }, "AbntInvalidPayload"},
      {"retries -1", [](AbntSettingsProto& s) { s.set_number_of_retries(-1); }, "AbntInvalidPayload"},
      {"retries 256", [](AbntSettingsProto& s) { s.set_number_of_retries(256); }, "AbntInvalidPayload"},
      {"address mode 2", [](AbntSettingsProto& s) { s.set_address_mode(static_cast<tvx::AbntAdressMode>(2)); },
       "AbntErrorInvalidAddressMode"},
      {"reader of five digits", [](AbntSettingsProto& s) { s.set_reader_number("00010"); },
       "AbntErrorInvalidReaderNumberSize"},
      {"short password", [](AbntSettingsProto& s) { s.set_password("00"); }, "AbntErrorInvalidHmacPasswordSize"},
      {"short serial number in multipoint mode",
       [](AbntSettingsProto& s) {
         s.set_address_mode(tvx::MULTIPOINT);
         s.set_meter_serial_number("123");
       },
       "AbntErrorInvalidSerialNumberSize"},
  };
  for (const auto& c : cases) {
    AbntSettingsProto s = request_settings();
    c.change(s);
    EXPECT_EQ(raised([&] { make_settings(s, kDefault); }), c.expected) << c.what;
  }
}

TEST(AbntCommandTexts, CommandCodeAndPayload) {
  EXPECT_EQ(command_code("14"), 0x14);
  EXPECT_EQ(command_code(" 0x98"), 0x98);
  EXPECT_EQ(command_code("21zz"), 0x21) << "conversion stops at the first non-digit";
  EXPECT_EQ(raised([] { command_code("198"); }), "AbntInvalidPayload") << "0x198 must not become 0x98";
  EXPECT_EQ(raised([] { command_code("-1"); }), "AbntInvalidPayload");
  EXPECT_EQ(raised([] { command_code("zz"); }), "invalid stoi argument");

  EXPECT_EQ(payload_hex_to_bytes("0A1b2"), (Bytes{0x0A, 0x1B})) << "a last odd character is dropped";
  EXPECT_EQ(payload_hex_to_bytes("1G"), (Bytes{0x01}));
  EXPECT_EQ(payload_hex_to_bytes("F"), Bytes{});
  EXPECT_EQ(raised([] { payload_hex_to_bytes("G1"); }), "invalid stoul argument");
}

TEST(AbntCommandExecution, OperationByCodeFirstByteAndType) {
  struct Case {
    const char* what;
    std::uint8_t code;
    CmdTypeProto type;
    Bytes payload;
    Bytes answer;        // after the serial number
    Bytes sent;          // frame bytes from the code on
    std::size_t digits;  // hex digits of the text
    std::string text_start;
  };
  const std::vector<Case> cases = {
      {"plain command", 0x14, SET, {0x01, 0x02}, {0xAB}, {0x14, 0, 1, 2, 0x01, 0x02}, 502, "AB00"},
      {"0x98 with 0x32 first",
       0x98,
       UNKNOWN_TYPE,
       {0x32, 0x07},
       {0x32},
       {0x98, 0, 1, 2, 0x32, 0x07},
       510,
       "1234567832"},
      {"extended read", 0x98, GET, {0x41, 0x01}, {'R', 0x41, 0xCD}, {0x98, 0, 1, 2, 'R', 0x41, 0x01}, 500, "41CD"},
      {"extended write", 0x98, SET, {0x20, 0x05}, {'W', 0x20, 0xEF}, {0x98, 0, 1, 2, 'W', 0x20, 0x05}, 498, "EF"},
  };
  for (const auto& c : cases) {
    abnt_test::FakeLine line;
    const Bytes reply = abnt_test::reply(c.code == 0x98 ? 0x98 : c.code, c.answer);
    line.responder = [&](const Bytes&) { return std::vector<Bytes>{reply}; };
    sdk::abnt::AbntClientSettings settings;
    settings.set_reader_number("000102");
    sdk::abnt::AbntClient client(settings, line, line);
    const std::string text = execute_command(client, c.code, c.type, c.payload);
    EXPECT_EQ(text.size(), c.digits) << c.what;
    EXPECT_EQ(text.substr(0, c.text_start.size()), c.text_start) << c.what;
    ASSERT_EQ(line.writes.size(), 1u) << c.what;
    EXPECT_EQ(Bytes(line.writes[0].begin(), line.writes[0].begin() + static_cast<long>(c.sent.size())), c.sent)
        << c.what;
  }
}

TEST(AbntCommandExecution, RequestsThatNameNoCommandSendNothing) {
  struct Case {
    std::uint8_t code;
    CmdTypeProto type;
    Bytes payload;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {0x98, GET, {}, "AbntInvalidPayload"},
      {0x98, UNKNOWN_TYPE, {0x41, 0x01}, "AbntInvalidCmdType"},
      {0x14, GET, Bytes(61, 1), "AbntInvalidPayload"},  // beyond the 64-byte frame body
      {0x98, GET, Bytes(60, 1), "AbntInvalidPayload"},
  };
  for (const auto& c : cases) {
    abnt_test::FakeLine line;
    sdk::abnt::AbntClientSettings settings;
    sdk::abnt::AbntClient client(settings, line, line);
    EXPECT_EQ(raised([&] { execute_command(client, c.code, c.type, c.payload); }), c.expected);
    EXPECT_TRUE(line.writes.empty());
  }
}

TEST(AbntCommandReasons, EveryFailureHasItsRow) {
  using A = tvx::AbntException;
  using P = tvx::PhyLayerException;
  struct Case {
    std::function<void()> raise;
    const char* field;
    int code;
  };
  const char* phy = "std.phy_exception.result";
  const char* abnt = "std.abnt_exception.result";
  const std::vector<Case> cases = {
      {[] { throw sdk::phy::PhyExceptionOpenError(); }, phy, P::PHY_ERROR_COULD_NOT_OPEN},
      {[] { throw sdk::phy::PhyExceptionTimeout(); }, phy, P::PHY_ERROR_TIMEOUT},
      {[] { throw sdk::phy::PhyExceptionCancelled(); }, phy, P::PHY_ERROR_SERVICE_CANCELLED},
      {[] { throw tvx::phy::PhyExceptionUnknownPhy(); }, phy, P::PHY_ERROR_UNKNOWN_PHY},
      {[] { throw tvx::phy::PhyExceptionInvalidBaudrate(); }, phy, P::PHY_ERROR_INVALID_BAUDRATE},
      {[] { throw tvx::phy::PhyExceptionInvalidBytesize(); }, phy, P::PHY_ERROR_INVALID_BYTESIZE},
      {[] { throw tvx::phy::PhyExceptionInvalidParity(); }, phy, P::PHY_ERROR_INVALID_PARITY},
      {[] { throw tvx::phy::PhyExceptionInvalidStopbits(); }, phy, P::PHY_ERROR_INVALID_STOPBITS},
      {[] { throw tvx::phy::PhyExceptionInvalidFlowcontrol(); }, phy, P::PHY_ERROR_INVALID_FLOWCONTROL},
      {[] { throw sdk::abnt::AbntParserError(); }, abnt, A::ABNT_PARSER_ERROR},
      {[] { throw sdk::abnt::AbntErrorInvalidAddressMode(); }, abnt, A::ABNT_ERROR_INVALID_ADDRESS_MODE},
      {[] { throw sdk::abnt::AbntErrorInvalidReaderNumberSize(); }, abnt, A::ABNT_ERROR_INVALID_READER_NUMBER},
      {[] { throw sdk::abnt::AbntErrorInvalidSerialNumberSize(); }, abnt, A::ABNT_ERROR_INVALID_METER_SERIAL_NUMBER},
      {[] { throw sdk::abnt::AbntErrorInvalidHmacPasswordSize(); }, abnt, A::ABNT_ERROR_INVALID_PASSWORD_HMAC_SIZE},
      {[] { throw sdk::abnt::AbntErrorInvalidHmacFormat(); }, abnt, A::ABNT_ERROR_INVALID_HMAC_FORMAT},
      {[] { throw sdk::abnt::AbntErrorInternal(); }, abnt, A::ABNT_ERROR_INTERNAL},
      {[] { throw sdk::abnt::AbntErrorDifferentCmdId(); }, abnt, A::ABNT_ERROR_DIFFERENT_CMD_ID},
      {[] { throw sdk::abnt::AbntErrorCmdNotImplemented(); }, abnt, A::ABNT_ERROR_CMD_NOT_IMPLEMENTED},
      {[] { throw sdk::abnt::AbntErrorWait(); }, abnt, A::ABNT_ERROR_WAIT},
      {[] { throw sdk::abnt::AbntErrorAck(); }, abnt, A::ABNT_ERROR_ACK},
      {[] { throw sdk::abnt::AbntErrorEnq(); }, abnt, A::ABNT_ERROR_INTERNAL},
      {[] { throw sdk::abnt::AbntErrorInvalidCrc(); }, abnt, A::ABNT_ERROR_INVALID_CRC},
      {[] { throw sdk::abnt::AbntErrorInvalidRxSize(); }, abnt, A::ABNT_ERROR_INVALID_RX_SIZE},
      {[] { throw sdk::abnt::AbntErrorInvalidTxSize(); }, abnt, A::ABNT_ERROR_INVALID_TX_SIZE},
      {[] { throw sdk::abnt::AbntErrorInvalidPassword(); }, abnt, A::ABNT_ERROR_INVALID_PASSWORD},
      {[] { throw sdk::abnt::AbntErrorCmdKeyRequired(); }, abnt, A::ABNT_ERROR_CMD_KEY_REQUIRED},
      {[] { throw sdk::abnt::AbntErrorCmdNotEnabled(); }, abnt, A::ABNT_ERROR_CMD_NOT_ENABLED},
      {[] { throw sdk::abnt::AbntErrorCmdRepeatedMagnitude(); }, abnt, A::ABNT_ERROR_CMD_REPEATED_MAGNITUDE},
      {[] { throw sdk::abnt::AbntErrorCmdInitializationError(); }, abnt, A::ABNT_ERROR_CMD_INITIALIZATION_ERROR},
      {[] { throw sdk::abnt::AbntErrorCmdAlreadyInitialized(); }, abnt, A::ABNT_ERROR_CMD_ALREADY_INITIALIZED},
      {[] { throw sdk::abnt::AbntErrorCmdInvalidParameter(); }, abnt, A::ABNT_ERROR_CMD_INVALID_PARAMETER},
      {[] { throw sdk::abnt::AbntErrorCmdBusy(); }, abnt, A::ABNT_ERROR_CMD_BUSY},
      {[] { throw sdk::abnt::AbntErrorCmdHardwareFault(); }, abnt, A::ABNT_ERROR_CMD_HARDWARE_FAULT},
      {[] { throw sdk::abnt::AbntErrorCmdBillingDelay(); }, abnt, A::ABNT_ERROR_CMD_BILLING_DELAY},
      {[] { throw sdk::abnt::AbntErrorCmdAlarm(); }, abnt, A::ABNT_ERROR_CMD_ALARM},
      {[] { throw sdk::abnt::AbntInvalidPayload(); }, abnt, A::ABNT_ERROR_INVALID_PAYLOAD},
      {[] { throw sdk::abnt::AbntInvalidCmdType(); }, abnt, A::ABNT_ERROR_INVALID_CMD_TYPE},
      {[] { throw sdk::ByteBufferUnderflow(); }, abnt, A::ABNT_ERROR_INTERNAL},
      {[] { throw std::invalid_argument("invalid stoi argument"); }, abnt, A::ABNT_ERROR_INTERNAL},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::exception_ptr failure;
    try {
      cases[i].raise();
    } catch (...) {
      failure = std::current_exception();
    }
    const tvx::runner::Outcome outcome = classify_abnt_command(failure);
    ASSERT_EQ(outcome.kind, tvx::runner::Outcome::Kind::reply) << "row " << i;
    EXPECT_STREQ(outcome.code_field, cases[i].field) << "row " << i;
    EXPECT_EQ(outcome.code, cases[i].code) << "row " << i;
    AbntClientReply reply;
    tvx::runner::fill_failure(reply, outcome);  // the path names a member of the reply
    EXPECT_TRUE(reply.has_std());
  }
  const auto outcome = classify_abnt_command(std::make_exception_ptr(42));
  EXPECT_EQ(outcome.kind, tvx::runner::Outcome::Kind::status) << "not a standard exception";
}
