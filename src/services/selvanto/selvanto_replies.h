#pragma once
// The Selvanto readings and results as reply messages.
#include <list>
#include <string>

#include "controller/selvanto/selvanto_service.h"
#include "selvanto/commands/consumer_units.pb.h"
#include "selvanto/commands/date_time.pb.h"
#include "selvanto/commands/mass_cpu.pb.h"
#include "selvanto/commands/mass_rc.pb.h"
#include "selvanto/commands/rc_reading.pb.h"
#include "selvanto/commands/wifi_password.pb.h"
#include "selvanto/commands/wifi_ssid.pb.h"
#include "selvanto/utils_selvanto.pb.h"

namespace tvx::selvanto {

// Flag codes: 0 yes, 1 no (the meter model keeps 1 as true).
YesOrNoProto yes_no(std::uint32_t code);
PortStatusProto port_status_to_proto(std::uint32_t code);
// 0-2 the three types, 3 unknown; above: SelvantoUtilsMeterTypeInvalid.
MeterTypeProto meter_type_to_proto(std::uint32_t code);
// 0 open, 1 closed, 2 unknown; above: SelvantoUtilsOpenClosedInvalid.
OpenClosedProto open_closed_to_proto(std::int32_t code);
// 0 with change, 1 no change, 2 unknown; above: SelvantoUtilsWithChangeNoChangeInvalid.
WithChangeNoChangeProto with_change_to_proto(std::int32_t code);

void fill_selvanto_header(const SelvantoHeader& header, SelvantoHeaderProto& out);
SelvantoSetCommandReply make_selvanto_set_command_reply(const SelvantoHeader& header);
SelvantoGetDateTimeReply selvanto_date_time_to_grpc(const sdk::utils::SdkDateTime& date_time,
                                                    const SelvantoHeader& header);
SelvantoGetMassCpuReply selvanto_mass_cpu_to_grpc(const sdk::selvanto::MassCpuInfo& info);
SelvantoGetMassRcReply selvanto_mass_rc_to_grpc(const sdk::selvanto::MassRcInfo& info);
// No unit: a reply with nothing set.  Every electrical record of a unit is
// kept, in order.
SelvantoGetConsumerUnitsReply selvanto_consumer_units_to_grpc(const std::list<sdk::selvanto::ConsumerUnitInfo>& units);
SelvantoGetRcReadingReply selvanto_rc_reading_to_grpc(const sdk::selvanto::RcReadingInfo& info,
                                                      const SelvantoHeader& header);
SelvantoGetWifiPasswordReply selvanto_wifi_password_to_grpc(const std::string& password, const SelvantoHeader& header);
SelvantoGetWifiSSidReply selvanto_wifi_ssid_to_grpc(const std::string& ssid, const SelvantoHeader& header);

}  // namespace tvx::selvanto
