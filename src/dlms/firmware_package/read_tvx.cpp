#include "dlms/firmware_package/read_tvx.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "bytes/base64.h"
#include "param_file/parameter_file_envelope.h"

namespace sdk::dlms::firmware_package {

namespace {

std::string read_whole_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ReadTVXErrorInvalidTVXFile();
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw ReadTVXErrorInvalidTVXFile();
  return content.str();
}

std::string digest_of_text(const std::string& text) { return param_file::sha256_hex_of_hex_bytes(text); }

bool equal_ignoring_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

const std::string ReadTVX::kFirmwareKey = "Firmware";
const std::string ReadTVX::kHashCodeKey = "hashCode";
const std::string ReadTVX::kMeterLineKey = "meterLine";
const std::string ReadTVX::kParametersKey = "parameters";

namespace {
nlohmann::json parameters_object(const std::map<std::string, std::string>& parameters) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : parameters) object[key] = value;
  return object;
}
}  // namespace

std::string tvx_parameters_digest(const std::map<std::string, std::string>& parameters) {
  // nlohmann's object keeps its members in key order: dump() is the canonical compact text.
  return digest_of_text(parameters_object(parameters).dump());
}

std::string tvx_parameters_ascii_digest(const std::map<std::string, std::string>& parameters) {
  return digest_of_text(parameters_object(parameters).dump(-1, ' ', true));
}

ReadTVX::ReadTVX(const std::string& path) {
  try {
    load(path);
  } catch (const std::exception&) {
    throw ReadTVXErrorInvalidTVXFile();
  }
}

void ReadTVX::load(const std::string& path) {
  const nlohmann::json document = nlohmann::json::parse(read_whole_file(path), nullptr, true, false);
  if (!document.is_object()) throw ReadTVXErrorInvalidTVXFile();
  file_.hash_code_ = document.at(kHashCodeKey).get<std::string>();
  file_.meter_line_ = document.at(kMeterLineKey).get<std::string>();
  const nlohmann::json& parameters = document.at(kParametersKey);
  if (!parameters.is_object()) throw ReadTVXErrorInvalidTVXFile();
  for (const auto& [key, value] : parameters.items()) file_.parameters_[key] = value.get<std::string>();
  computed_hash_ = tvx_parameters_digest(file_.parameters_);
  computed_ascii_hash_ = tvx_parameters_ascii_digest(file_.parameters_);
  file_.parameters_[kFirmwareKey] = utils::base64_decode(file_.parameters_[kFirmwareKey]);
}

bool ReadTVX::hash_matches() const {
  return equal_ignoring_case(file_.hash_code_, computed_hash_) ||
         equal_ignoring_case(file_.hash_code_, computed_ascii_hash_);
}

void ReadTVX::require_hash_match() const {
  if (!hash_matches()) throw ReadTVXErrorHashMismatch();
}

}  // namespace sdk::dlms::firmware_package
