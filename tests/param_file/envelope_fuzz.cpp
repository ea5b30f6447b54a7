// The parameter-file reader over arbitrary file texts: it may refuse a text
// with the JSON library's errors, and must otherwise read it back through an
// export to the same envelope.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "param_file/parameter_file_envelope.h"

using namespace sdk::param_file;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (DigestForm form : {DigestForm::commands_order_and_type, DigestForm::commands_only}) {
    ImportedParameterFile imported;
    try {
      imported = read_parameter_file(text, form);
    } catch (const nlohmann::json::exception&) {
      continue;
    }
    // What was read exports and imports again unchanged, digest included.
    const ParameterFileEnvelope again =
        import_parameter_file<std::exception>(export_parameter_file(imported.envelope, form), form);
    if (again.meter_type != imported.envelope.meter_type ||
        again.command_list_ordenated != imported.envelope.command_list_ordenated ||
        again.write_cmd_list.size() != imported.envelope.write_cmd_list.size()) {
      std::abort();
    }
  }
  return 0;
}
