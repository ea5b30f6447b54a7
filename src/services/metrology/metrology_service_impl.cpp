#include "services/metrology/metrology_service_impl.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "controller/dr_ng/dr_ng_manager.h"
#include "controller/metrology/metrology_operations.h"
#include "serial/serial.h"
#include "services/metrology/bench_listeners.h"
#include "services/metrology/bench_session.h"

namespace qz {

namespace {

using tvx::metrology::BenchDlmsSession;
using tvx::metrology::SelvantoNgMeterPart;

constexpr std::uint32_t kBenchBaud = 9600;
constexpr std::uint32_t kDrNgBaud = 4800;
constexpr std::uint8_t kDrNgBenchTimeout = 3;
constexpr std::uint32_t kCpuFirmwareFirst = 0xFFFFFFFF;
constexpr std::uint32_t kCpuFirmwareSecond = 0;
constexpr std::uint32_t kCpuFirmwareThird = 0x7FFFF;
constexpr std::uint32_t kMmFirmwareThird = 0x2FFFF;
constexpr std::uint32_t kMaxInterval = 0xFFFF;
// HDLC client address of both meters' sessions (HLS: the management client).
constexpr std::uint8_t kBenchClient = 1;

// The one road of a bench check: link, listener, session built by `body`,
// and on a failure one reply with error_response after the session's
// closing traffic.
template <typename Reply, typename Body>
grpc::Status run_bench_command(grpc::ServerContext& context, grpc::ServerWriter<Reply>& writer,
                               const tvx::PhyLayerParams& phy, tvx::runner::Classifier classify, Body&& body) {
  tvx::runner::Road road{&phy, tvx::runner::default_serial(), "", classify};
  return tvx::runner::run_call(
      context, road, std::make_shared<PhyListenerGrpc<Reply>>(writer), [&](tvx::runner::CallEdge& edge) { body(edge); },
      [&writer](const tvx::runner::Outcome& outcome) {
        Reply reply;
        tvx::runner::fill_failure(reply, outcome);
        writer.Write(reply);
      });
}

// A failure before the link is opened (a request text): one error reply.
template <typename Reply>
grpc::Status write_early_failure(grpc::ServerWriter<Reply>& writer, tvx::runner::Classifier classify) {
  Reply reply;
  tvx::runner::fill_failure(reply, classify(std::current_exception()));
  writer.Write(reply);
  return grpc::Status::OK;
}

// The bench refuses an interval the meter's 16-bit register cannot hold.
std::uint16_t clock_test_interval(std::uint32_t interval) {
  if (interval > kMaxInterval) throw std::out_of_range("Clock test interval above 65535");
  return static_cast<std::uint16_t>(interval);
}

template <typename Reply, typename Check>
grpc::Status run_selvanto_ng(grpc::ServerContext& context, grpc::ServerWriter<Reply>& writer,
                             const SelvantoNgStdRequest& std_request, SelvantoNgMeterPart part, Check&& check) {
  const auto& meter = std_request.meter_params();
  return run_bench_command(context, writer, tvx::metrology::bench_phy(meter.portname(), kBenchBaud),
                           tvx::metrology::classify_selvanto_ng_bench, [&](tvx::runner::CallEdge& edge) {
                             std::optional<std::string> gateway;
                             if (meter.has_gateway()) gateway = meter.gateway().address();
                             BenchDlmsSession session(
                                 edge,
                                 tvx::metrology::make_selvanto_ng_bench_settings(meter.ak(), meter.ek(), gateway, part),
                                 std::make_shared<DlmsDataListenerGrpc<Reply>>(writer), kBenchClient);
                             writer.Write(check(session));
                           });
}

template <typename Reply, typename Check>
grpc::Status run_tolm_ng(grpc::ServerContext& context, grpc::ServerWriter<Reply>& writer,
                         const TolmNgStdRequest& std_request, Check&& check) {
  const auto& meter = std_request.meter_params();
  sdk::dlms::DlmsClientSettings settings;
  try {
    // The keys are read before the link is opened.
    settings = tvx::metrology::make_tolm_ng_bench_settings(meter.ak(), meter.ek());
  } catch (...) {
    return write_early_failure(writer, tvx::metrology::classify_bench);
  }
  return run_bench_command(context, writer, tvx::metrology::bench_phy(meter.portname(), kBenchBaud),
                           tvx::metrology::classify_bench, [&](tvx::runner::CallEdge& edge) {
                             BenchDlmsSession session(
                                 edge, settings, std::make_shared<DlmsDataListenerGrpc<Reply>>(writer), kBenchClient);
                             writer.Write(check(session));
                           });
}

RelayStatus relay_status_of(int state) {
  if (state == tvx::metrology::kRelayOpened) return OPENED_RELAY;
  if (state == tvx::metrology::kRelayClosed) return CLOSED_RELAY;
  return UNKNOWN_RELAY_STATUS;
}

SelvantoNgGetStatusRelayResponse relay_reply(int state) {
  SelvantoNgGetStatusRelayResponse reply;
  reply.set_relay_status(relay_status_of(state));
  return reply;
}

CmdSimpleResponse clock_test_done() {
  CmdSimpleResponse reply;
  reply.mutable_data()->set_status(SetActionCommandResponse::COMMAND_SUCCESSFUL);
  return reply;
}

SelvantoNgFirmwareIntegrityReply firmware_reply(const std::string& crc) {
  SelvantoNgFirmwareIntegrityReply reply;
  reply.mutable_data()->set_crc(crc);
  return reply;
}

}  // namespace

grpc::Status MetrologyNgImpl::ListSerialPorts(grpc::ServerContext*, const EmptyRequest*,
                                              ListSerialPortParameters* reply) {
  std::vector<std::string> names;
  for (const auto& port : serial::list_ports()) names.push_back(port.port);
  std::stable_sort(names.begin(), names.end(), tvx::metrology::port_name_less);
  for (const auto& name : names) reply->add_portname(name);
  return grpc::Status::OK;
}

grpc::Status MetrologyNgImpl::DrNgFirmwareIntegrity(grpc::ServerContext* context,
                                                    const DrNgFirmwareIntegrityRequest* request,
                                                    grpc::ServerWriter<CmdSimpleResponse>* writer) {
  return run_bench_command(*context, *writer,
                           tvx::metrology::bench_phy(request->std().meter_params().portname(), kDrNgBaud),
                           tvx::metrology::classify_bench, [&](tvx::runner::CallEdge& edge) {
                             tvx::dr_ng::DrNgManager unit(*edge.phy, {"", kDrNgBenchTimeout});
                             const auto dr = tvx::metrology::bench_hex_to_bytes(request->params().dr_serial_number());
                             const auto mm = tvx::metrology::bench_hex_to_bytes(request->params().mm_serial_number());
                             unit.exec_firmware_integrity(dr, mm);
                             writer->Write(CmdSimpleResponse());
                           });
}

grpc::Status MetrologyNgImpl::SelvantoNgCsDoorStatus(grpc::ServerContext* context,
                                                     const SelvantoNgCmdSimpleRequest* request,
                                                     grpc::ServerWriter<SelvantoNgDoorStatusReply>* writer) {
  return run_selvanto_ng(*context, *writer, request->std(), SelvantoNgMeterPart::cs, [](BenchDlmsSession& session) {
    SelvantoNgDoorStatusReply reply;
    const int door = tvx::metrology::selvanto_ng_get_door_status(session.opened());
    reply.mutable_data()->set_door_status(door == 0 ? OPENED : door == 1 ? CLOSED : UNKNOWN_DOOR_STATUS);
    return reply;
  });
}

grpc::Status MetrologyNgImpl::SelvantoNgCpuFirmwareIntegrity(
    grpc::ServerContext* context, const SelvantoNgCmdSimpleRequest* request,
    grpc::ServerWriter<SelvantoNgFirmwareIntegrityReply>* writer) {
  return run_selvanto_ng(*context, *writer, request->std(), SelvantoNgMeterPart::cpu, [](BenchDlmsSession& session) {
    return firmware_reply(tvx::metrology::selvanto_ng_get_firmware_crc(session.opened(), kCpuFirmwareFirst,
                                                                       kCpuFirmwareSecond, kCpuFirmwareThird));
  });
}

grpc::Status MetrologyNgImpl::SelvantoNgMmClockTest(grpc::ServerContext* context,
                                                    const SelvantoNgMmClockTestRequest* request,
                                                    grpc::ServerWriter<CmdSimpleResponse>* writer) {
  std::uint16_t interval = 0;
  try {
    interval = clock_test_interval(request->params().interval());
  } catch (...) {
    return write_early_failure(*writer, tvx::metrology::classify_selvanto_ng_bench);
  }
  return run_selvanto_ng(*context, *writer, request->std(), SelvantoNgMeterPart::mm,
                         [interval](BenchDlmsSession& session) {
                           tvx::metrology::selvanto_ng_exec_clock_test(session.opened(), interval);
                           return clock_test_done();
                         });
}

grpc::Status MetrologyNgImpl::SelvantoNgMmFirmwareIntegrity(
    grpc::ServerContext* context, const SelvantoNgCmdSimpleRequest* request,
    grpc::ServerWriter<SelvantoNgFirmwareIntegrityReply>* writer) {
  return run_selvanto_ng(*context, *writer, request->std(), SelvantoNgMeterPart::mm, [](BenchDlmsSession& session) {
    return firmware_reply(tvx::metrology::selvanto_ng_get_firmware_crc(session.opened(), kCpuFirmwareFirst,
                                                                       kCpuFirmwareSecond, kMmFirmwareThird));
  });
}

grpc::Status MetrologyNgImpl::SelvantoNgExecRelayStatus(grpc::ServerContext* context,
                                                        const SelvantoNgExecRelayStatusRequest* request,
                                                        grpc::ServerWriter<SelvantoNgGetStatusRelayResponse>* writer) {
  const RelayStatus wanted = request->params().relay_status();
  return run_selvanto_ng(
      *context, *writer, request->std(), SelvantoNgMeterPart::mm, [wanted](BenchDlmsSession& session) {
        if (wanted != OPENED_RELAY && wanted != CLOSED_RELAY) return relay_reply(0);
        sdk::dlms::DlmsClient& client = session.opened();
        // The client's waits end as soon as the call is cancelled.
        auto& sleeper = client.sleeper();
        return relay_reply(wanted == OPENED_RELAY ? tvx::metrology::selvanto_ng_open_relay(client, sleeper)
                                                  : tvx::metrology::selvanto_ng_close_relay(client, sleeper));
      });
}

grpc::Status MetrologyNgImpl::SelvantoNgGetRelayStatus(grpc::ServerContext* context,
                                                       const SelvantoNgCmdSimpleRequest* request,
                                                       grpc::ServerWriter<SelvantoNgGetStatusRelayResponse>* writer) {
  return run_selvanto_ng(*context, *writer, request->std(), SelvantoNgMeterPart::mm, [](BenchDlmsSession& session) {
    return relay_reply(tvx::metrology::selvanto_ng_get_relay_status(session.opened()));
  });
}

grpc::Status MetrologyNgImpl::TolmNgClockTest(grpc::ServerContext* context, const TolmNgClockTestRequest* request,
                                              grpc::ServerWriter<CmdSimpleResponse>* writer) {
  std::uint16_t interval = 0;
  try {
    interval = clock_test_interval(request->params().interval());
  } catch (...) {
    return write_early_failure(*writer, tvx::metrology::classify_bench);
  }
  return run_tolm_ng(*context, *writer, request->std(), [interval](BenchDlmsSession& session) {
    tvx::metrology::tolm_ng_exec_clock_test(session.opened(), interval);
    return clock_test_done();
  });
}

grpc::Status MetrologyNgImpl::TolmNgFirmwareCrc(grpc::ServerContext* context, const TolmNgFirmwareCrcRequest* request,
                                                grpc::ServerWriter<TolmNgFirmwareCrcReply>* writer) {
  std::uint32_t start = 0;
  std::uint32_t final_address = 0;
  try {
    start = tvx::metrology::bench_address(request->params().start_address());
    final_address = tvx::metrology::bench_address(request->params().final_address());
  } catch (...) {
    return write_early_failure(*writer, tvx::metrology::classify_bench);
  }
  return run_tolm_ng(*context, *writer, request->std(), [start, final_address](BenchDlmsSession& session) {
    TolmNgFirmwareCrcReply reply;
    reply.mutable_data()->set_crc(tvx::metrology::tolm_ng_get_firmware_crc(session.opened(), start, final_address));
    return reply;
  });
}

}  // namespace qz
