#include "server/server.h"

#include "server/log/logger.h"
#include "server/service_registry.h"

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/health_check_service_interface.h>
#include <grpcpp/impl/service_type.h>

#include <pthread.h>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace tvx {
namespace {

constexpr std::int32_t kMaxPort = 65535;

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

// Waits for a stop signal, then shuts the server down so that Wait returns.
// A shutdown that happens for another reason wakes the waiter with SIGTERM
// sent to itself by the caller.
class StopSignalWaiter {
 public:
  StopSignalWaiter(sigset_t set, grpc::Server& server)
      : thread_([set, &server] {
          int signal_number = 0;
          sigwait(&set, &signal_number);
          server.Shutdown();
        }) {}
  ~StopSignalWaiter() {
    pthread_kill(thread_.native_handle(), SIGTERM);
    thread_.join();
  }
  StopSignalWaiter(const StopSignalWaiter&) = delete;
  StopSignalWaiter& operator=(const StopSignalWaiter&) = delete;

 private:
  std::thread thread_;
};

int fail(const std::string& message) {
  std::cerr << message << std::endl;
  Logger::instance().shutdown();
  return 1;
}

int serve(std::int32_t port) {
  if (port < 0 || port > kMaxPort) {
    std::cerr << fmt::format("Invalid server port {}: it must be 0 to {}", port, kMaxPort) << std::endl;
    return 1;
  }
  const sigset_t stop_signals = block_stop_signals();

  Logger::instance().init();

  const std::string address = fmt::format("0.0.0.0:{}", port);

  std::vector<std::unique_ptr<grpc::Service>> services;
  for (const auto& line : service_registry()) services.push_back(line.make());

  grpc::EnableDefaultHealthCheckService(true);
  grpc::ServerBuilder builder;
  // Without this the library lets a second server share a port in use.
  builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
  int selected_port = 0;
  builder.AddListeningPort(address, grpc::InsecureServerCredentials(), &selected_port);
  for (auto& service : services) builder.RegisterService(service.get());

  std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
  if (!server || selected_port == 0) {
    return fail(fmt::format("Could not listen on {}: the port is in use or not usable", address));
  }
  std::cout << fmt::format("Server listening on port {}\n", selected_port) << std::flush;

  {
    StopSignalWaiter waiter(stop_signals, *server);
    server->Wait();
  }
  server.reset();
  services.clear();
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
