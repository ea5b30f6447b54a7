// Energy totalizers (0x23) and demand registers (0x23, 0x44) of both channel
// groups; command 0x21 with the group selects the group the next commands
// answer for.
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "controller/mirath_ng_plus/mirath_ng_plus_dev_service.h"
#include "controller/mirath_ng_plus/text_helpers.h"
#include "utils/calendar.h"

namespace tvx::mirath_ng_plus {
namespace {

// The index of a group's block in the totalizer arrays.
std::size_t channel_group_index(const ChannelGroup& group) {
  if (group == kDirectChannels) return 0;
  if (group == kReverseChannels) return 1;
  throw std::out_of_range("invalid map<K, T> key");
}

sdk::abnt::AbntPayload group_word(std::uint16_t group) {
  return [group](sdk::abnt::AbntSerializer& out) { out.put_u16_be(group); };
}

void no_data(sdk::abnt::AbntSerializer&) {}

// "DD/MM/YYYY" that names a real date of 2000-2099.
bool is_valid_date_text(const std::string& text) { return sdk::utils::date_is_valid(parse_date_text(text)); }

DemandTotalizerEntry demand_entry(const std::string& pulses) {
  return DemandTotalizerEntry{"0000" + pulses, text_to_scaled_float(pulses), std::nullopt, std::nullopt};
}

DemandTotalizerEntry dated_demand_entry(const std::string& pulses, const std::string& date, const std::string& time) {
  DemandTotalizerEntry entry = demand_entry(pulses);
  const bool valid = is_valid_date_text(date);
  entry.date = valid ? date : "-";
  entry.time = valid ? time : "-";
  return entry;
}

}  // namespace

void MirathNgPlusDevService::make_totalizers(sdk::abnt::AbntClient& client, TotalizerCtx& result,
                                             const ChannelGroup& group) {
  decode_cmd21_answer(client.execute(0x21, group_word(group)));
  const sdk::abnt::Cmd23 registers = execute_cmd23(client.execute(0x23, no_data));
  const std::size_t g = channel_group_index(group);
  for (std::size_t c = 0; c < 3; ++c) {
    const sdk::abnt::TotalizerChannel& channel = registers.channels[c];
    result.totalizers[c][kGeneral][g] = channel.energy_general;
    result.totalizers[c][kPeak][g] = channel.energy_peak;
    result.totalizers[c][kOffPeak][g] = channel.energy_offpeak;
    result.totalizers[c][kReserved][g] = channel.energy_reserved;
  }
  result.totalizers[0][kFourthPost][g] = registers.trailing_energy_1;
}

void MirathNgPlusDevService::make_demand_totalizers(sdk::abnt::AbntClient& client, DemandTotalizersInformations& result,
                                                    const ChannelGroup& group) {
  const ParameterAnswer parameters = decode_cmd21_answer(client.execute(0x21, group_word(group)));
  const sdk::abnt::Cmd23 registers = execute_cmd23(client.execute(0x23, no_data));
  const sdk::abnt::Cmd41 maxima = execute_cmd44(client.execute(0x44, no_data));
  DemandTotalizerBlock* block = group == kDirectChannels    ? &result.direct
                                : group == kReverseChannels ? &result.reverse
                                                            : nullptr;
  if (block == nullptr) return;
  const sdk::abnt::TotalizerChannel& channel = registers.channels[0];
  const auto maximum = [](const sdk::abnt::DemandEntry& e) { return dated_demand_entry(e.value, e.date, e.time); };
  *block = DemandTotalizerBlock{
      dated_demand_entry(channel.demand_last_interval, parameters.last_demand_interval_date,
                         parameters.last_demand_interval_time),
      maximum(maxima.peak_demands[0]),
      maximum(maxima.offpeak_demands[0]),
      maximum(maxima.reserved_demands[0]),
      maximum(maxima.fourth_post_demands[0]),
      demand_entry(channel.demand_cumulative_peak),
      demand_entry(channel.demand_cumulative_offpeak),
      demand_entry(channel.demand_cumulative_reserved),
      demand_entry(registers.trailing_demand_3),
  };
}

TotalizerCtx MirathNgPlusDevService::current_totalizers() {
  sdk::abnt::AbntClient client(*settings_, *phy_);
  TotalizerCtx result;
  make_totalizers(client, result, kDirectChannels);
  make_totalizers(client, result, kReverseChannels);
  make_demand_totalizers(client, result.demand, kDirectChannels);
  make_demand_totalizers(client, result.demand, kReverseChannels);
  return result;
}

TotalizerCtx MirathNgPlus7021::current_totalizers() {
  sdk::abnt::AbntClient client(*settings_, *phy_);
  TotalizerCtx result;
  make_totalizers(client, result, kDirectChannels);
  make_totalizers(client, result, kReverseChannels);
  return result;
}

}  // namespace tvx::mirath_ng_plus
