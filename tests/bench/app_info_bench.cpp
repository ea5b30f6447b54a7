// Round trips per second of tvx.AppInfo/GetAppName against a running server,
// from 1, 16 and 64 concurrent clients (one channel each).
//   tvx_bench_app_info <host:port> [seconds per level]
#include "utils/app_info.grpc.pb.h"

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

std::uint64_t client_loop(const std::string& target, std::chrono::steady_clock::time_point end) {
  grpc::ChannelArguments args;
  args.SetInt("grpc.use_local_subchannel_pool", 1);  // a connection of its own
  auto channel = grpc::CreateCustomChannel(target, grpc::InsecureChannelCredentials(), args);
  auto stub = tvx::AppInfo::NewStub(channel);
  std::uint64_t calls = 0;
  while (std::chrono::steady_clock::now() < end) {
    grpc::ClientContext context;
    tvx::GetAppNameReply reply;
    auto reader = stub->GetAppName(&context, tvx::GetAppNameRequest());
    while (reader->Read(&reply)) {
    }
    if (!reader->Finish().ok()) return calls;
    ++calls;
  }
  return calls;
}

double round_trips_per_second(const std::string& target, int clients, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(seconds));
  std::atomic<std::uint64_t> total{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i) threads.emplace_back([&] { total += client_loop(target, end); });
  for (auto& t : threads) t.join();
  return static_cast<double>(total.load()) / seconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fmt::print(stderr, "usage: {} <host:port> [seconds per level]\n", argv[0]);
    return 2;
  }
  const double seconds = argc > 2 ? std::atof(argv[2]) : 5.0;
  for (int clients : {1, 16, 64}) {
    fmt::print("{:3} clients: {:10.0f} round trips/s\n", clients, round_trips_per_second(argv[1], clients, seconds));
  }
  return 0;
}
