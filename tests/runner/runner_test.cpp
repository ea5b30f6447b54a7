// The shared RPC runner seen through a test-only family: a real gRPC server
// and client, the transport opened on a pseudo-terminal or loopback TCP
// peer, the family's classifier turned into failure replies or statuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "call/phy_exception_result.h"
#include "fake_phy_service.h"
#include "phy/phy_exceptions.h"
#include "services/runner/rpc_runner.h"
#include "test_peers.h"
#include "testing/runner_test.grpc.pb.h"

namespace {

using namespace std::chrono_literals;
using tvx::runner::Outcome;
using tvx::testing::RunnerTestReply;
using tvx::testing::RunnerTestRequest;

struct Known : std::exception {};
struct WithText : std::exception {
  const char* what() const noexcept override { return "the meter said no"; }
};
struct Unlisted : std::exception {};
struct BadRow : std::exception {};

// The family's catch list: rethrown in one try, ordered, returning data.
Outcome classify_test_family(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Known&) {
    return tvx::runner::reply_code("std.family_exception.code", 7);
  } catch (const WithText& e) {
    return tvx::runner::reply_code_with_text("std.family_exception.code", 8, "std.family_exception.message", e.what());
  } catch (const BadRow&) {
    return tvx::runner::reply_code("std.no_such_member.code", 1);
  } catch (const std::exception& e) {
    if (const auto result = tvx::phy::phy_layer_result(e))
      return tvx::runner::reply_code("std.phy_exception.result", *result);
    return tvx::runner::unexpected_error();
  }
}

// What the server side saw of the last call; a cancelled client never sees it.
struct Seen {
  std::mutex mutex;
  std::condition_variable cv;
  std::vector<std::string> events;
  bool ended = false;

  void note(std::string event) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      events.push_back(std::move(event));
    }
    cv.notify_all();
  }

  bool has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
};

// A session kind for the test: the transport as it is, its end recorded.
class RawLink {
 public:
  struct Options {
    Seen* seen;
  };
  RawLink(tvx::runner::CallEdge& edge, const Options& options) : phy(*edge.phy), seen_(*options.seen) {}
  ~RawLink() { seen_.note("session closed"); }
  sdk::phy::Phy& phy;

 private:
  Seen& seen_;
};

std::string exchange(sdk::phy::Phy& phy) {
  const std::uint8_t frame[] = {0x7E, 0xA0, 0x07};
  phy.write(frame, 3);
  std::uint8_t answer[3] = {};
  std::uint32_t got = 0;
  while (got < 3) got += phy.read(answer + got, 3 - got);
  return std::string(reinterpret_cast<const char*>(answer), got) == "\x7E\xA0\x07" ? "echo" : "garbled";
}

class RunnerTestService final : public tvx::testing::RunnerTest::Service {
 public:
  grpc::Status Run(grpc::ServerContext* context, const RunnerTestRequest* request,
                   grpc::ServerWriter<RunnerTestReply>* writer) override {
    const std::string& scenario = request->scenario();
    tvx::runner::Road road{&request->phy(), tvx::runner::default_serial(), "TEST", classify_test_family};
    // A line whose reads wait a minute: only sliced reads let a cancelled
    // call end well inside the test's limits.
    if (scenario == "hold") road.serial_defaults.timeout.read_timeout_constant = 60000;
    grpc::Status status;
    if (scenario == "no_device") {
      road.phy = nullptr;
      status = tvx::runner::run_rpc<tvx::runner::NoDevice>(*context, *writer, road, {}, [&](tvx::runner::NoDevice&) {
        RunnerTestReply reply;
        reply.set_data("no transport");
        writer->Write(reply);
      });
    } else {
      status = tvx::runner::run_rpc<RawLink>(*context, *writer, road, {&seen}, [&](RawLink& link) {
        if (scenario == "known") throw Known();
        if (scenario == "with_text") throw WithText();
        if (scenario == "other") throw Unlisted();
        if (scenario == "bad_row") throw BadRow();
        if (scenario == "hold") {
          seen.note("holding");
          std::uint8_t byte = 0;
          for (;;) {
            try {
              link.phy.read(&byte, 1);
            } catch (const sdk::phy::PhyExceptionTimeout&) {
              // the peer is silent: keep waiting for the client to go
            }
          }
        }
        RunnerTestReply reply;
        reply.set_data(exchange(link.phy));
        writer->Write(reply);
      });
    }
    seen.note("status " + std::to_string(status.error_code()));
    {
      std::lock_guard<std::mutex> lock(seen.mutex);
      seen.ended = true;
    }
    seen.cv.notify_all();
    return status;
  }

  Seen seen;
};

// The serial library holds a port with an exclusive lock: taking it shows
// that the transport has been released.
bool port_is_free(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

enum class Peer { serial, tcp };

class RunnerTest : public ::testing::TestWithParam<Peer> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.running());
    stub = tvx::testing::RunnerTest::NewStub(
        grpc::CreateChannel("127.0.0.1:" + std::to_string(server.port()), grpc::InsecureChannelCredentials()));
  }

  RunnerTestRequest request(const std::string& scenario, bool frames = true) {
    RunnerTestRequest r;
    r.set_scenario(scenario);
    r.mutable_phy()->set_send_callbacks(frames);
    if (GetParam() == Peer::serial) {
      r.mutable_phy()->mutable_serial()->set_portname(pty.path());
    } else {
      r.mutable_phy()->mutable_tcp()->set_ip("127.0.0.1");
      r.mutable_phy()->mutable_tcp()->set_portnumber(tcp_echo.port());
    }
    return r;
  }

  std::vector<RunnerTestReply> call(const RunnerTestRequest& r, grpc::Status& status,
                                    bool* port_free_at_failure = nullptr) {
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + 10s);
    auto reader = stub->Run(&context, r);
    std::vector<RunnerTestReply> replies;
    RunnerTestReply reply;
    while (reader->Read(&reply)) {
      if (port_free_at_failure && reply.std().has_family_exception()) *port_free_at_failure = port_is_free(pty.path());
      replies.push_back(reply);
    }
    status = reader->Finish();
    return replies;
  }

  RunnerTestService service;
  phy_test::LoopbackServer server{service};
  phy_test::PtyEchoPeer pty;
  phy_test::TcpPeer tcp_echo{phy_test::TcpPeer::echo()};
  phy_test::TcpPeer silent_tcp{[](int fd) {
    char buffer[256];
    while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    ::close(fd);
  }};
  std::unique_ptr<tvx::testing::RunnerTest::Stub> stub;
};

TEST_P(RunnerTest, FramesStreamOnlyWhenAskedThenTheResult) {
  for (const bool frames : {true, false}) {
    grpc::Status status;
    const auto replies = call(request("exchange", frames), status);
    ASSERT_TRUE(status.ok()) << status.error_message();
    ASSERT_EQ(replies.size(), frames ? 3u : 1u);
    if (frames) {
      EXPECT_EQ(replies[0].std().data_tx().data(), "7E A0 07");
      EXPECT_EQ(replies[0].std().data_tx().protocol(), "TEST");
      EXPECT_EQ(replies[1].std().data_rx().data(), "7E A0 07");
    }
    EXPECT_EQ(replies.back().data(), "echo");
  }
}

// Each row of the family's table: the reply member it names, or a status.
TEST_P(RunnerTest, TheClassifierDecidesTheFailureReplyOrTheStatus) {
  struct Row {
    const char* scenario;
    grpc::StatusCode status;
    int code;  // -1: no failure reply
    const char* message;
  };
  const Row rows[] = {
      {"known", grpc::StatusCode::OK, 7, ""},
      {"with_text", grpc::StatusCode::OK, 8, "the meter said no"},
      {"other", grpc::StatusCode::UNKNOWN, -1, ""},
      {"bad_row", grpc::StatusCode::UNKNOWN, -1, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.scenario);
    grpc::Status status;
    const auto replies = call(request(row.scenario, false), status);
    EXPECT_EQ(status.error_code(), row.status);
    if (row.code < 0) {
      EXPECT_TRUE(replies.empty());
      EXPECT_EQ(status.error_message(), "Unexpected error in RPC handling");
      continue;
    }
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_TRUE(replies[0].std().has_family_exception());
    EXPECT_EQ(replies[0].std().family_exception().code(), row.code);
    EXPECT_EQ(replies[0].std().family_exception().message(), row.message);
  }
}

TEST_P(RunnerTest, ATransportFailureTakesItsRowAndTheSessionNeverOpens) {
  RunnerTestRequest r = request("exchange", false);
  if (GetParam() == Peer::serial) {
    r.mutable_phy()->mutable_serial()->set_portname("/dev/tvx-no-such-port");
  } else {
    r.mutable_phy()->mutable_tcp()->set_portnumber(1);  // nothing listens there
  }
  grpc::Status status;
  const auto replies = call(r, status);
  EXPECT_TRUE(status.ok());
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_TRUE(replies[0].std().has_phy_exception());
  EXPECT_NE(replies[0].std().phy_exception().result(), tvx::PhyLayerException::PHY_ERROR_INTERNAL);
  std::lock_guard<std::mutex> lock(service.seen.mutex);
  EXPECT_FALSE(service.seen.has("session closed"));
}

TEST_P(RunnerTest, ACallWithoutADeviceOpensNoTransport) {
  RunnerTestRequest r = request("no_device");
  r.mutable_phy()->mutable_serial()->set_portname("/dev/tvx-no-such-port");
  grpc::Status status;
  const auto replies = call(r, status);
  EXPECT_TRUE(status.ok());
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].data(), "no transport");
}

// The client goes away while the body waits on a silent line: the transport
// sees the cancellation at its next wait, the session and the transport are
// released, and the failure reply to a gone client is no error of the call.
TEST_P(RunnerTest, CancellationReachesTheTransportAndReleasesIt) {
  RunnerTestRequest r = request("hold");
  if (GetParam() == Peer::tcp) {
    r.mutable_phy()->mutable_tcp()->set_portnumber(silent_tcp.port());
  }
  {
    grpc::ClientContext context;
    auto reader = stub->Run(&context, r);
    {
      std::unique_lock<std::mutex> lock(service.seen.mutex);
      ASSERT_TRUE(service.seen.cv.wait_for(lock, 10s, [&] { return service.seen.has("holding"); }));
    }
    context.TryCancel();
    reader->Finish();
  }
  std::unique_lock<std::mutex> lock(service.seen.mutex);
  ASSERT_TRUE(service.seen.cv.wait_for(lock, 10s, [&] { return service.seen.ended; }));
  EXPECT_EQ(service.seen.events.back(), "status 0");
  EXPECT_TRUE(service.seen.has("session closed"));
  lock.unlock();
  if (GetParam() == Peer::serial) {
    EXPECT_TRUE(port_is_free(pty.path()));
  }
}

TEST_P(RunnerTest, TheTransportIsReleasedBeforeTheFailureReplyLeaves) {
  if (GetParam() != Peer::serial) {
    GTEST_SKIP() << "only a serial port is held exclusively";
  }
  bool free_at_failure = false;
  grpc::Status status;
  call(request("known", false), status, &free_at_failure);
  EXPECT_TRUE(status.ok());
  EXPECT_TRUE(free_at_failure);
}

INSTANTIATE_TEST_SUITE_P(EveryPeer, RunnerTest, ::testing::Values(Peer::serial, Peer::tcp),
                         [](const ::testing::TestParamInfo<Peer>& param_info) {
                           return std::string(param_info.param == Peer::serial ? "Serial" : "Tcp");
                         });

}  // namespace
