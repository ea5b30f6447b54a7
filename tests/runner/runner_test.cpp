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

// A session kind that closes like a meter session: its destructor sends a
// closing frame (failures absorbed) and records the close.  A part built
// first records its release, so a constructor that fails shows what it
// released.
class ClosingLink {
 public:
  struct Options {
    Seen* seen;
    bool fail_building;
  };
  struct BuiltPart {
    explicit BuiltPart(Seen& seen) : seen_(seen) {}
    ~BuiltPart() { seen_.note("built part released"); }
    Seen& seen_;
  };
  ClosingLink(tvx::runner::CallEdge& edge, const Options& options) : phy(*edge.phy), part_(*options.seen) {
    if (options.fail_building) throw Known();
  }
  ~ClosingLink() {
    try {
      const std::uint8_t closing[] = {0x7E, 0x53, 0x7E};
      phy.write(closing, 3);
      std::uint8_t answer[3] = {};
      std::uint32_t got = 0;
      while (got < 3) got += phy.read(answer + got, 3 - got);
    } catch (const std::exception&) {
      // a closing that fails changes nothing of the call's answer
    }
    part_.seen_.note("session closed");
  }
  ClosingLink(const ClosingLink&) = delete;
  ClosingLink& operator=(const ClosingLink&) = delete;
  sdk::phy::Phy& phy;

 private:
  BuiltPart part_;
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

// The call's writer, recording on the server side when the failure reply is
// written and whether the serial port was held at that moment.
class RecordingWriter : public grpc::ServerWriterInterface<RunnerTestReply> {
 public:
  RecordingWriter(grpc::ServerWriterInterface<RunnerTestReply>& inner, Seen& seen, std::string port)
      : inner_(inner), seen_(seen), port_(std::move(port)) {}
  void SendInitialMetadata() override { inner_.SendInitialMetadata(); }
  bool Write(const RunnerTestReply& reply, grpc::WriteOptions options) override {
    if (reply.std().has_family_exception()) {
      seen_.note(port_.empty()         ? "failure reply"
                 : port_is_free(port_) ? "failure reply, port free"
                                       : "failure reply, port held");
    }
    return inner_.Write(reply, options);
  }

 private:
  grpc::ServerWriterInterface<RunnerTestReply>& inner_;
  Seen& seen_;
  std::string port_;
};

tvx::runner::FailureOrder order_named(const std::string& name) {
  if (name == "release_then_reply") return tvx::runner::FailureOrder::release_then_reply;
  if (name == "reply_then_close_transport") return tvx::runner::FailureOrder::reply_then_close_transport;
  return tvx::runner::FailureOrder::reply_then_close_session;
}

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
    const std::size_t slash = scenario.find('/');
    if (slash != std::string::npos) {
      // "body/<order>" or "build/<order>": a coded failure of the command
      // body (after one exchange) or of the session's building, on a road
      // with that failure order.
      road.failure_order = order_named(scenario.substr(slash + 1));
      const bool building = scenario.compare(0, slash, "build") == 0;
      RecordingWriter recording(*writer, seen, request->phy().has_serial() ? request->phy().serial().portname() : "");
      status = tvx::runner::run_rpc<ClosingLink>(*context, recording, road, {&seen, building}, [&](ClosingLink& link) {
        exchange(link.phy);
        throw Known();
      });
    } else if (scenario == "no_device") {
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

// Where the one failure reply falls among the closings, per failure order:
// seen on the server (what was closed, whether the port was held when the
// reply was written) and on the client (the closing frame after the reply).
TEST_P(RunnerTest, TheFailureReplyFallsWhereTheRoadsOrderSays) {
  struct Row {
    const char* scenario;
    std::vector<std::string> events;  // "failure reply" gains the port's state on a serial line
    bool port_held_at_reply;
  };
  const Row rows[] = {
      {"body/reply_then_close_session", {"failure reply", "session closed", "built part released"}, true},
      {"body/reply_then_close_transport", {"failure reply", "session closed", "built part released"}, true},
      {"body/release_then_reply", {"session closed", "built part released", "failure reply"}, false},
      {"build/reply_then_close_session", {"built part released", "failure reply"}, false},
      {"build/release_then_reply", {"built part released", "failure reply"}, false},
      {"build/reply_then_close_transport", {"built part released", "failure reply"}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.scenario);
    {
      std::lock_guard<std::mutex> lock(service.seen.mutex);
      service.seen.events.clear();
    }
    grpc::Status status;
    const auto replies = call(request(row.scenario), status);
    ASSERT_TRUE(status.ok()) << status.error_message();

    std::vector<std::string> expected = row.events;
    for (std::string& event : expected) {
      if (event == "failure reply" && GetParam() == Peer::serial)
        event += row.port_held_at_reply ? ", port held" : ", port free";
    }
    expected.push_back("status 0");
    {
      std::lock_guard<std::mutex> lock(service.seen.mutex);
      EXPECT_EQ(service.seen.events, expected);
    }

    // The client: frames of the body's exchange, exactly one failure reply,
    // then the closing frames when the session closed after it.
    std::vector<std::string> stream;
    for (const RunnerTestReply& reply : replies) {
      if (reply.std().has_data_tx()) stream.push_back("tx " + reply.std().data_tx().data());
      if (reply.std().has_data_rx()) stream.push_back("rx " + reply.std().data_rx().data());
      if (reply.std().has_family_exception()) stream.push_back("failure 7");
    }
    const bool built = std::string(row.scenario).rfind("body", 0) == 0;  // the session was built
    std::vector<std::string> expected_stream;
    if (!built) {
      expected_stream = {"failure 7"};
    } else if (row.port_held_at_reply) {
      expected_stream = {"tx 7E A0 07", "rx 7E A0 07", "failure 7", "tx 7E 53 7E", "rx 7E 53 7E"};
    } else {
      expected_stream = {"tx 7E A0 07", "rx 7E A0 07", "tx 7E 53 7E", "rx 7E 53 7E", "failure 7"};
    }
    EXPECT_EQ(stream, expected_stream);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPeer, RunnerTest, ::testing::Values(Peer::serial, Peer::tcp),
                         [](const ::testing::TestParamInfo<Peer>& param_info) {
                           return std::string(param_info.param == Peer::serial ? "Serial" : "Tcp");
                         });

}  // namespace
