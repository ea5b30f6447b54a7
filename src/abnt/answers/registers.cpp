// Totalizers (0x23, 0x24) and partial registers (0x41 to 0x46).
#include "abnt/answers/abnt14522.h"
#include "abnt/answers/conversions.h"
#include "abnt/answers/reader_fields.h"

namespace sdk::abnt {

namespace {

// One 74-byte channel block: seven ten-digit energies, thirteen six-digit demands.
void read_channel(ByteBuffer& r, TotalizerChannel& ch) {
  for (std::string* energy : {&ch.energy_general, &ch.energy_peak, &ch.energy_reverse_peak, &ch.energy_offpeak,
                              &ch.energy_reverse_offpeak, &ch.energy_reserved, &ch.energy_reverse_reserved}) {
    *energy = r.get_u40_hex();
  }
  for (std::string* demand :
       {&ch.demand_last_interval, &ch.demand_max_peak, &ch.demand_reverse_max_peak, &ch.demand_max_offpeak,
        &ch.demand_reverse_max_offpeak, &ch.demand_max_reserved, &ch.demand_reverse_max_reserved,
        &ch.demand_cumulative_peak, &ch.demand_reverse_cumulative_peak, &ch.demand_cumulative_offpeak,
        &ch.demand_reverse_cumulative_offpeak, &ch.demand_cumulative_reserved,
        &ch.demand_reverse_cumulative_reserved}) {
    *demand = r.get_u24_hex();
  }
}

Cmd23 read_totalizers(ByteBuffer r, bool with_trailing) {
  Cmd23 c;
  detail::skip_serial(r);
  for (auto& channel : c.channels) read_channel(r, channel);  // 5-226
  if (with_trailing) {
    c.trailing_energy_1 = r.get_u40_hex();  // 227-231
    c.trailing_energy_2 = r.get_u40_hex();  // 232-236
    for (std::string* demand :
         {&c.trailing_demand_1, &c.trailing_demand_2, &c.trailing_demand_3, &c.trailing_demand_4}) {  // 237-248
      *demand = r.get_u24_hex();
    }
  }
  return c;
}

// An 8-byte demand entry. The date is checked: an impossible one raises
// AbntParserError, an empty one (all zero) gives "__/__/__".
template <std::size_t N>
void read_entries(ByteBuffer& r, std::array<DemandEntry, N>& entries) {
  for (auto& entry : entries) {
    entry.time = r.get_hour_minute_text();
    entry.date = bcd_date_text_or_blank(r);
    entry.value = r.get_u24_hex();
  }
}

Cmd41 read_partial_first(ByteBuffer r) {
  Cmd41 c;
  detail::skip_serial(r);
  for (std::string* reg : {&c.general_totalizer, &c.peak_ufer, &c.peak_totalizer, &c.offpeak_ufer, &c.offpeak_totalizer,
                           &c.reserved_ufer, &c.reserved_totalizer}) {  // 5-32
    *reg = r.get_u32_hex();
  }
  read_entries(r, c.peak_demands);            // 33-80
  read_entries(r, c.offpeak_demands);         // 81-128
  read_entries(r, c.reserved_demands);        // 129-176
  c.fourth_post_totalizer = r.get_u32_hex();  // 177-180
  c.fourth_post_ufer = r.get_u32_hex();       // 181-184
  read_entries(r, c.fourth_post_demands);     // 185-232
  return c;
}

Cmd42 read_partial_rest(ByteBuffer r) {
  Cmd42 c;
  detail::skip_serial(r);
  c.general_totalizer = r.get_u32_hex();   // 5-8
  c.peak_totalizer = r.get_u32_hex();      // 9-12
  r.skip(4);                               // 13-16
  c.offpeak_totalizer = r.get_u32_hex();   // 17-20
  r.skip(4);                               // 21-24
  c.reserved_totalizer = r.get_u32_hex();  // 25-28
  r.skip(4);                               // 29-32
  read_entries(r, c.peak_demands);         // 33-56
  r.skip(24);                              // 57-80
  read_entries(r, c.offpeak_demands);      // 81-104
  r.skip(24);                              // 105-128
  read_entries(r, c.reserved_demands);     // 129-152
  return c;
}

}  // namespace

Cmd23 Abnt14522::execute_cmd23(ByteBuffer reader) { return read_totalizers(reader, true); }
Cmd23 Abnt14522::execute_cmd24(ByteBuffer reader) { return read_totalizers(reader, false); }
Cmd41 Abnt14522::execute_cmd41(ByteBuffer reader) { return read_partial_first(reader); }
Cmd41 Abnt14522::execute_cmd44(ByteBuffer reader) { return read_partial_first(reader); }
Cmd42 Abnt14522::execute_cmd42_43(ByteBuffer reader) { return read_partial_rest(reader); }
Cmd42 Abnt14522::execute_cmd45_46(ByteBuffer reader) { return read_partial_rest(reader); }

}  // namespace sdk::abnt
