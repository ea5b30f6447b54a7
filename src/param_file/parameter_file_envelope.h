#pragma once
// The outer shape shared by every family's parameter file: the family's tag,
// the setting commands with their key-value fields, the order in which they
// are replayed, and a SHA-256 hash code over them.
//
// The document is JSON whose objects keep their members sorted by key, so a
// file reads back to the same digest whatever the order of its members. Each
// family uses one digest form for export and import, names its own commands,
// reads and writes the file itself and raises its own error on a mismatch.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk::param_file {

struct ParameterFileField {
  std::string key;
  std::string value;
};

struct ParameterFileService {
  std::string service;
  std::vector<ParameterFileField> fields;
};

struct ParameterFileEnvelope {
  std::string hash_code;
  std::string meter_type;
  std::vector<std::string> command_list_ordenated;
  std::vector<ParameterFileService> write_cmd_list;
};

// What the hash code covers (compact dumps, joined without separator).
enum class DigestForm {
  // "write_cmd_list", then "command_list_ordenated", then "meter_type" (with its quotes).
  commands_order_and_type,
  // "write_cmd_list" alone.
  commands_only,
};

// Replaces the document by the envelope's object, hash code included.
void make_parameter_file_envelope(nlohmann::json& document, const ParameterFileEnvelope& envelope);

// Fills the envelope from the document. A missing key, a member of the wrong
// type or a document that is no object raises the JSON library's error.
void parse_parameter_file_envelope(const nlohmann::json& document, ParameterFileEnvelope& envelope);

// 64 upper-case hexadecimal digits of the SHA-256 of the text's bytes as stored.
std::string sha256_hex_of_hex_bytes(std::string text);

// The digest of the document's members in the given form. A string that is
// not valid UTF-8 raises the JSON library's error.
std::string parameter_file_digest(const nlohmann::json& document, DigestForm form);

// The file text of an envelope: its hash code is replaced by the digest of
// the form. indent < 0 gives the compact dump.
std::string export_parameter_file(const ParameterFileEnvelope& envelope, DigestForm form, int indent = -1);

struct ImportedParameterFile {
  ParameterFileEnvelope envelope;
  // The stored hash code equals the digest exactly (upper case).
  bool digest_matches = false;
};

// Parses and checks a file text. Nothing in it may be used to program a meter
// unless digest_matches is set; import_parameter_file enforces that.
ImportedParameterFile read_parameter_file(const std::string& text, DigestForm form);
// The same for a document already parsed.
ImportedParameterFile read_parameter_document(const nlohmann::json& document, DigestForm form);

// The envelope of a file whose digest matches; otherwise the family's error.
template <typename HashError>
ParameterFileEnvelope import_parameter_file(const std::string& text, DigestForm form) {
  ImportedParameterFile imported = read_parameter_file(text, form);
  if (!imported.digest_matches) throw HashError();
  return std::move(imported.envelope);
}

}  // namespace sdk::param_file
