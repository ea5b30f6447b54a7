// The local PHY service client against an in-process fake service.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fake_phy_service.h"
#include "phy/phy_exceptions.h"
#include "phy/phy_grpc_client.h"
#include "recording.h"
#include "test_peers.h"

namespace {

using namespace sdk::phy;

class PhyGrpcClientTest : public ::testing::Test {
 protected:
  std::unique_ptr<Phy> make(const PhySerialConfig& serial = PhySerialConfig(), int port = 0) {
    PhyRemoteSettings remote;
    remote.host = "127.0.0.1";
    remote.port = port != 0 ? port : server.port();
    remote.call_timeout_ms = 2000;
    return tvx::phy::make_phy_grpc_client(remote, serial, listener, callbacks);
  }
  phy_test::FakePhyService service;
  phy_test::LoopbackServer server{service};
  std::shared_ptr<phy_test::RecordingListener> listener = std::make_shared<phy_test::RecordingListener>();
  std::shared_ptr<phy_test::SwitchCallbacks> callbacks = std::make_shared<phy_test::SwitchCallbacks>();
};

TEST_F(PhyGrpcClientTest, CreationSendsTheSerialSettings) {
  ASSERT_TRUE(server.running());
  auto phy = make();
  EXPECT_EQ(phy->kind(), PHY_KIND_GRPC);
  EXPECT_EQ(phy->name(), "127.0.0.1:" + std::to_string(server.port()));
  PhySerialConfig odd;
  odd.set_baudrate(1200).set_bytesize(2).set_parity(1);
  odd.stopbits = 1;
  odd.flowcontrol = 1;
  phy->configure(odd);
  const auto sent = service.configures();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].baudrate(), tvx::_9600);
  EXPECT_EQ(sent[0].bytesize(), tvx::EIGHT_BITS);
  EXPECT_EQ(sent[0].parity(), tvx::PARITY_TYPE_NONE);
  EXPECT_EQ(sent[0].stopbits(), tvx::STOPBITS_ONE);
  EXPECT_EQ(sent[0].flowcontrol(), tvx::FLOW_CONTROL_NONE);
  EXPECT_TRUE(sent[0].has_baudrate() && sent[0].has_flowcontrol());
  EXPECT_EQ(sent[1].baudrate(), tvx::_1200);
  EXPECT_EQ(sent[1].bytesize(), tvx::SEVEN_BITS);
  EXPECT_EQ(sent[1].parity(), tvx::PARITY_TYPE_ODD);
  EXPECT_EQ(sent[1].stopbits(), tvx::STOPBITS_TWO);
  EXPECT_EQ(sent[1].flowcontrol(), tvx::FLOW_CONTROL_SOFTWARE);
}

// The service's status false is a failure of the line: raised, never
// reported as sent or applied.
TEST_F(PhyGrpcClientTest, StatusFalseFromTheServiceRaises) {
  auto phy = make();
  service.refuse();
  const std::uint8_t frame[] = {1, 2};
  EXPECT_THROW(phy->write(frame, 2), PhyExceptionOpenError);
  EXPECT_TRUE(listener->reports.empty());
  EXPECT_THROW(phy->configure(PhySerialConfig()), PhyExceptionOpenError);
  EXPECT_THROW(make(), PhyExceptionOpenError);
}

// A rate the service's enum cannot carry is refused, not sent as 9600.
TEST_F(PhyGrpcClientTest, RateTheServiceCannotCarryIsRefused) {
  auto phy = make();
  PhySerialConfig odd;
  odd.set_baudrate(1000);
  EXPECT_THROW(phy->configure(odd), tvx::phy::PhyExceptionInvalidBaudrate);
  EXPECT_EQ(service.configures().size(), 1u);
}

TEST_F(PhyGrpcClientTest, WriteSendsOneElementPerByte) {
  auto phy = make();
  const std::uint8_t frame[] = {0x00, 0x7F, 0x80, 0xFF};
  EXPECT_EQ(phy->write(frame, 4), 4u);
  EXPECT_EQ(service.writes(), (std::vector<std::vector<int>>{{0, 127, 128, 255}}));
  EXPECT_EQ(listener->reports, (std::vector<phy_test::Report>{phy_test::tx({0x00, 0x7F, 0x80, 0xFF})}));
}

TEST_F(PhyGrpcClientTest, ReadKeepsAtMostCountLowBytesAndEmptyIsATimeout) {
  auto phy = make();
  service.queue_read({1, 2, 300, 4, 5, 6});
  service.queue_read({});
  std::uint8_t buffer[4] = {};
  EXPECT_EQ(phy->read(buffer, 4), 4u);
  EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + 4), (std::vector<std::uint8_t>{1, 2, 44, 4}));
  EXPECT_EQ(listener->reports, (std::vector<phy_test::Report>{phy_test::rx({1, 2, 44, 4})}));
  EXPECT_THROW(phy->read(buffer, 4), PhyExceptionTimeout);
  service.fail_reads();
  EXPECT_THROW(phy->read(buffer, 4), PhyExceptionOpenError) << "a failed call is not a silent 0";
}

TEST_F(PhyGrpcClientTest, CancelledCallsNeverReachTheService) {
  auto phy = make();
  callbacks->cancelled = true;
  const std::uint8_t one[] = {1};
  std::uint8_t buffer[1];
  EXPECT_THROW(phy->write(one, 1), PhyExceptionCancelled);
  EXPECT_THROW(phy->read(buffer, 1), PhyExceptionCancelled);
  EXPECT_TRUE(service.writes().empty());
}

TEST_F(PhyGrpcClientTest, ACallInFlightEndsAtItsDeadlineOrTheClientsCancellation) {
  using Clock = std::chrono::steady_clock;
  using namespace std::chrono_literals;
  PhyRemoteSettings remote;
  remote.host = "127.0.0.1";
  remote.port = server.port();
  remote.call_timeout_ms = 200;
  auto phy = tvx::phy::make_phy_grpc_client(remote, PhySerialConfig(), listener, callbacks);
  service.hold_reads();
  std::uint8_t buffer[4];
  auto start = Clock::now();
  EXPECT_THROW(phy->read(buffer, 4), PhyExceptionTimeout);
  EXPECT_LT(Clock::now() - start, 3s) << "the call outlived its deadline";

  remote.call_timeout_ms = 5000;  // cancellation must end the call long before this
  auto patient = tvx::phy::make_phy_grpc_client(remote, PhySerialConfig(), listener, callbacks);
  std::thread canceller([this] {
    std::this_thread::sleep_for(100ms);
    callbacks->cancelled = true;
  });
  start = Clock::now();
  EXPECT_THROW(patient->read(buffer, 4), PhyExceptionCancelled);
  EXPECT_LT(Clock::now() - start, 3s) << "cancellation waited for the deadline";
  canceller.join();
  EXPECT_TRUE(listener->reports.empty());
}

TEST_F(PhyGrpcClientTest, UnreachableServiceIsAnOpenError) {
  int closed_port = 0;
  {
    phy_test::TcpPeer gone(phy_test::TcpPeer::echo());
    closed_port = gone.port();
  }
  EXPECT_THROW(make(PhySerialConfig(), closed_port), PhyExceptionOpenError);
}

TEST(PhyGrpcClientName, HostColonPort) {
  PhyRemoteSettings remote;
  remote.host = "H";
  remote.port = 5775;
  tvx::phy::PhyGrpcClient client(remote, std::make_shared<PhyListenerEmpty>(),
                                 std::make_shared<phy_test::SwitchCallbacks>());
  EXPECT_EQ(client.name(), "H:5775");
}

}  // namespace
