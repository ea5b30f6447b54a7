// Serial settings, their conversions from the request, the connection
// settings record, the transport factory and the failure-to-Result table.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "call/phy_connection_settings.h"
#include "call/phy_exception_result.h"
#include "call/phy_serial_params.h"
#include "phy/phy_exceptions.h"
#include "recording.h"

namespace {

using namespace sdk::phy;
using tvx::phy::PhyConnectionSettings;
using tvx::phy::to_phy_connection_settings;

TEST(PhySerialConfig, DefaultsAreNineSixHundredEightNoneOneAndOneSecond) {
  const PhySerialConfig c;
  EXPECT_EQ(c.port_name, "");
  EXPECT_EQ(c.baudrate, 9600u);
  EXPECT_EQ(c.bytesize, 3);
  EXPECT_EQ(c.parity, 0);
  EXPECT_EQ(c.stopbits, 0);
  EXPECT_EQ(c.flowcontrol, 0);
  const PhyTimeout expected{4294967295u, 1000, 0, 1000, 0};
  EXPECT_EQ(c.timeout, expected);
  EXPECT_EQ(c.second_timeout, expected);
  PhySerialConfig chained;
  chained.set_baudrate(300).set_bytesize(2).set_parity(2);
  EXPECT_EQ(chained.baudrate, 300u);
  EXPECT_EQ(chained.bytesize, 2);
  EXPECT_EQ(chained.parity, 2);
}

TEST(SerialParamsFromRequest, EveryEnumValue) {
  const std::uint32_t rates[] = {110,   300,   600,   1200,  2400,  4800,  9600,
                                 14400, 19200, 28800, 38400, 56000, 57600, 115200};
  for (int v = 1; v <= 14; ++v) EXPECT_EQ(baudrate_from_proto(v), rates[v - 1]) << v;
  const int bytesize[] = {0, 1, 2, 3};
  for (int v = 1; v <= 4; ++v) EXPECT_EQ(bytesize_code_from_proto(v), bytesize[v - 1]) << v;
  const int parity[] = {0, 1, 2, 3, 4};
  for (int v = 1; v <= 5; ++v) EXPECT_EQ(parity_code_from_proto(v), parity[v - 1]) << v;
  for (int v = 1; v <= 3; ++v) {
    EXPECT_EQ(stopbits_code_from_proto(v), v - 1) << v;
    EXPECT_EQ(flowcontrol_code_from_proto(v), v - 1) << v;
  }
}

// A value that names no setting (the zero value or a number outside the
// enum) is refused with the setting's own class, never taken as 9600 or even.
TEST(SerialParamsFromRequest, ValuesNamingNoSettingRaiseTheirClass) {
  for (const int v : {0, 15, -3}) {
    SCOPED_TRACE(v);
    EXPECT_THROW(baudrate_from_proto(v), tvx::phy::PhyExceptionInvalidBaudrate);
    EXPECT_THROW(bytesize_code_from_proto(v), tvx::phy::PhyExceptionInvalidBytesize);
    EXPECT_THROW(parity_code_from_proto(v), tvx::phy::PhyExceptionInvalidParity);
    EXPECT_THROW(stopbits_code_from_proto(v), tvx::phy::PhyExceptionInvalidStopbits);
    EXPECT_THROW(flowcontrol_code_from_proto(v), tvx::phy::PhyExceptionInvalidFlowcontrol);
  }
}

TEST(SerialParamsToService, EveryCodeAndWhatTheEnumsCannotCarry) {
  EXPECT_EQ(baudrate_to_proto(115200), tvx::_115200);
  EXPECT_EQ(baudrate_to_proto(110), tvx::_110);
  EXPECT_EQ(bytesize_code_to_proto(3), tvx::EIGHT_BITS);
  EXPECT_EQ(bytesize_code_to_proto(2), tvx::SEVEN_BITS);
  EXPECT_EQ(parity_code_to_proto(0), tvx::PARITY_TYPE_NONE);
  EXPECT_EQ(parity_code_to_proto(2), tvx::PARITY_TYPE_EVEN);
  EXPECT_EQ(stopbits_code_to_proto(2), tvx::STOPBITS_ONE_POINT_FIVE);
  EXPECT_EQ(flowcontrol_code_to_proto(2), tvx::FLOW_CONTROL_HARDWARE);
  EXPECT_THROW(baudrate_to_proto(1000), tvx::phy::PhyExceptionInvalidBaudrate);
  EXPECT_THROW(bytesize_code_to_proto(7), tvx::phy::PhyExceptionInvalidBytesize);
  EXPECT_THROW(parity_code_to_proto(9), tvx::phy::PhyExceptionInvalidParity);
  EXPECT_THROW(stopbits_code_to_proto(3), tvx::phy::PhyExceptionInvalidStopbits);
  EXPECT_THROW(flowcontrol_code_to_proto(-1), tvx::phy::PhyExceptionInvalidFlowcontrol);
}

// Handler defaults that differ from the record's own, so copying is visible.
PhySerialConfig handler_defaults() {
  PhySerialConfig d;
  d.set_baudrate(2400).set_timeout(PhyTimeout{20, 1000, 0, 1000, 0});
  return d;
}

tvx::PhyLayerParams serial_request(const std::string& port, std::function<void(tvx::PhySerialParams&)> fill = nullptr) {
  tvx::PhyLayerParams p;
  p.mutable_serial()->set_portname(port);
  if (fill) fill(*p.mutable_serial()->mutable_params());
  return p;
}

TEST(ToPhyConnectionSettings, SerialMergesPresentFieldsOverTheHandlerDefaults) {
  struct Case {
    const char* name;
    tvx::PhyLayerParams request;
    std::string port;
    std::uint32_t baudrate;
    std::int32_t bytesize, parity, stopbits, flowcontrol;
  };
  const Case cases[] = {
      {"bare name upper-cased, no params", serial_request("com7"), "COM7", 2400, 3, 0, 0, 0},
      {"device path kept as given", serial_request("/dev/ttyUSB0"), "/dev/ttyUSB0", 2400, 3, 0, 0, 0},
      {"empty name stays empty", serial_request(""), "", 2400, 3, 0, 0, 0},
      {"baud rate and parity only",
       serial_request("com1",
                      [](auto& s) {
                        s.set_baudrate(tvx::_19200);
                        s.set_parity(tvx::PARITY_TYPE_EVEN);
                      }),
       "COM1", 19200, 3, 2, 0, 0},
      {"all five",
       serial_request("com2",
                      [](auto& s) {
                        s.set_baudrate(tvx::_300);
                        s.set_bytesize(tvx::SEVEN_BITS);
                        s.set_parity(tvx::PARITY_TYPE_ODD);
                        s.set_stopbits(tvx::STOPBITS_TWO);
                        s.set_flowcontrol(tvx::FLOW_CONTROL_HARDWARE);
                      }),
       "COM2", 300, 2, 1, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PhyConnectionSettings s = to_phy_connection_settings(c.request, handler_defaults());
    EXPECT_EQ(s.kind, PHY_KIND_SERIAL);
    EXPECT_EQ(s.serial.port_name, c.port);
    EXPECT_EQ(s.serial.baudrate, c.baudrate);
    EXPECT_EQ(s.serial.bytesize, c.bytesize);
    EXPECT_EQ(s.serial.parity, c.parity);
    EXPECT_EQ(s.serial.stopbits, c.stopbits);
    EXPECT_EQ(s.serial.flowcontrol, c.flowcontrol);
    EXPECT_EQ(s.serial.timeout, handler_defaults().timeout);
  }
}

TEST(ToPhyConnectionSettings, SerialSettingNamingNoValueIsRefused) {
  EXPECT_THROW(to_phy_connection_settings(serial_request("com1", [](auto& s) { s.set_parity(tvx::UNKNOWN_PARITY); }),
                                          handler_defaults()),
               tvx::phy::PhyExceptionInvalidParity);
  EXPECT_THROW(to_phy_connection_settings(
                   serial_request("com1", [](auto& s) { s.set_baudrate(tvx::UNKNOWN_BAUDRATE); }), handler_defaults()),
               tvx::phy::PhyExceptionInvalidBaudrate);
}

TEST(ToPhyConnectionSettings, TcpKeepsHostTextAndSetsTheReadWindow) {
  tvx::PhyLayerParams p;
  p.mutable_tcp()->set_ip("Meter-Host.Example");
  p.mutable_tcp()->set_portnumber(4059);
  PhyConnectionSettings s = to_phy_connection_settings(p, handler_defaults());
  EXPECT_EQ(s.kind, PHY_KIND_TCP);
  EXPECT_EQ(s.tcp.host, "Meter-Host.Example");
  EXPECT_EQ(s.tcp.port, 4059);
  EXPECT_EQ(s.tcp.read_window_ms, 200);
  EXPECT_EQ(s.tcp.connect_timeout_ms, default_connect_timeout_ms);
  EXPECT_EQ(s.serial.baudrate, 9600u) << "the handler's defaults are not copied for TCP";

  p.set_timeout_in_seconds(3);
  EXPECT_EQ(to_phy_connection_settings(p, handler_defaults()).tcp.connect_timeout_ms, 3000);
  p.set_timeout_in_seconds(2000000000);
  EXPECT_EQ(to_phy_connection_settings(p, handler_defaults()).tcp.connect_timeout_ms, 2147483647);
}

TEST(ToPhyConnectionSettings, LocalPhyServiceOnLoopbackPort5775WithHandlerDefaults) {
  tvx::PhyLayerParams p;
  p.mutable_phy_grpc();
  const PhyConnectionSettings s = to_phy_connection_settings(p, handler_defaults());
  EXPECT_EQ(s.kind, PHY_KIND_GRPC);
  EXPECT_EQ(s.remote.port, 5775);
  EXPECT_EQ(s.remote.host, "127.0.0.1");
  EXPECT_EQ(s.serial.port_name, "");
  EXPECT_EQ(s.serial.baudrate, 2400u);
  EXPECT_EQ(s.serial.timeout, handler_defaults().timeout);
}

TEST(ToPhyConnectionSettings, NoTransportIsUnknownPhy) {
  EXPECT_THROW(to_phy_connection_settings(tvx::PhyLayerParams(), PhySerialConfig()), tvx::phy::PhyExceptionUnknownPhy);
  tvx::PhyLayerParams only_flags;
  only_flags.set_send_callbacks(true);
  only_flags.set_timeout_in_seconds(5);
  EXPECT_THROW(to_phy_connection_settings(only_flags, PhySerialConfig()), tvx::phy::PhyExceptionUnknownPhy);
}

TEST(MakePhy, KindSelectsTheFactoryAndUnknownKindsAreRefused) {
  auto listener = std::make_shared<phy_test::RecordingListener>();
  auto callbacks = std::make_shared<phy_test::SwitchCallbacks>();
  PhyConnectionSettings s;
  s.kind = PHY_KIND_UDP;
  auto udp = tvx::phy::make_phy(s, listener, callbacks);
  EXPECT_EQ(udp->kind(), PHY_KIND_UDP);
  EXPECT_EQ(udp->name(), "");
  std::uint8_t buffer[10] = {};
  EXPECT_THROW(udp->read(buffer, 10), PhyTcpExceptionRequestedOperationIsNotSupportedByTheSocket);
  EXPECT_THROW(udp->write(buffer, 10), PhyTcpExceptionRequestedOperationIsNotSupportedByTheSocket);
  EXPECT_TRUE(listener->reports.empty());

  for (std::int32_t kind : {4, -1, 1000}) {
    s.kind = kind;
    EXPECT_THROW(tvx::phy::make_phy(s, listener, callbacks), tvx::phy::PhyExceptionUnknownPhy) << kind;
  }
  // A serial port that does not exist cannot be opened.
  PhyConnectionSettings missing(PhySerialConfig().set_baudrate(9600));
  missing.serial.port_name = "/dev/tvx-no-such-port";
  EXPECT_THROW(tvx::phy::make_phy(missing, listener, callbacks), PhyExceptionOpenError);
}

template <typename Failure>
std::optional<tvx::PhyLayerException::Result> result_of() {
  return tvx::phy::phy_layer_result(Failure());
}

TEST(PhyLayerResult, EveryTransportFailureHasItsRow) {
  using R = tvx::PhyLayerException;
  EXPECT_EQ(result_of<PhyExceptionTimeout>(), R::PHY_ERROR_TIMEOUT);
  EXPECT_EQ(result_of<PhyExceptionOpenError>(), R::PHY_ERROR_COULD_NOT_OPEN);
  EXPECT_EQ(result_of<tvx::phy::PhyExceptionUnknownPhy>(), R::PHY_ERROR_UNKNOWN_PHY);
  EXPECT_EQ(result_of<tvx::phy::PhyExceptionInvalidBaudrate>(), R::PHY_ERROR_INVALID_BAUDRATE);
  EXPECT_EQ(result_of<tvx::phy::PhyExceptionInvalidBytesize>(), R::PHY_ERROR_INVALID_BYTESIZE);
  EXPECT_EQ(result_of<tvx::phy::PhyExceptionInvalidParity>(), R::PHY_ERROR_INVALID_PARITY);
  EXPECT_EQ(result_of<tvx::phy::PhyExceptionInvalidStopbits>(), R::PHY_ERROR_INVALID_STOPBITS);
  EXPECT_EQ(result_of<tvx::phy::PhyExceptionInvalidFlowcontrol>(), R::PHY_ERROR_INVALID_FLOWCONTROL);
  EXPECT_EQ(result_of<PhyExceptionCancelled>(), R::PHY_ERROR_SERVICE_CANCELLED);
  EXPECT_EQ(result_of<PhyTcpExceptionServerMayHaveExceededTheMaximumOfConnections>(), 10);
  EXPECT_EQ(result_of<PhyTcpExceptionIsAlreadyConnected>(), 11);
  EXPECT_EQ(result_of<PhyTcpExceptionServerRefusedConnection>(), 12);
  EXPECT_EQ(result_of<PhyTcpExceptionConnectionWasAborted>(), 13);
  EXPECT_EQ(result_of<PhyTcpExceptionHostNotFound>(), 14);
  EXPECT_EQ(result_of<PhyTcpExceptionHostNotFoundTryAgain>(), 15);
  EXPECT_EQ(result_of<PhyTcpExceptionHostIsUnreachable>(), 16);
  EXPECT_EQ(result_of<PhyTcpExceptionNetworkDown>(), 17);
  EXPECT_EQ(result_of<PhyTcpExceptionNetworkDroppedOnReset>(), 18);
  EXPECT_EQ(result_of<PhyTcpExceptionNetworkIsUnreachable>(), 19);
  EXPECT_EQ(result_of<PhyTcpExceptionPermissionDeniedForNetworkOperation>(), 20);
  EXPECT_EQ(result_of<PhyTcpExceptionOperationAttemptedOnAnUnconnectedSocket>(), 21);
  EXPECT_EQ(result_of<PhyTcpExceptionOperationAttemptedOnADescriptorThatIsNotASocket>(), 22);
  EXPECT_EQ(result_of<PhyTcpExceptionAsynchronousOperationAborted>(), 23);
  EXPECT_EQ(result_of<PhyTcpExceptionRequestedOperationIsNotSupportedByTheSocket>(), 24);
  EXPECT_EQ(result_of<PhyTcpExceptionOperationWasAttemptedInASocketHasAlreadyBeenClosed>(), 25);
  EXPECT_EQ(result_of<PhyTcpExceptionOperationNeedsToBeTriedAgain>(), 26);
  EXPECT_EQ(result_of<PhyTcpExceptionSocketIsClosed>(), std::nullopt);
  EXPECT_EQ(tvx::phy::phy_layer_result(std::runtime_error("x")), std::nullopt);
  EXPECT_STREQ(PhyTcpExceptionSocketIsClosed().what(), "Phy TCP layer: Socket is closed");
  EXPECT_STREQ(PhyExceptionCancelled().what(), "Phy layer was canceled");
}

}  // namespace
