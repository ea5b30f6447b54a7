#include "controller/residential_water_meter/parameter_file.h"

#include <google/protobuf/util/json_util.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "codec/sha256.h"
#include "controller/residential_water_meter/residential_exceptions.h"
#include "utils/file_in_place.h"
#include "utils/hex_text.h"

namespace tvx::residential_water_meter {

namespace {

constexpr const char* kVersion = "v1.0";
constexpr int kIndent = 4;

std::string settings_text(const ResidentialWaterMeterExportationFileParRequest& request) {
  google::protobuf::util::JsonPrintOptions options;
  options.add_whitespace = false;
  options.always_print_primitive_fields = true;
  std::string text;
  if (!google::protobuf::util::MessageToJsonString(request.params(), &text, options).ok()) {
    throw ResidentialWaterMeterErrorInvalidFileParFormatException();
  }
  return text;
}

nlohmann::json command_names(const ResidentialWaterMeterExportationFileParRequest& request) {
  nlohmann::json names = nlohmann::json::array();
  for (int value : request.command_list()) {
    names.push_back(ResidentialWaterMeterCommandNameListProto_IsValid(value)
                        ? ResidentialWaterMeterCommandNameListProto_Name(
                              static_cast<ResidentialWaterMeterCommandNameListProto>(value))
                        : std::string());
  }
  return names;
}

void write_in_place(const std::string& path, const std::string& text) {
  if (!sdk::utils::write_file_in_place(path, text)) throw ResidentialWaterMeterErrorFailureToCreateTheFileException();
}

void copy_group(const ResidentialWaterMeterExportationFileParInfos& settings, int group,
                ResidentialWaterMeterExportationFileParInfos& element) {
  switch (group) {
    case CHANNEL_MAGNITUDES:
      *element.mutable_set_channel_magnitudes() = settings.set_channel_magnitudes();
      break;
    case LOAD_PROFILE_INTERVAL:
      *element.mutable_set_load_profile_interval() = settings.set_load_profile_interval();
      break;
    case PULSE_INFORMATIONS:
      *element.mutable_set_pulse_informations() = settings.set_pulse_informations();
      break;
    default:
      break;
  }
}

}  // namespace

std::string file_par_hash(const std::string& compact_command_list, const std::string& settings) {
  const std::string text = compact_command_list + settings;
  std::uint8_t digest[sdk::codec::kSha256DigestBytes];
  sdk::codec::sha256(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digest);
  return sdk::utils::hex_text(digest, sizeof digest);
}

void export_file_par(const ResidentialWaterMeterExportationFileParRequest& request, const std::string& path) {
  const std::string settings = settings_text(request);
  const nlohmann::json names = command_names(request);
  nlohmann::json document = nlohmann::json::object();
  document["command_list"] = names;
  document["hash"] = file_par_hash(names.dump(), settings);
  document["params"] = settings;
  document["version"] = kVersion;
  write_in_place(path, document.dump(kIndent));
}

ResidentialWaterMeterImportationFileParReply import_file_par(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ResidentialWaterMeterErrorThisFilePathNotExistsException();
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const nlohmann::json document = nlohmann::json::parse(text);
  if (!document.is_object() || !document.contains("command_list") || !document.contains("params")) {
    throw ResidentialWaterMeterErrorInvalidFileParFormatException();
  }
  const std::string settings_json = document.at("params").get<std::string>();
  const nlohmann::json& names = document.at("command_list");
  if (document.at("hash").get<std::string>() != file_par_hash(names.dump(), settings_json)) {
    throw ResidentialWaterMeterErrorInvalidHashJsonException();
  }
  ResidentialWaterMeterExportationFileParInfos settings;
  if (!google::protobuf::util::JsonStringToMessage(settings_json, &settings).ok()) {
    throw ResidentialWaterMeterErrorInvalidFileParFormatException();
  }
  ResidentialWaterMeterImportationFileParReply reply;
  // A single name reads as a list of one, null as an empty list.
  for (const nlohmann::json& name : names) {
    ResidentialWaterMeterCommandNameListProto group = UNKNOWN_COMMAND_NAME;
    if (!ResidentialWaterMeterCommandNameListProto_Parse(name.get<std::string>(), &group) ||
        group == UNKNOWN_COMMAND_NAME) {
      continue;
    }
    copy_group(settings, group, *reply.mutable_data()->add_info_commands());
  }
  return reply;
}

}  // namespace tvx::residential_water_meter
