#include "services/monophase_recloser/monophase_recloser_road.h"

#include <fmt/format.h>

#include <optional>

namespace tvx::monophase_recloser {

runner::Road monophase_recloser_road(const MonophaseRecloserStdRequest& info) {
  sdk::phy::PhySerialConfig serial = runner::default_serial();
  serial.baudrate = kRecloserDefaultBaud;
  // The transport, once open, stays open until a failure is answered.
  return {&info.phy(), serial, kRecloserProtocolName, classify_monophase_recloser,
          runner::FailureOrder::reply_then_close_transport};
}

runner::JvdLink::Options monophase_recloser_link(const MonophaseRecloserStdRequest& info, bool enforce_minimums) {
  return {[&info, enforce_minimums] {
    runner::JvdRequestLink link;
    link.destination_address = info.jvd().destination_address();
    if (info.jvd().has_number_of_retries()) link.number_of_retries = info.jvd().number_of_retries();
    link.timeout_in_seconds = info.phy().timeout_in_seconds();
    link.enforce_minimums = enforce_minimums;
    link.source_address = kRecloserSourceAddress;
    return runner::make_jvd_client_settings(link);
  }};
}

std::string address_text(const MonophaseRecloserStdRequest& info) {
  return fmt::format("{:1d}", info.jvd().destination_address());
}

}  // namespace tvx::monophase_recloser
