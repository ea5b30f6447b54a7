// The generic DLMS service's pieces apart from gRPC: client keys, settings
// from a request, command descriptors, the request text for the log and the
// catch lists.
#include <gtest/gtest.h>

#include <stdexcept>

#include "dlms/dlms_exception.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "phy/phy_exceptions.h"
#include "services/dlms/dlms_client_commands.h"

namespace {

using namespace tvx::dlms;

TEST(DlmsClientKey, OneKeyPerEndpoint) {
  tvx::phy::PhyConnectionSettings serial;
  serial.serial.port_name = "COM3";
  EXPECT_EQ(make_client_key(serial), "COM3");
  tvx::phy::PhyConnectionSettings tcp;
  tcp.kind = sdk::phy::PHY_KIND_TCP;
  tcp.tcp.host = "10.1.2.3";
  tcp.tcp.port = -4059;
  EXPECT_EQ(make_client_key(tcp), "10.1.2.3:-4059");
  tvx::phy::PhyConnectionSettings remote;
  remote.kind = sdk::phy::PHY_KIND_GRPC;
  remote.remote.host = "127.0.0.1";
  remote.remote.port = 5775;
  EXPECT_EQ(make_client_key(remote), "127.0.0.1:5775");
  tvx::phy::PhyConnectionSettings other;
  other.kind = 7;
  EXPECT_THROW(make_client_key(other), std::runtime_error);

  // Names differing only in letter case reach one entry.
  tvx::PhyLayerParams lower;
  lower.mutable_serial()->set_portname("com3");
  EXPECT_EQ(make_client_key(tvx::phy::to_phy_connection_settings(lower, {})), "COM3");
}

DlmsParamsProto base_params() {
  DlmsParamsProto p;
  p.set_security_level(NONE);
  p.set_authentication_mode(LLS);
  p.set_communication_mode(HDLC_ONLY);
  p.set_logical_address("10");
  p.set_physical_address("11");
  p.set_lls_key("3132333435363738");
  return p;
}

TEST(DlmsClientSettingsFromRequest, AddressesRolesAndRanges) {
  const auto s = make_client_settings(base_params());
  EXPECT_EQ(s.server_logical_address(), 0x10);
  EXPECT_EQ(s.server_physical_address(), 0x11);
  EXPECT_EQ(s.authentication_mechanism(), 1);

  struct Role {
    ClientModeProto mode;
    std::uint16_t hdlc_byte;
  };
  for (const Role& r : {Role{PUBLIC_CLIENT, 0x21}, Role{READ_CLIENT, 0x07}, Role{MANAGEMENT_CLIENT, 0x03},
                        Role{UNKNOWN_CLIENT_MODE, 0x03}}) {
    DlmsParamsProto p = base_params();
    p.set_client_mode(r.mode);
    EXPECT_EQ(build_hdlc_parameters(make_client_settings(p)).client_address(), r.hdlc_byte) << r.mode;
  }
  DlmsParamsProto explicit_address = base_params();
  explicit_address.set_client_address(0x30);
  EXPECT_EQ(make_client_settings(explicit_address).client_address(), 0x30);

  DlmsParamsProto mode_e = base_params();
  mode_e.set_communication_mode(HDLC_E_MODE);
  EXPECT_EQ(build_hdlc_parameters(make_client_settings(mode_e)).server_address(), std::vector<std::uint8_t>{0x03});

  // Values the settings keep in fewer bits are refused, never cut.
  const auto refused = [](auto edit) {
    DlmsParamsProto p = base_params();
    edit(p);
    EXPECT_THROW(make_client_settings(p), sdk::dlms::DLMSErrorInvalidArgumentException);
  };
  refused([](DlmsParamsProto& p) { p.set_timeout(256); });
  refused([](DlmsParamsProto& p) { p.set_number_of_retries(300); });
  refused([](DlmsParamsProto& p) { p.set_logical_address("10000"); });
  refused([](DlmsParamsProto& p) { p.set_client_address(0x80); });
  DlmsParamsProto empty_address = base_params();
  empty_address.set_logical_address("");
  EXPECT_THROW(make_client_settings(empty_address), std::invalid_argument);
  DlmsParamsProto short_key = base_params();
  short_key.set_lls_key("31");
  EXPECT_THROW(make_client_settings(short_key), sdk::dlms::DlmsSettingsErrorInvalidLlsPassword);
}

TEST(DlmsCommandDescriptor, SimpleAndDetailedForms) {
  CommandParamsProto simple;
  simple.set_cmd_description_simple("00030100010800FF02");
  const auto d = parse_command_descriptor(simple);
  EXPECT_EQ(d.class_id(), 3);
  EXPECT_EQ(d.logical_name(), (std::vector<std::uint8_t>{1, 0, 1, 8, 0, 255}));
  EXPECT_EQ(d.index(), 2);

  CommandParamsProto detailed;
  detailed.mutable_cmd_description_detailed()->set_class_id("8");
  detailed.mutable_cmd_description_detailed()->set_obis("0.0.1.0.0.255");
  detailed.mutable_cmd_description_detailed()->set_attribute("2");
  EXPECT_EQ(parse_command_descriptor(detailed).class_id(), 8);

  CommandParamsProto short_text;
  short_text.set_cmd_description_simple("000301000108");
  EXPECT_THROW(parse_command_descriptor(short_text), std::out_of_range);
  CommandParamsProto neither;
  EXPECT_THROW(parse_command_descriptor(neither), std::invalid_argument);
  CommandParamsProto bad_obis = detailed;
  bad_obis.mutable_cmd_description_detailed()->set_obis("0.0.1.0.255");
  EXPECT_THROW(parse_command_descriptor(bad_obis), sdk::dlms::DLMSErrorOBISMustHave6BytesException);
  CommandParamsProto wide_attribute = detailed;
  wide_attribute.mutable_cmd_description_detailed()->set_attribute("256");
  EXPECT_THROW(parse_command_descriptor(wide_attribute), sdk::dlms::DLMSErrorInvalidArgumentException);
}

TEST(DlmsRequestLog, KeysAndPasswordNeverReachTheText) {
  DlmsClientRequest request;
  *request.mutable_dlms_params() = base_params();
  request.mutable_dlms_params()->mutable_hls_keys()->set_ak("A0A1A2A3A4A5A6A7A8A9AAABACADAEAF");
  request.mutable_dlms_params()->mutable_hls_keys()->set_ek("B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF");
  const std::string text = request_log_text(request);
  EXPECT_NE(text.find("\"logicalAddress\":\"10\""), std::string::npos) << text;
  EXPECT_EQ(text.find("3132333435363738"), std::string::npos) << text;
  EXPECT_EQ(text.find("A0A1"), std::string::npos) << text;
  EXPECT_EQ(text.find("B0B1"), std::string::npos) << text;
}

template <typename Failure>
std::exception_ptr failure(Failure f) {
  return std::make_exception_ptr(f);
}

TEST(DlmsCatchLists, ReasonsByClass) {
  struct Row {
    const char* name;
    std::exception_ptr failure;
    const char* field;
    int code;
  };
  const Row rows[] = {
      {"timeout", failure(sdk::phy::PhyExceptionTimeout()), "std.phy_exception.result", 1},
      {"refused TCP", failure(sdk::phy::PhyTcpExceptionServerRefusedConnection()), "std.phy_exception.result",
       tvx::PhyLayerException::PHY_TCP_ERROR_SERVER_REFUSED_CONNECTION},
      {"HDLC code 3", failure(sdk::dlms::link_layer::HdlcException(3)), "std.hdlc_exception.result", 4},
      {"HDLC code 12", failure(sdk::dlms::link_layer::HdlcException(12)), "std.hdlc_exception.result", 0},
      {"LLS password", failure(sdk::dlms::DlmsSettingsErrorInvalidLlsPassword()), "std.dlms_exception.result", 0},
      {"invalid argument", failure(sdk::dlms::DLMSErrorInvalidArgumentException()), "std.dlms_exception.result", 72},
      {"OBIS", failure(sdk::dlms::DLMSErrorOBISMustHave6BytesException()), "std.dlms_exception.result", 73},
      {"stack code not mapped", failure(sdk::dlms::DlmsException(5000)), "std.dlms_exception.result", 99},
      {"other standard", failure(std::invalid_argument("Invalid command")), "std.client_exception.error", 0},
      {"not standard", failure(42), "std.client_exception.error", 0},
  };
  for (const Row& row : rows) {
    const tvx::runner::Outcome outcome = classify_dlms_command(row.failure);
    EXPECT_EQ(outcome.kind, tvx::runner::Outcome::Kind::reply) << row.name;
    EXPECT_STREQ(outcome.code_field, row.field) << row.name;
    EXPECT_EQ(outcome.code, row.code) << row.name;
  }
  // A disconnect knows only transport failures.
  const auto hdlc = classify_dlms_disconnect(failure(sdk::dlms::link_layer::HdlcException(3)));
  EXPECT_STREQ(hdlc.code_field, "std.client_exception.error");
  EXPECT_EQ(classify_dlms_disconnect(failure(sdk::phy::PhyExceptionOpenError())).code, 2);
}

}  // namespace
