// A Modbus slave built on libmodbus, the independent peer of the Modbus
// tests and benchmark.
//
//   libmodbus_peer --tcp [--unit N] [--set SPEC]... [--quiet]
//   libmodbus_peer --rtu|--pty [--baud N] [--turnaround-ms N] [--unit N] [--set SPEC]... [--quiet]
//
// --tcp serves one client at a time on a loopback port; --rtu runs the RTU
// slave on one pseudo-terminal and relays it to a second one, whose path the
// client opens; with --baud each relayed chunk takes its wire time at that
// rate (ten bits a byte); replies wait the turnaround first (default 20 ms).
// The first stdout line is "READY tcp=127.0.0.1:PORT" or "READY pty=PATH";
// then, unless --quiet, "EVENT request HEX" for every request answered.
//
// SPEC is KIND:ADDRESS=HEX, KIND one of coil, input (discrete inputs; HEX is
// packed as on the wire, input ADDRESS in bit 0 of the first byte), holding,
// inreg (HEX is big-endian 16-bit words). Stdin takes "SET SPEC",
// "GET KIND:ADDRESS:COUNT" (answered "VALUE HEX" in the same packing) and
// "QUIT". The peer ends on QUIT, on end of input and on SIGTERM.
#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <modbus/modbus.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kTableSize = 2048;
std::atomic<bool> running{true};
bool quiet = false;

void on_signal(int) { running = false; }

std::vector<std::uint8_t> from_hex(const std::string& text) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
  }
  return out;
}

std::string to_hex(const std::uint8_t* bytes, std::size_t n) {
  std::string out;
  char two[3];
  for (std::size_t i = 0; i < n; ++i) {
    snprintf(two, sizeof two, "%02X", bytes[i]);
    out += two;
  }
  return out;
}

bool set_values(modbus_mapping_t* map, const std::string& spec) {
  const auto colon = spec.find(':');
  const auto eq = spec.find('=');
  if (colon == std::string::npos || eq == std::string::npos || eq < colon) return false;
  const std::string kind = spec.substr(0, colon);
  const int address = std::stoi(spec.substr(colon + 1, eq - colon - 1));
  const auto bytes = from_hex(spec.substr(eq + 1));
  if (kind == "coil" || kind == "input") {
    std::uint8_t* bits = kind == "coil" ? map->tab_bits : map->tab_input_bits;
    if (address + static_cast<int>(bytes.size()) * 8 > kTableSize) return false;
    for (std::size_t i = 0; i < bytes.size() * 8; ++i) bits[address + i] = bytes[i / 8] >> (i % 8) & 1;
    return true;
  }
  std::uint16_t* regs = kind == "holding" ? map->tab_registers : kind == "inreg" ? map->tab_input_registers : nullptr;
  if (regs == nullptr || address + static_cast<int>(bytes.size()) / 2 > kTableSize) return false;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    regs[address + i / 2] = static_cast<std::uint16_t>(bytes[i] << 8 | bytes[i + 1]);
  }
  return true;
}

std::string get_values(modbus_mapping_t* map, const std::string& spec) {
  const auto first = spec.find(':');
  const auto second = spec.find(':', first + 1);
  if (first == std::string::npos || second == std::string::npos) return "";
  const std::string kind = spec.substr(0, first);
  const int address = std::stoi(spec.substr(first + 1, second - first - 1));
  const int count = std::stoi(spec.substr(second + 1));
  if (address < 0 || count < 0 || address + count > kTableSize) return "";
  std::vector<std::uint8_t> out;
  if (kind == "coil" || kind == "input") {
    const std::uint8_t* bits = kind == "coil" ? map->tab_bits : map->tab_input_bits;
    out.assign(static_cast<std::size_t>((count + 7) / 8), 0);
    for (int i = 0; i < count; ++i)
      out[static_cast<std::size_t>(i / 8)] |= static_cast<std::uint8_t>(bits[address + i] << (i % 8));
  } else {
    const std::uint16_t* regs = kind == "holding" ? map->tab_registers : map->tab_input_registers;
    for (int i = 0; i < count; ++i) {
      out.push_back(static_cast<std::uint8_t>(regs[address + i] >> 8));
      out.push_back(static_cast<std::uint8_t>(regs[address + i]));
    }
  }
  return to_hex(out.data(), out.size());
}

void run_command(modbus_mapping_t* map, const std::string& text) {
  if (text.rfind("SET ", 0) == 0) {
    printf(set_values(map, text.substr(4)) ? "OK\n" : "ERROR\n");
  } else if (text.rfind("GET ", 0) == 0) {
    printf("VALUE %s\n", get_values(map, text.substr(4)).c_str());
  }
  fflush(stdout);
}

// Runs every whole line that stdin has for us (read raw, so that no line
// waits in a stdio buffer); false on QUIT or end of input.
bool handle_commands(modbus_mapping_t* map) {
  static std::string pending;
  char chunk[4096];
  const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
  if (n <= 0) return false;
  pending.append(chunk, static_cast<std::size_t>(n));
  for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
    std::string line = pending.substr(0, end);
    pending.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "QUIT") return false;
    run_command(map, line);
  }
  return true;
}

// Receives one request and answers it; returns what modbus_receive did.
int answer(modbus_t* ctx, modbus_mapping_t* map) {
  std::uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
  const int n = modbus_receive(ctx, query);
  if (n <= 0) return n;
  if (!quiet) {
    printf("EVENT request %s\n", to_hex(query, static_cast<std::size_t>(n)).c_str());
    fflush(stdout);
  }
  modbus_reply(ctx, query, n, map);
  return n;
}

// Opens a new pseudo-terminal in raw mode; returns the master, fills the
// slave's path, and keeps the slave open (in `held`) so that the master never
// sees a hang-up between two openings by others.
int open_pty(std::string& path, int& held) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
  path = ptsname(master);
  held = open(path.c_str(), O_RDWR | O_NOCTTY);
  termios tio{};
  tcgetattr(held, &tio);
  cfmakeraw(&tio);
  tcsetattr(held, TCSANOW, &tio);
  return master;
}

// Copies bytes between the two masters; each chunk takes its wire time, and
// the slave's replies (from `a`) wait the turnaround first, as a device's do:
// the client's transport purges its input once its request has left.
void relay(int a, int b, unsigned baud, unsigned turnaround_ms) {
  std::uint8_t buffer[512];
  pollfd fds[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
  while (running) {
    if (poll(fds, 2, 100) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (!(fds[i].revents & POLLIN)) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) continue;
      if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(turnaround_ms));
      if (baud != 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(n) * 10'000'000L / baud));
      }
      const int to = fds[1 - i].fd;
      for (ssize_t done = 0; done < n;) {
        const ssize_t w = write(to, buffer + done, static_cast<std::size_t>(n - done));
        if (w <= 0) break;
        done += w;
      }
    }
  }
}

int serve_rtu(modbus_mapping_t* map, int unit, unsigned baud, unsigned turnaround_ms) {
  std::string peer_path, client_path;
  int peer_held = -1, client_held = -1;
  const int peer_master = open_pty(peer_path, peer_held);
  const int client_master = open_pty(client_path, client_held);
  if (peer_master < 0 || client_master < 0) return 1;
  modbus_t* ctx = modbus_new_rtu(peer_path.c_str(), static_cast<int>(baud == 0 ? 9600 : baud), 'N', 8, 1);
  modbus_set_slave(ctx, unit);
  if (modbus_connect(ctx) != 0) return 1;
  std::thread relaying(relay, peer_master, client_master, baud, turnaround_ms);
  printf("READY pty=%s\n", client_path.c_str());
  fflush(stdout);
  while (running) {
    pollfd fds[2] = {{modbus_get_socket(ctx), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    if (poll(fds, 2, 100) <= 0) continue;
    if (fds[1].revents & (POLLIN | POLLHUP) && !handle_commands(map)) running = false;
    if (fds[0].revents & POLLIN) answer(ctx, map);
  }
  relaying.join();
  modbus_close(ctx);
  modbus_free(ctx);
  return 0;
}

int serve_tcp(modbus_mapping_t* map) {
  modbus_t* ctx = modbus_new_tcp("127.0.0.1", 0);
  const int server = modbus_tcp_listen(ctx, 1);
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  if (server < 0 || getsockname(server, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return 1;
  const int port = ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
  printf("READY tcp=127.0.0.1:%d\n", port);
  fflush(stdout);
  int client = -1;
  while (running) {
    pollfd fds[2] = {{client >= 0 ? client : server, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    if (poll(fds, 2, 100) <= 0) continue;
    if (fds[1].revents & (POLLIN | POLLHUP) && !handle_commands(map)) running = false;
    if (!(fds[0].revents & (POLLIN | POLLHUP))) continue;
    if (client < 0) {
      client = accept(server, nullptr, nullptr);
      continue;
    }
    // A closed connection makes modbus_receive fail: wait for the next client.
    modbus_set_socket(ctx, client);
    if (answer(ctx, map) <= 0) {
      close(client);
      client = -1;
    }
  }
  if (client >= 0) close(client);
  close(server);
  modbus_free(ctx);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  signal(SIGTERM, on_signal);
  signal(SIGINT, on_signal);
  signal(SIGPIPE, SIG_IGN);
  modbus_mapping_t* map = modbus_mapping_new(kTableSize, kTableSize, kTableSize, kTableSize);
  bool rtu = false;
  unsigned baud = 0;
  unsigned turnaround_ms = 20;
  int unit = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--rtu" || arg == "--pty") {
      rtu = true;
    } else if (arg == "--tcp") {
      rtu = false;
    } else if (arg == "--quiet") {
      quiet = true;
    } else if (arg == "--baud" && has_value) {
      baud = static_cast<unsigned>(std::stoul(argv[++i]));
    } else if (arg == "--turnaround-ms" && has_value) {
      turnaround_ms = static_cast<unsigned>(std::stoul(argv[++i]));
    } else if (arg == "--unit" && has_value) {
      unit = std::stoi(argv[++i]);
    } else if (arg == "--set" && has_value && set_values(map, argv[i + 1])) {
      ++i;
    } else {
      fprintf(stderr, "libmodbus_peer: bad argument %s\n", arg.c_str());
      return 2;
    }
  }
  const int rc = rtu ? serve_rtu(map, unit, baud, turnaround_ms) : serve_tcp(map);
  modbus_mapping_free(map);
  return rc;
}
