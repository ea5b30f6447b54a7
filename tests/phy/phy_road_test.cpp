// The road of a device call: a streaming RPC whose handler runs the order
// every device handler follows (callbacks, listener, serial defaults,
// connection settings, transport), sends 7E A0 07 and reads the answer, over
// a pseudo-terminal, a loopback TCP echo server and the local PHY service.
#include <gtest/gtest.h>
#include <sys/file.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "call/frame_text.h"
#include "call/phy_callback_grpc.h"
#include "call/phy_connection_settings.h"
#include "call/phy_exception_result.h"
#include "call/phy_listener_grpc.h"
#include "fake_phy_service.h"
#include "test_peers.h"
#include "testing/phy_road_test.grpc.pb.h"

namespace {

using namespace std::chrono_literals;
using tvx::testing::PhyRoadReply;
using tvx::testing::PhyRoadRequest;

// What the handler ended the call with, seen from the server side (a client
// that cancelled never receives it).
struct Outcome {
  std::mutex mutex;
  std::condition_variable done_cv;
  std::optional<tvx::testing::PhyRoadStdResponse> last;
  bool status_ok = false;
};

class PhyRoadService final : public tvx::testing::PhyRoadTest::Service {
 public:
  grpc::Status Exchange(grpc::ServerContext* context, const PhyRoadRequest* request,
                        grpc::ServerWriter<PhyRoadReply>* writer) override {
    PhyRoadReply reply;
    auto callbacks = std::make_shared<tvx::phy::PhyCallbackGrpc>(*context);
    auto listener = tvx::phy::make_phy_listener(*writer, request->phy().send_callbacks(), "DLMS/COSEM");
    const sdk::phy::PhySerialConfig defaults;
    try {
      const auto settings = tvx::phy::to_phy_connection_settings(request->phy(), defaults);
      auto phy = tvx::phy::make_phy(settings, listener, callbacks);
      const std::uint8_t frame[] = {0x7E, 0xA0, 0x07};
      phy->write(frame, 3);
      if (request->hold_until_cancelled()) {
        const auto give_up = std::chrono::steady_clock::now() + 5s;
        while (!context->IsCancelled() && std::chrono::steady_clock::now() < give_up) {
          std::this_thread::sleep_for(5ms);
        }
      }
      std::uint8_t answer[3] = {};
      std::uint32_t got = 0;
      while (got < 3) got += phy->read(answer + got, 3 - got);
      reply.mutable_std()->set_answer(tvx::phy::frame_hex_text(answer, got));
    } catch (const std::exception& failure) {
      reply.mutable_std()->mutable_phy_exception()->set_result(
          tvx::phy::phy_layer_result(failure).value_or(tvx::PhyLayerException::PHY_ERROR_INTERNAL));
    }
    writer->Write(reply);
    std::lock_guard<std::mutex> lock(outcome.mutex);
    outcome.last = reply.std();
    outcome.status_ok = true;
    outcome.done_cv.notify_all();
    return grpc::Status::OK;
  }

  Outcome outcome;
};

// The local PHY service's port is fixed: one test run at a time holds it.
class PortLock {
 public:
  PortLock() : fd_(::open("/tmp/tvx-local-phy-service-5775.lock", O_CREAT | O_RDWR, 0666)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~PortLock() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  int fd_;
};

enum class Peer { serial, tcp, local_phy_service };

class PhyRoadTest : public ::testing::TestWithParam<Peer> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(road_server.running());
    ASSERT_TRUE(phy_server.running()) << "port 5775 is taken by another program";
    stub = tvx::testing::PhyRoadTest::NewStub(
        grpc::CreateChannel("127.0.0.1:" + std::to_string(road_server.port()), grpc::InsecureChannelCredentials()));
  }

  tvx::PhyLayerParams params() {
    tvx::PhyLayerParams p;
    p.set_send_callbacks(true);
    switch (GetParam()) {
      case Peer::serial:
        p.mutable_serial()->set_portname(pty.path());
        break;
      case Peer::tcp:
        p.mutable_tcp()->set_ip("127.0.0.1");
        p.mutable_tcp()->set_portnumber(tcp_echo.port());
        break;
      case Peer::local_phy_service:
        p.mutable_phy_grpc();
        break;
    }
    return p;
  }

  std::vector<PhyRoadReply> call(const PhyRoadRequest& request, grpc::Status& status) {
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + 10s);
    auto reader = stub->Exchange(&context, request);
    std::vector<PhyRoadReply> replies;
    PhyRoadReply reply;
    while (reader->Read(&reply)) replies.push_back(reply);
    status = reader->Finish();
    return replies;
  }

  PortLock port_lock;
  PhyRoadService road_service;
  phy_test::LoopbackServer road_server{road_service};
  phy_test::FakePhyService phy_service{true};
  phy_test::LoopbackServer phy_server{phy_service, tvx::phy::local_phy_service_port};
  phy_test::PtyEchoPeer pty;
  phy_test::TcpPeer tcp_echo{phy_test::TcpPeer::echo()};
  std::unique_ptr<tvx::testing::PhyRoadTest::Stub> stub;
};

TEST_P(PhyRoadTest, FramesStreamAsTheyPassThenTheAnswer) {
  PhyRoadRequest request;
  *request.mutable_phy() = params();
  grpc::Status status;
  const auto replies = call(request, status);
  EXPECT_TRUE(status.ok()) << status.error_message();
  ASSERT_EQ(replies.size(), 3u);
  const auto& sent = replies[0].std();
  const auto& received = replies[1].std();
  ASSERT_TRUE(sent.has_data_tx());
  ASSERT_TRUE(received.has_data_rx());
  EXPECT_EQ(sent.data_tx().data(), "7E A0 07");
  EXPECT_EQ(received.data_rx().data(), "7E A0 07");
  EXPECT_EQ(sent.data_tx().protocol(), "DLMS/COSEM");
  EXPECT_EQ(received.data_rx().protocol(), "DLMS/COSEM");
  EXPECT_EQ(sent.data_tx().timestamp().size(), 23u);
  EXPECT_EQ(received.data_rx().timestamp().size(), 23u);
  EXPECT_EQ(replies[2].std().answer(), "7E A0 07");
}

TEST_P(PhyRoadTest, WithoutSendCallbacksOnlyTheResultIsStreamed) {
  PhyRoadRequest request;
  *request.mutable_phy() = params();
  request.mutable_phy()->set_send_callbacks(false);
  grpc::Status status;
  const auto replies = call(request, status);
  EXPECT_TRUE(status.ok());
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].std().answer(), "7E A0 07");
}

TEST_P(PhyRoadTest, ACancelledCallEndsWithServiceCancelled) {
  PhyRoadRequest request;
  *request.mutable_phy() = params();
  request.set_hold_until_cancelled(true);
  grpc::ClientContext context;
  auto reader = stub->Exchange(&context, request);
  PhyRoadReply reply;
  ASSERT_TRUE(reader->Read(&reply));
  EXPECT_TRUE(reply.std().has_data_tx());
  context.TryCancel();
  reader->Finish();

  std::unique_lock<std::mutex> lock(road_service.outcome.mutex);
  ASSERT_TRUE(road_service.outcome.done_cv.wait_for(lock, 10s, [&] { return road_service.outcome.last.has_value(); }));
  EXPECT_EQ(road_service.outcome.last->phy_exception().result(), tvx::PhyLayerException::PHY_ERROR_SERVICE_CANCELLED);
  EXPECT_TRUE(road_service.outcome.status_ok);
}

INSTANTIATE_TEST_SUITE_P(EveryPeer, PhyRoadTest, ::testing::Values(Peer::serial, Peer::tcp, Peer::local_phy_service),
                         [](const ::testing::TestParamInfo<Peer>& param_info) {
                           switch (param_info.param) {
                             case Peer::serial:
                               return std::string("Serial");
                             case Peer::tcp:
                               return std::string("Tcp");
                             default:
                               return std::string("LocalPhyService");
                           }
                         });

class PhyRoadRefusals : public PhyRoadTest {};

TEST_F(PhyRoadRefusals, BadTransportsEndWithTheirResultAndStatusOk) {
  struct Case {
    const char* name;
    tvx::PhyLayerParams params;
    tvx::PhyLayerException::Result result;
  };
  tvx::PhyLayerParams none;
  none.set_send_callbacks(true);
  tvx::PhyLayerParams missing_port;
  missing_port.mutable_serial()->set_portname("/dev/tvx-no-such-port");
  int closed_port = 0;
  {
    phy_test::TcpPeer gone(phy_test::TcpPeer::echo());
    closed_port = gone.port();
  }
  tvx::PhyLayerParams refused;
  refused.mutable_tcp()->set_ip("127.0.0.1");
  refused.mutable_tcp()->set_portnumber(closed_port);
  const Case cases[] = {
      {"no PHY parameters", none, tvx::PhyLayerException::PHY_ERROR_UNKNOWN_PHY},
      {"port that cannot be opened", missing_port, tvx::PhyLayerException::PHY_ERROR_COULD_NOT_OPEN},
      {"closed TCP port", refused, tvx::PhyLayerException::PHY_TCP_ERROR_SERVER_REFUSED_CONNECTION},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PhyRoadRequest request;
    *request.mutable_phy() = c.params;
    grpc::Status status;
    const auto replies = call(request, status);
    EXPECT_TRUE(status.ok());
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].std().phy_exception().result(), c.result);
  }
  PhyRoadRequest without_phy;
  grpc::Status status;
  const auto replies = call(without_phy, status);
  EXPECT_TRUE(status.ok());
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].std().phy_exception().result(), tvx::PhyLayerException::PHY_ERROR_UNKNOWN_PHY);
}

}  // namespace
