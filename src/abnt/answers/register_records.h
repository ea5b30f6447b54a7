#pragma once
// Totalizers (0x23, 0x24) and partial registers (0x41 to 0x46). Every value
// is the text of the BCD digits as the meter sends them: no scaling, no unit.
#include <array>
#include <string>

namespace sdk::abnt {

// One channel of a totalizer answer: seven energies (ten digits) and thirteen
// demands (six digits), in answer order. For channel 1 the "reverse"
// positions carry the reactive-energy surplus (energies) and the demands
// corrected by the power factor (demands); see Cmd23's accessors.
struct TotalizerChannel {
  std::string energy_general;
  std::string energy_peak, energy_reverse_peak;
  std::string energy_offpeak, energy_reverse_offpeak;
  std::string energy_reserved, energy_reverse_reserved;
  std::string demand_last_interval;
  std::string demand_max_peak, demand_reverse_max_peak;
  std::string demand_max_offpeak, demand_reverse_max_offpeak;
  std::string demand_max_reserved, demand_reverse_max_reserved;
  std::string demand_cumulative_peak, demand_reverse_cumulative_peak;
  std::string demand_cumulative_offpeak, demand_reverse_cumulative_offpeak;
  std::string demand_cumulative_reserved, demand_reverse_cumulative_reserved;
};

struct Cmd23 {
  std::array<TotalizerChannel, 3> channels{};
  // Filled by 0x23 only.
  std::string trailing_energy_1, trailing_energy_2;
  std::string trailing_demand_1, trailing_demand_2, trailing_demand_3, trailing_demand_4;

  const std::string& total_reactive_energy_surplus_peak() const { return channels[0].energy_reverse_peak; }
  const std::string& total_reactive_energy_surplus_offpeak() const { return channels[0].energy_reverse_offpeak; }
  const std::string& total_reactive_energy_surplus_reserved() const { return channels[0].energy_reverse_reserved; }
  const std::string& demand_active_corrected_with_fp_max_peak() const { return channels[0].demand_reverse_max_peak; }
  const std::string& demand_active_corrected_with_fp_max_offpeak() const {
    return channels[0].demand_reverse_max_offpeak;
  }
  const std::string& demand_active_corrected_with_fp_max_reserved() const {
    return channels[0].demand_reverse_max_reserved;
  }
  const std::string& demand_active_corrected_with_fp_cumulative_peak() const {
    return channels[0].demand_reverse_cumulative_peak;
  }
  const std::string& demand_active_corrected_with_fp_cumulative_offpeak() const {
    return channels[0].demand_reverse_cumulative_offpeak;
  }
  const std::string& demand_active_corrected_with_fp_cumulative_reserved() const {
    return channels[0].demand_reverse_cumulative_reserved;
  }
};

// A demand of a partial-register answer.
struct DemandEntry {
  std::string time;   // hh:mm
  std::string date;   // DD/MM/YYYY, or "__/__/__" for an empty entry
  std::string value;  // six digits
};

// Partial registers, first part (0x41, 0x44; channel 1). The six demands of a
// post are, in order: first maximum, first DMCR, second maximum, second DMCR,
// third maximum, third DMCR.
struct Cmd41 {
  std::string general_totalizer;
  std::string peak_ufer, peak_totalizer;
  std::string offpeak_ufer, offpeak_totalizer;
  std::string reserved_ufer, reserved_totalizer;
  std::array<DemandEntry, 6> peak_demands{};
  std::array<DemandEntry, 6> offpeak_demands{};
  std::array<DemandEntry, 6> reserved_demands{};
  std::string fourth_post_totalizer, fourth_post_ufer;
  std::array<DemandEntry, 6> fourth_post_demands{};
};

// Partial registers, second and third parts (0x42, 0x43, 0x45, 0x46;
// channels 2 and 3): first, second and third maximum demand per post.
struct Cmd42 {
  std::string general_totalizer;
  std::string peak_totalizer;
  std::string offpeak_totalizer;
  std::string reserved_totalizer;
  std::array<DemandEntry, 3> peak_demands{};
  std::array<DemandEntry, 3> offpeak_demands{};
  std::array<DemandEntry, 3> reserved_demands{};
};

}  // namespace sdk::abnt
