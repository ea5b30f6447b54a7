#include "server/server.h"

#include "call/dlms_stack_context.h"
#include "common/dlms_server_settings.h"
#include "common/reserved_counters.h"
#include "dlms/client/ciphering.h"
#include "server/connection_acceptor.h"
#include "server/log/config.h"
#include "server/log/logger.h"
#include "server/service_registry.h"

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/health_check_service_interface.h>
#include <grpcpp/impl/service_type.h>
#include <grpcpp/server_posix.h>

#include <pthread.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tvx {
namespace {

constexpr std::int32_t kMaxPort = 65535;

// Calls still running at a stop request get this long to end; the library
// then cancels them.
constexpr auto kShutdownGrace = std::chrono::seconds(3);
// A handler that ignores its cancellation cannot hold the process beyond this.
constexpr auto kShutdownBackstop = std::chrono::seconds(3);

// Connections that carry no call for this long are closed (the client
// reconnects on its next call), and peers that stop answering keepalive
// pings are dropped, so idle and dead connections give back their
// descriptors.
constexpr int kMaxConnectionIdleMs = 5 * 60 * 1000;
constexpr int kKeepaliveTimeMs = 30 * 1000;
constexpr int kKeepaliveTimeoutMs = 10 * 1000;

// Every connection costs a descriptor: serve as many as the system allows
// this process, not the 1,024 of the usual soft limit.
void raise_descriptor_limit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

// Blocks SIGINT and SIGTERM in this thread and every thread started after
// it, so that only the waiter below ever receives them.
sigset_t block_stop_signals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  return set;
}

// Ends the process with status 0 once a stop request has waited longer than
// the grace and the backstop together: the log is flushed first.
class ShutdownBackstop {
 public:
  void arm() {
    thread_ = std::thread([this] {
      std::unique_lock<std::mutex> lock(mutex_);
      if (done_cv_.wait_for(lock, kShutdownGrace + kShutdownBackstop, [this] { return done_; })) return;
      Logger::instance().log(LogLevel::Error, "Calls still running after the stop request: ending the process");
      Logger::instance().shutdown();
      std::cout << std::flush;
      std::_Exit(0);
    });
  }
  ~ShutdownBackstop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    done_cv_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
  std::thread thread_;
};

// Waits for a stop signal, then stops accepting and shuts the server down
// with a deadline, so that Wait returns. A shutdown that happens for another
// reason wakes the waiter with SIGTERM sent to itself by the destructor.
class StopSignalWaiter {
 public:
  StopSignalWaiter(sigset_t set, grpc::Server& server, ConnectionAcceptor& acceptor)
      : thread_([this, set, &server, &acceptor] {
          int signal_number = 0;
          sigwait(&set, &signal_number);
          if (stopping_.exchange(true)) return;
          Logger::instance().log(LogLevel::Info, "Stop requested (signal {})", signal_number);
          backstop_.arm();
          acceptor.stop();
          server.Shutdown(std::chrono::system_clock::now() + kShutdownGrace);
        }) {}
  ~StopSignalWaiter() {
    stopping_ = true;
    pthread_kill(thread_.native_handle(), SIGTERM);
    thread_.join();
  }
  StopSignalWaiter(const StopSignalWaiter&) = delete;
  StopSignalWaiter& operator=(const StopSignalWaiter&) = delete;

 private:
  std::atomic<bool> stopping_{false};
  ShutdownBackstop backstop_;
  std::thread thread_;
};

int fail(const std::string& message) {
  std::cerr << message << std::endl;
  Logger::instance().shutdown();
  return 1;
}

// The DLMS settings of config.ini ([Dlms] hls_secret, hexadecimal, never
// logged) and the invocation counters kept beside it, so that a restart never
// repeats a counter under the same key.
void configure_dlms(const std::filesystem::path& config_path) {
  IniConfig config;
  config.load(config_path);
  sdk::common::DlmsServerSettings settings;
  settings.hls_secret = sdk::common::SecretText(config.get(kDlmsHlsSecretKey, ""));
  settings.tolm_ng_fallback_hls_secret = sdk::common::SecretText(config.get(kTolmNgFallbackHlsSecretKey, ""));
  settings.tolm_ng_fallback_ek = sdk::common::SecretText(config.get(kTolmNgFallbackEkKey, ""));
  sdk::common::set_dlms_server_settings(settings);
  tvx::call::server_counter_store().set_reservations(
      std::make_shared<sdk::common::CounterStateFile>(config_path.parent_path() / kDlmsCounterStateFileName));
}

int serve(std::int32_t port) {
  if (port < 0 || port > kMaxPort) {
    std::cerr << fmt::format("Invalid server port {}: it must be 0 to {}", port, kMaxPort) << std::endl;
    return 1;
  }
  const sigset_t stop_signals = block_stop_signals();
  raise_descriptor_limit();

  Logger::instance().init();
  configure_dlms(kConfigFileName);

  const std::string address = fmt::format("0.0.0.0:{}", port);
  std::unique_ptr<ConnectionAcceptor> acceptor;
  try {
    acceptor = std::make_unique<ConnectionAcceptor>(port);
  } catch (const std::system_error& e) {
    return fail(fmt::format("Could not listen on {}: {}", address, e.code().message()));
  }

  std::vector<std::unique_ptr<grpc::Service>> services;
  for (const auto& line : service_registry()) services.push_back(line.make());

  grpc::EnableDefaultHealthCheckService(true);
  grpc::ServerBuilder builder;
  builder.AddChannelArgument(GRPC_ARG_MAX_CONNECTION_IDLE_MS, kMaxConnectionIdleMs);
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIME_MS, kKeepaliveTimeMs);
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, kKeepaliveTimeoutMs);
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
  for (auto& service : services) builder.RegisterService(service.get());

  // Connections come from our own accept loop, which outlives descriptor
  // exhaustion; the library is handed each accepted connection.
  std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
  if (!server) return fail(fmt::format("Could not start the server on {}", address));
  grpc::Server* const serving = server.get();
  acceptor->start([serving](int fd) { grpc::AddInsecureChannelFromFd(serving, fd); });
  std::cout << fmt::format("Server listening on port {}\n", acceptor->port()) << std::flush;
  Logger::instance().log(LogLevel::Info, "Server listening on port {}", acceptor->port());

  {
    StopSignalWaiter waiter(stop_signals, *server, *acceptor);
    server->Wait();
  }
  acceptor.reset();
  server.reset();
  services.clear();
  Logger::instance().log(LogLevel::Info, "Server stopped");
  Logger::instance().shutdown();
  return 0;
}

}  // namespace

// A start-up step that fails by an exception (the log writer cannot start,
// the configuration cannot be checked) ends in order with a message.
int run_server(std::int32_t port) {
  try {
    return serve(port);
  } catch (const std::exception& e) {
    return fail(fmt::format("Start-up failed: {}", e.what()));
  }
}

}  // namespace tvx
