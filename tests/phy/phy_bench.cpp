// Round trips of a 10-byte exchange over each transport on this machine, and
// what the TCP read window adds to a read. Prints one line per figure.
#include <chrono>
#include <cstdio>
#include <functional>

#include "fake_phy_service.h"
#include "phy/phy_grpc_client.h"
#include "phy/phy_serial.h"
#include "phy/phy_tcp.h"
#include "recording.h"
#include "test_peers.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::uint8_t frame[10] = {0x7E, 0xA0, 0x07, 1, 2, 3, 4, 5, 6, 7};

// Mean seconds per round trip over `count` exchanges.
double round_trip_seconds(sdk::phy::Phy& phy, int count) {
  std::uint8_t answer[10];
  const auto start = Clock::now();
  for (int i = 0; i < count; ++i) {
    phy.write(frame, 10);
    std::uint32_t got = 0;
    while (got < 10) got += phy.read(answer + got, 10 - got);
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / count;
}

// The same exchange on a plain blocking socket: the loopback's own cost.
double plain_socket_round_trip_seconds(int port, int count) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  std::uint8_t answer[10];
  const auto start = Clock::now();
  for (int i = 0; i < count; ++i) {
    ::send(fd, frame, 10, 0);
    ssize_t got = 0;
    while (got < 10) got += ::recv(fd, answer + got, static_cast<std::size_t>(10 - got), 0);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / count;
  ::close(fd);
  return seconds;
}

void report(const char* transport, double seconds) {
  std::printf("%-44s %9.1f round trips/s  %9.3f ms each\n", transport, 1.0 / seconds, seconds * 1e3);
}

}  // namespace

int main() {
  auto listener = std::make_shared<sdk::phy::PhyListenerEmpty>();
  auto callbacks = std::make_shared<phy_test::SwitchCallbacks>();

  {
    // The peer waits 10 ms before echoing, as a device's turnaround does: the
    // transport purges its input once its write has drained.
    phy_test::PtyEchoPeer pty(10ms);
    sdk::phy::PhySerialConfig settings;
    settings.port_name = pty.path();
    auto phy = sdk::phy::make_phy_serial(settings, listener, callbacks);
    report("serial (pseudo-terminal, 10 ms turnaround)", round_trip_seconds(*phy, 200));
  }
  {
    phy_test::TcpPeer echo(phy_test::TcpPeer::echo());
    const double plain = plain_socket_round_trip_seconds(echo.port(), 2000);
    report("plain blocking socket (baseline)", plain);
    for (std::int32_t window : {200, 20}) {
      sdk::phy::PhyTcpSettings s;
      s.host = "127.0.0.1";
      s.port = echo.port();
      s.read_window_ms = window;
      auto phy = sdk::phy::make_phy_tcp(s, listener, callbacks);
      const double seconds = round_trip_seconds(*phy, window == 200 ? 10 : 50);
      char label[64];
      std::snprintf(label, sizeof label, "TCP, read window %d ms", window);
      report(label, seconds);
      std::printf("%-44s %9.3f ms added per read\n", "", (seconds - plain) * 1e3);
    }
  }
  {
    phy_test::FakePhyService service(true);
    phy_test::LoopbackServer server(service);
    sdk::phy::PhyRemoteSettings remote;
    remote.host = "127.0.0.1";
    remote.port = server.port();
    auto phy = tvx::phy::make_phy_grpc_client(remote, sdk::phy::PhySerialConfig(), listener, callbacks);
    report("local PHY service (gRPC, in-process fake)", round_trip_seconds(*phy, 2000));
  }
  return 0;
}
