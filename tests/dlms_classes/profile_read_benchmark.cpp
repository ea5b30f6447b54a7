// Benchmark (not a test): a long load profile read from the meter simulator
// over loopback TCP, streaming through a listener against collecting, with
// rows per second and the peak of live heap bytes during each read.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "dlms/classes/profile_generic.h"
#include "dlms/stack_constants.h"
#include "sim_support.h"

namespace {

std::atomic<long long> live_bytes{0};
std::atomic<long long> peak_bytes{0};

void note_allocation(long long n) {
  const long long now = live_bytes += n;
  long long peak = peak_bytes.load();
  while (now > peak && !peak_bytes.compare_exchange_weak(peak, now)) {
  }
}

}  // namespace

// Live heap accounting: each block carries its size in front.
void* operator new(std::size_t n) {
  auto* p = static_cast<std::size_t*>(std::malloc(n + sizeof(std::max_align_t)));
  if (p == nullptr) throw std::bad_alloc();
  *p = n;
  note_allocation(static_cast<long long>(n));
  return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}
// Pairs with the operator new above: the block was taken from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  auto* base = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
  live_bytes -= static_cast<long long>(*base);
  std::free(base);
}
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using namespace sdk::dlms;
using namespace sdk::dlms::classes;
using json = nlohmann::json;

class CountingListener : public ProfileGenericListener {
 public:
  bool on_data(ReplyBlocks& blocks) override {
    const bool done = on_buffer_block(blocks);
    count += rows().size();
    rows().clear();
    return done;
  }
  std::size_t count = 0;
};

json profile(int rows) {
  json table = json::array();
  for (int n = 0; n < rows; ++n) {
    table.push_back(json::array({json{{"datetime", "2024-01-01T00:00:00"}}, json{{"u32", n}}, json{{"u32", 2 * n}},
                                 json{{"u16", n % 1000}}, json{{"u16", 230}}}));
  }
  return {{"class_id", 7},
          {"ln", "1.0.99.1.0.255"},
          {"capture_objects",
           {{8, "0.0.1.0.0.255", 2, 0},
            {3, "1.0.1.8.0.255", 2, 0},
            {3, "1.0.2.8.0.255", 2, 0},
            {3, "1.0.31.7.0.255", 2, 0},
            {3, "1.0.32.7.0.255", 2, 0}}},
          {"rows", table}};
}

template <typename Read>
void measure(const char* name, int rows, Read read) {
  const long long before = live_bytes.load();
  peak_bytes = before;
  const auto start = std::chrono::steady_clock::now();
  const std::size_t got = read();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-10s rows=%6d read=%6zu  %9.0f rows/s  peak heap above start %8lld bytes, kept %lld\n", name, rows, got,
              static_cast<double>(got) / seconds, peak_bytes.load() - before, live_bytes.load() - before);
}

}  // namespace

int main() {
  for (int rows : {1000, 10000}) {
    dlms_classes_test::SimSession session(json{{"objects", json::array({profile(rows)})}});
    if (!session.ready()) {
      std::fprintf(stderr, "simulator did not start\n");
      return 1;
    }
    session.client().connect();
    const Obis ln(1, 0, 99, 1, 0, 255);
    measure("streaming", rows, [&] {
      CountingListener listener;
      ProfileGeneric profile(ln, &session.client(), &listener);
      profile.read_buffer_to_listener(kEmptyPayloadWriter);
      return listener.count;
    });
    measure("collecting", rows, [&] {
      ProfileGeneric profile(ln, &session.client(), nullptr);
      return profile.read_buffer(kEmptyPayloadWriter).size();
    });
  }
  return 0;
}
