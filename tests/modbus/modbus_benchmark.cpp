// Benchmark (not a test): reads of 125 holding registers from the libmodbus
// slave, by our serializer and by libmodbus's own client, over loopback TCP
// and over a pseudo-terminal paced at 9600 baud. Prints requests per second
// and, on the serial line, the time per request against its wire time.
//
//   modbus_benchmark [TCP_READS [RTU_READS [TCP_READ_WINDOW_MS [ROUNDS]]]]
//
// The two clients take turns, one run each per round, so that a machine
// shared with other work slows both alike; a side with 0 reads is skipped.
#include <modbus/modbus.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "modbus/modbus_frame.h"
#include "modbus/modbus_serializer.h"
#include "peers.h"

using namespace modbus_test;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRegisters = 125;
constexpr unsigned kBaud = 9600;
// RTU request and reply of a 125-register read, ten bits a byte on the line.
constexpr double kRtuWireSeconds = (8.0 + 5.0 + 2.0 * kRegisters) * 10.0 / kBaud;

std::string register_values() {
  std::string hex;
  char word[5];
  for (int i = 0; i < kRegisters; ++i) {
    std::snprintf(word, sizeof word, "%04X", (i * 257) & 0xFFFF);
    hex += word;
  }
  return hex;
}

// Runs `read` n times; returns the seconds taken, or a negative value when a
// read failed.
double timed(int n, const std::function<bool()>& read) {
  const auto start = Clock::now();
  for (int i = 0; i < n; ++i) {
    if (!read()) return -1.0;
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void report(const char* who, int n, double seconds, double wire_per_request) {
  if (seconds < 0) {
    std::printf("  %-22s failed\n", who);
    return;
  }
  std::printf("  %-22s %6d reads  %8.3f s  %9.1f requests/s  %7.2f ms/request", who, n, seconds, n / seconds,
              1000.0 * seconds / n);
  if (wire_per_request > 0)
    std::printf("  (wire %.2f ms, %.2f ms beyond)", 1000.0 * wire_per_request,
                1000.0 * (seconds / n - wire_per_request));
  std::printf("\n");
}

bool our_read_tcp(sdk::modbus::ModbusSerializer& s) {
  sdk::ByteBuffer reply = s.read_tcp_at(sdk::modbus::kReadHoldingRegisters, 0, kRegisters);
  return reply.remaining() == 9 + 2 * kRegisters;
}

bool our_read_rtu(sdk::modbus::ModbusSerializer& s) {
  return s.read_rtu_at(sdk::modbus::kReadHoldingRegisters, 0, kRegisters).remaining() == 2 * kRegisters;
}

bool libmodbus_read(modbus_t* ctx) {
  std::uint16_t values[kRegisters];
  return modbus_read_registers(ctx, 0, kRegisters, values) == kRegisters;
}

void tcp_side_by_side(int n, int window_ms, int rounds) {
  if (n <= 0) return;
  auto peer = libmodbus_peer({"--tcp", "--quiet", "--set", "holding:0=" + register_values()});
  if (peer->ready().empty()) return;
  std::printf("Modbus TCP, loopback, %d registers a read (our transport's read window %d ms):\n", kRegisters,
              window_ms);
  for (int round = 0; round < rounds; ++round) {
    {
      auto phy = tcp_to(*peer, window_ms);
      sdk::modbus::ModbusSerializer serializer(1, *phy);
      report("tarvex serializer", n, timed(n, [&] { return our_read_tcp(serializer); }), 0);
    }
    modbus_t* ctx = modbus_new_tcp("127.0.0.1", std::stoi(peer->where()));
    if (modbus_connect(ctx) == 0) report("libmodbus client", n, timed(n, [&] { return libmodbus_read(ctx); }), 0);
    modbus_close(ctx);
    modbus_free(ctx);
  }
}

void rtu_side_by_side(int n) {
  if (n <= 0) return;
  auto peer =
      libmodbus_peer({"--rtu", "--quiet", "--baud", std::to_string(kBaud), "--set", "holding:0=" + register_values()});
  if (peer->ready().empty()) return;
  std::printf("Modbus RTU, pseudo-terminal paced at %u baud, 20 ms turnaround, %d registers a read:\n", kBaud,
              kRegisters);
  {
    auto phy = serial_to(*peer, 1000);
    sdk::modbus::ModbusSerializer serializer(1, *phy);
    report("tarvex serializer", n, timed(n, [&] { return our_read_rtu(serializer); }), kRtuWireSeconds);
  }
  modbus_t* ctx = modbus_new_rtu(peer->where().c_str(), static_cast<int>(kBaud), 'N', 8, 1);
  modbus_set_slave(ctx, 1);
  modbus_set_response_timeout(ctx, 1, 0);
  if (modbus_connect(ctx) == 0) {
    report("libmodbus client", n, timed(n, [&] { return libmodbus_read(ctx); }), kRtuWireSeconds);
  }
  modbus_close(ctx);
  modbus_free(ctx);
}

}  // namespace

int main(int argc, char** argv) {
  const int tcp_reads = argc > 1 ? std::stoi(argv[1]) : 200;
  const int rtu_reads = argc > 2 ? std::stoi(argv[2]) : 10;
  const int window_ms = argc > 3 ? std::stoi(argv[3]) : 1000;
  const int rounds = argc > 4 ? std::stoi(argv[4]) : 3;
  tcp_side_by_side(tcp_reads, window_ms, rounds);
  rtu_side_by_side(rtu_reads);
  return 0;
}
