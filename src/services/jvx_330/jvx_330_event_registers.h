#pragma once
// The four event registers streamed as replies: the header, the capture
// objects (clock and event code, each with its role), then pages of rows;
// the last page when the reading ends.
#include <cstdint>
#include <map>
#include <vector>

#include "call/special_cmd_listener_grpc.h"
#include "jvx_330/commands/registers_fraud_events.pb.h"
#include "jvx_330/commands/registers_grid_events.pb.h"
#include "jvx_330/commands/registers_relay_control_events.pb.h"
#include "jvx_330/commands/registers_standard_events.pb.h"
#include "services/jvx_330/jvx_330_date_time.h"
#include "services/jvx_330/jvx_330_replies.h"
#include "services/jvx_330/jvx_330_road.h"

namespace tvx::jvx_330 {

enum class EventRegister : std::uint8_t { standard, control_relay, fraud, grid };

// Column command id -> role: the clock column EVENT_DATE, the register's
// event-code column EVENT; any other column has none (UNKNOWN_EVENT).
using EventMagnitudes = std::map<std::int32_t, DataCop>;
const EventMagnitudes& event_magnitudes(EventRegister kind);

using EventColumns = std::vector<sdk::jvx::CaptureObjCtx>;

// One row into the reply's buffer: one value per capture object, numbered
// from 1; a row shorter than the capture objects raises std::out_of_range.
template <typename Reply>
void append_event_row(Reply& reply, const EventColumns& columns, const sdk::dlms::special_cmd::Row& row) {
  auto* entry = reply.mutable_buffer()->add_data();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    auto* value = entry->add_values();
    value->set_channel_number(static_cast<std::uint32_t>(i + 1));
    value->set_value(row.at(i));
  }
}

// The body of one event-register RPC: the header reply when the listener is
// built, then the window converted (an unusable date ends the call after
// the header), then the register read through `read`.
template <typename Reply, typename Request, typename Read>
grpc::Status stream_event_register(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                                   const Request& request, EventRegister kind, Read read) {
  using Listener = tvx::services::SpecialCmdListenerGrpc<Reply, std::int32_t, DataCop>;
  return stream_jvx330_rpc(context, writer, request.info(), [&](Jvx330Service& service) {
    EventColumns columns;
    sdk::dlms::special_cmd::Rows rows;
    const Jvx330MeterHeader& header = service.get_meter_header();
    Listener listener(
        writer, &columns, &rows, [&](Reply& reply) { fill_jvx330_header(header, reply.mutable_header()); },
        request.params().entries_per_page(), [kind]() -> const EventMagnitudes& { return event_magnitudes(kind); },
        UNKNOWN_EVENT, append_event_row<Reply>, true);
    const Jvx330DateTimeLimits limits = convert_date_time_limits(request.params().limits());
    read(service, listener, std::optional<DateTimeRange>(DateTimeRange{limits.lower, limits.higher}));
  });
}

}  // namespace tvx::jvx_330
