#pragma once
// The test bench's part of the runner's road: a serial link named only by
// its port, the DLMS sessions it builds for Selvanto NG and Tolm NG meters,
// its two catch lists (error_response type and the failure's text) and its
// text conversions.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dlms/client/dlms_client.h"
#include "dlms/client_settings.h"
#include "phy/phy_layer_messages.pb.h"
#include "services/runner/dlms_association.h"
#include "services/runner/rpc_runner.h"

namespace tvx::metrology {

// Serial link parameters for the port at the given baud rate (9600 or 4800).
tvx::PhyLayerParams bench_phy(const std::string& portname, std::uint32_t baud);

// Link failures are PHY_EXCEPTION for Selvanto NG; GENERAL_APPLICATION_ERROR
// for DR NG and Tolm NG; DLMS exceptions DLMS_EXCEPTION; anything else
// GENERAL_APPLICATION_ERROR; every one with its what().
runner::Outcome classify_selvanto_ng_bench(std::exception_ptr failure);
runner::Outcome classify_bench(std::exception_ptr failure);

// Selvanto NG meter parts.
enum class SelvantoNgMeterPart : std::uint16_t { cpu = 0, cs = 1, mm = 2 };

sdk::dlms::DlmsClientSettings make_selvanto_ng_bench_settings(const std::string& ak, const std::string& ek,
                                                              const std::optional<std::string>& gateway,
                                                              SelvantoNgMeterPart part);
sdk::dlms::DlmsClientSettings make_tolm_ng_bench_settings(const std::string& ak, const std::string& ek);

// The runner's DLMS association over the call's link, with the bench's
// settings. The association is opened on first use (for Tolm NG the mode-E
// opening too) and closed when the session goes (failures of the closing are
// swallowed), so its traffic streams after the result.
class BenchDlmsSession {
 public:
  BenchDlmsSession(runner::CallEdge& edge, const sdk::dlms::DlmsClientSettings& settings,
                   std::shared_ptr<sdk::dlms::DlmsDataListener> listener, std::uint8_t client_address);
  ~BenchDlmsSession();
  BenchDlmsSession(const BenchDlmsSession&) = delete;
  BenchDlmsSession& operator=(const BenchDlmsSession&) = delete;

  // The client, its association open.
  sdk::dlms::DlmsClient& opened();

 private:
  runner::DlmsAssociation association_;
};

// DR NG serial numbers: a "0" in front of an odd length, then strtoul per
// pair ("invalid stoul argument" for a pair without a digit).
std::vector<std::uint8_t> bench_hex_to_bytes(const std::string& text);
// A whole text as a base-16 unsigned 32-bit number with the strtoul rules;
// "invalid stoul argument", "stoul argument out of range".
std::uint32_t bench_address(const std::string& text);
// Shorter names first, then byte by byte.
bool port_name_less(const std::string& a, const std::string& b);

}  // namespace tvx::metrology
