#include "dlms/tables/selvanto_ng_enum_maps.h"

#include <vector>

namespace sdk::selvanto_ng {
namespace {

// A run of pairs: enumerators first..last with command ids rising from first_id.
struct PairRun {
  int first;
  int last;
  int first_id;
};

constexpr int kClockCommandId = 381;

constexpr PairRun kBillingRuns[] = {
    {0, 0, 45},
    {1, 45, 53},  // enumerator e gives 52 + e
    {46, 46, kClockCommandId},
};

// In table order: ids 145 and 146 appear twice (enumerators 98/113 and 99/114).
constexpr PairRun kChannelRuns[] = {
    {0, 1, 38},
    {2, 4, 42},
    {5, 88, 53},
    {89, 89, 49},
    {90, 99, 137},
    {100, 100, 156},
    {101, 101, 155},
    {102, 109, 147},
    {110, 112, 157},
    {113, 114, 145},
    {115, 159, 160},
    {160, 251, 240},
    {252, 252, kClockCommandId},
};

struct TwoWayMap {
  std::map<int, int> forward;
  std::map<int, int> reverse;
  std::size_t pairs = 0;
};

template <std::size_t N>
TwoWayMap build(const PairRun (&runs)[N]) {
  TwoWayMap maps;
  for (const auto& run : runs) {
    for (int e = run.first; e <= run.last; ++e) {
      const int id = run.first_id + (e - run.first);
      maps.forward[e] = id;  // a later pair replaces an earlier one
      maps.reverse[id] = e;
      ++maps.pairs;
    }
  }
  return maps;
}

const TwoWayMap& billing_maps() {
  static const TwoWayMap maps = build(kBillingRuns);
  return maps;
}

const TwoWayMap& channel_maps() {
  static const TwoWayMap maps = build(kChannelRuns);
  return maps;
}

int look_up(const std::map<int, int>& map, int key, int absent) {
  const auto found = map.find(key);
  return found == map.end() ? absent : found->second;
}

}  // namespace

void build_billing_maps() { billing_maps(); }
void build_channel_maps() { channel_maps(); }

int billing_to_cmd_id(const int& billing) { return look_up(billing_maps().forward, billing, kUnknownCommandId); }
int cmd_id_to_billing(const int& id) { return look_up(billing_maps().reverse, id, kUnknownBillingDataCo); }
int channel_to_cmd_id(const int& channel) { return look_up(channel_maps().forward, channel, kUnknownCommandId); }
int cmd_id_to_channel(const int& id) { return look_up(channel_maps().reverse, id, kUnknownChannelMagnitudesCo); }

const std::map<int, int>& billing_to_cmd_map() { return billing_maps().forward; }
const std::map<int, int>& cmd_to_billing_map() { return billing_maps().reverse; }
const std::map<int, int>& channel_to_cmd_map() { return channel_maps().forward; }
const std::map<int, int>& cmd_to_channel_map() { return channel_maps().reverse; }
std::size_t billing_pair_count() { return billing_maps().pairs; }
std::size_t channel_pair_count() { return channel_maps().pairs; }

}  // namespace sdk::selvanto_ng
