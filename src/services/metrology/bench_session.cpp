#include "services/metrology/bench_session.h"

#include <stdexcept>

#include "dlms/dlms_exception.h"
#include "dlms/managers/dlms_device_manager.h"
#include "metrology/utils.pb.h"
#include "phy/phy_exceptions.h"
#include "utils/detail/c_integer_parse.h"
#include "utils/hex_text.h"

namespace tvx::metrology {

namespace {

constexpr const char* kTypeMember = "error_response.type";
constexpr const char* kMessageMember = "error_response.message";
constexpr std::uint32_t kHlsGmac = 5;
constexpr std::uint32_t kAuthenticatedAndEncrypted = 3;
constexpr std::uint32_t kHdlc = 1;
constexpr std::uint32_t kHdlcThroughModeE = 2;
constexpr std::uint8_t kBenchLinkTimeout = 5;
constexpr std::uint8_t kBenchRetries = 5;
constexpr std::uint16_t kSelvantoNgPhysical = 0x3FFF;
constexpr std::uint16_t kSelvantoNgCpuLogical = 0x3FFE;
constexpr std::uint16_t kSelvantoNgPartLogical = 1;
constexpr std::uint64_t kMax32 = 0xFFFFFFFFULL;

runner::Outcome typed(qz::ErrorResponse::ErrorType type, const char* what) {
  return runner::reply_code_with_text(kTypeMember, type, kMessageMember, what);
}

bool is_link_failure(const std::exception& e) {
  return dynamic_cast<const sdk::phy::PhyExceptionOpenError*>(&e) != nullptr ||
         dynamic_cast<const sdk::phy::PhyExceptionTimeout*>(&e) != nullptr ||
         dynamic_cast<const sdk::phy::PhyExceptionCancelled*>(&e) != nullptr;
}

runner::Outcome classify_with(std::exception_ptr failure, qz::ErrorResponse::ErrorType link_type) {
  try {
    std::rethrow_exception(failure);
  } catch (const sdk::dlms::DlmsException& e) {
    return typed(qz::ErrorResponse::DLMS_EXCEPTION, e.what());
  } catch (const std::exception& e) {
    return typed(is_link_failure(e) ? link_type : qz::ErrorResponse::GENERAL_APPLICATION_ERROR, e.what());
  } catch (...) {
    return runner::unexpected_error();
  }
}

void set_common_bench_settings(sdk::dlms::DlmsClientSettings& settings, const std::string& ak, const std::string& ek) {
  settings.set_key_format(0);
  settings.set_ak(ak);
  settings.set_ek(ek);
  settings.set_authentication_mechanism(kHlsGmac);
  settings.set_security_level(kAuthenticatedAndEncrypted);
}

}  // namespace

tvx::PhyLayerParams bench_phy(const std::string& portname, std::uint32_t baud) {
  tvx::PhyLayerParams phy;
  phy.mutable_serial()->set_portname(portname);
  phy.mutable_serial()->mutable_params()->set_baudrate(baud == 4800 ? tvx::_4800 : tvx::_9600);
  return phy;
}

runner::Outcome classify_selvanto_ng_bench(std::exception_ptr failure) {
  return classify_with(std::move(failure), qz::ErrorResponse::PHY_EXCEPTION);
}

runner::Outcome classify_bench(std::exception_ptr failure) {
  return classify_with(std::move(failure), qz::ErrorResponse::GENERAL_APPLICATION_ERROR);
}

sdk::dlms::DlmsClientSettings make_selvanto_ng_bench_settings(const std::string& ak, const std::string& ek,
                                                              const std::optional<std::string>& gateway,
                                                              SelvantoNgMeterPart part) {
  sdk::dlms::DlmsClientSettings settings;
  set_common_bench_settings(settings, ak, ek);
  settings.set_gateway_meter(gateway);
  settings.set_communication_mode(kHdlc);
  settings.set_client_address(1);
  settings.set_response_timeout(kBenchLinkTimeout);
  settings.set_number_of_retries(kBenchRetries);
  settings.set_server_address(kSelvantoNgPhysical,
                              part == SelvantoNgMeterPart::cpu ? kSelvantoNgCpuLogical : kSelvantoNgPartLogical);
  return settings;
}

sdk::dlms::DlmsClientSettings make_tolm_ng_bench_settings(const std::string& ak, const std::string& ek) {
  sdk::dlms::DlmsClientSettings settings;
  set_common_bench_settings(settings, ak, ek);
  settings.set_communication_mode(kHdlcThroughModeE);
  settings.set_client_address(1);
  settings.set_response_timeout(kBenchLinkTimeout);
  settings.set_number_of_retries(kBenchRetries);
  settings.set_serie_number("1");
  return settings;
}

namespace {

runner::DlmsAssociation::Options bench_association(const sdk::dlms::DlmsClientSettings& settings,
                                                   std::shared_ptr<sdk::dlms::DlmsDataListener> listener,
                                                   std::uint8_t client_address) {
  runner::DlmsAssociation::Options options;
  options.client_settings = &settings;
  options.hdlc = [client_address](const sdk::dlms::DlmsClientSettings& built) {
    sdk::dlms::managers::HdlcDerivation derivation;
    derivation.client_address = [client_address](const sdk::dlms::DlmsClientSettings&) { return client_address; };
    return sdk::dlms::managers::make_hdlc_parameters(built, derivation);
  };
  options.client_takes_request_settings = true;
  options.connect = false;
  options.data_listener = std::move(listener);
  return options;
}

}  // namespace

BenchDlmsSession::BenchDlmsSession(runner::CallEdge& edge, const sdk::dlms::DlmsClientSettings& settings,
                                   std::shared_ptr<sdk::dlms::DlmsDataListener> listener, std::uint8_t client_address)
    : association_(edge, bench_association(settings, std::move(listener), client_address)) {}

BenchDlmsSession::~BenchDlmsSession() {
  // The check's outcome stands; a meter that does not answer the release is
  // not a failure of it (disconnect never raises).
  if (association_.client().connected()) association_.client().disconnect();
}

sdk::dlms::DlmsClient& BenchDlmsSession::opened() {
  sdk::dlms::DlmsClient& client = association_.client();
  // Every request needs the association: a request sent before it is
  // answered DM, and a SET or ACTION is never sent twice.
  if (!client.connected()) client.connect();
  return client;
}

std::vector<std::uint8_t> bench_hex_to_bytes(const std::string& text) {
  return sdk::utils::hex_pairs_to_bytes(text.size() % 2 != 0 ? "0" + text : text);
}

std::uint32_t bench_address(const std::string& text) {
  const auto parsed = sdk::utils::detail::parse_c_unsigned(text, 16, kMax32);
  if (parsed.status == sdk::utils::detail::ParseStatus::no_digits)
    throw std::invalid_argument("invalid stoul argument");
  if (parsed.status == sdk::utils::detail::ParseStatus::out_of_range) {
    throw std::out_of_range("stoul argument out of range");
  }
  return static_cast<std::uint32_t>(parsed.value);
}

bool port_name_less(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

}  // namespace tvx::metrology
