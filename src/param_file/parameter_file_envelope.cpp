#include "param_file/parameter_file_envelope.h"

#include <cstdint>

#include "codec/sha256.h"
#include "utils/hex_text.h"
#include "utils/param_keys.h"

namespace sdk::param_file {

using nlohmann::json;

void make_parameter_file_envelope(json& document, const ParameterFileEnvelope& envelope) {
  json services = json::array();
  for (const ParameterFileService& service : envelope.write_cmd_list) {
    json fields = json::array();
    for (const ParameterFileField& field : service.fields) {
      fields.push_back(json{{utils::kKeyKey, field.key}, {utils::kKeyValue, field.value}});
    }
    services.push_back(json{{utils::kKeyService, service.service}, {utils::kKeyFields, std::move(fields)}});
  }
  document = json{{utils::kKeyHashCode, envelope.hash_code},
                  {utils::kKeyMeterType, envelope.meter_type},
                  {utils::kKeyCommandListOrdenated, envelope.command_list_ordenated},
                  {utils::kKeyWriteCmdList, std::move(services)}};
}

void parse_parameter_file_envelope(const json& document, ParameterFileEnvelope& envelope) {
  envelope.hash_code = document.at(utils::kKeyHashCode).get<std::string>();
  envelope.meter_type = document.at(utils::kKeyMeterType).get<std::string>();
  envelope.command_list_ordenated = document.at(utils::kKeyCommandListOrdenated).get<std::vector<std::string>>();
  const json& services = document.at(utils::kKeyWriteCmdList);
  if (!services.is_array()) {
    // The same error the library gives for the other lists.
    services.get<std::vector<json>>();
  }
  envelope.write_cmd_list.clear();
  for (const json& service : services) {
    ParameterFileService out;
    out.service = service.at(utils::kKeyService).get<std::string>();
    const json& fields = service.at(utils::kKeyFields);
    if (!fields.is_array()) fields.get<std::vector<json>>();
    for (const json& field : fields) {
      out.fields.push_back(ParameterFileField{field.at(utils::kKeyKey).get<std::string>(),
                                              field.at(utils::kKeyValue).get<std::string>()});
    }
    envelope.write_cmd_list.push_back(std::move(out));
  }
}

std::string sha256_hex_of_hex_bytes(std::string text) {
  std::uint8_t digest[codec::kSha256DigestBytes];
  codec::sha256(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digest);
  return utils::hex_text(digest, sizeof digest);
}

std::string parameter_file_digest(const json& document, DigestForm form) {
  std::string input = document.at(utils::kKeyWriteCmdList).dump();
  if (form == DigestForm::commands_order_and_type) {
    input += document.at(utils::kKeyCommandListOrdenated).dump();
    input += document.at(utils::kKeyMeterType).dump();
  }
  return sha256_hex_of_hex_bytes(std::move(input));
}

std::string export_parameter_file(const ParameterFileEnvelope& envelope, DigestForm form, int indent) {
  json document;
  make_parameter_file_envelope(document, envelope);
  document[utils::kKeyHashCode] = parameter_file_digest(document, form);
  return document.dump(indent);
}

ImportedParameterFile read_parameter_file(const std::string& text, DigestForm form) {
  return read_parameter_document(json::parse(text), form);
}

ImportedParameterFile read_parameter_document(const json& document, DigestForm form) {
  ImportedParameterFile imported;
  // Every key is checked before the digest is taken.
  parse_parameter_file_envelope(document, imported.envelope);
  imported.digest_matches = parameter_file_digest(document, form) == imported.envelope.hash_code;
  return imported;
}

}  // namespace sdk::param_file
