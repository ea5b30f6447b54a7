// Memory of the generic DLMS service's client table (run by hand, never a
// test): 10,000 entries, each with a client built as a call builds it,
// measured as the growth of the process's resident set.
#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <string>

#include "services/dlms/dlms_client_commands.h"
#include "services/runner/kept_dlms_clients.h"

namespace {

long resident_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace

void fill(tvx::dlms::CommunicationModeProto mode, const char* name) {
  constexpr std::size_t kEntries = 10000;
  tvx::runner::KeptDlmsClients::Limits limits;
  limits.max_entries = kEntries;
  tvx::runner::KeptDlmsClients table(limits);

  tvx::dlms::DlmsParamsProto params;
  params.set_security_level(tvx::dlms::NONE);
  params.set_authentication_mode(tvx::dlms::LLS);
  params.set_communication_mode(mode);
  params.set_logical_address("1");
  params.set_physical_address("11");
  params.set_lls_key("3030303030303030");
  const auto settings = tvx::dlms::make_client_settings(params);
  const auto hdlc = tvx::dlms::build_hdlc_parameters(settings);

  const long before = resident_kib();
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < kEntries; ++i) {
    auto lease = table.lease("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ":4059");
    lease.entry().create_client(settings, hdlc, sdk::dlms::DlmsClientParams::kDefaultLlsPassword);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const long after = resident_kib();
  fmt::print("{}: entries: {}\nresident set growth: {} KiB ({:.1f} KiB per entry)\ntime to fill: {:.3f} s\n", name,
             table.size(), after - before, static_cast<double>(after - before) / kEntries, seconds);
}

int main() {
  fill(tvx::dlms::HDLC_ONLY, "HDLC");
  fill(tvx::dlms::WRAPPER, "wrapper");
  return 0;
}
