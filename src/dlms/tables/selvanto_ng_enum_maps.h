#pragma once
// Translation between the Selvanto NG capture-column enumerations (billing
// data list, channel-magnitudes list) and the property table's command ids.
#include <cstddef>
#include <cstdint>
#include <map>

namespace sdk::selvanto_ng {

using BillingDataCo = int32_t;
using ChannelMagnitudesCo = int32_t;

// What the look-ups give for a value that is not in their map.
inline constexpr int kUnknownCommandId = 395;
inline constexpr int kUnknownBillingDataCo = 48;
inline constexpr int kUnknownChannelMagnitudesCo = 254;

// Build the maps before the first request (they are also built on first use).
void build_billing_maps();
void build_channel_maps();

int billing_to_cmd_id(const int& billing);
int cmd_id_to_billing(const int& command_id);
int channel_to_cmd_id(const int& channel);
int cmd_id_to_channel(const int& command_id);

// The forward and reverse maps, read only.
const std::map<int, int>& billing_to_cmd_map();
const std::map<int, int>& cmd_to_billing_map();
const std::map<int, int>& channel_to_cmd_map();
const std::map<int, int>& cmd_to_channel_map();
// Pairs of the two source tables (47 and 253).
std::size_t billing_pair_count();
std::size_t channel_pair_count();

}  // namespace sdk::selvanto_ng
