#pragma once
// The residential water meter's parameter file: a JSON document holding the
// setting groups it carries ("command_list"), the settings as compact
// protobuf JSON ("params"), a SHA-256 hash over both and "version" "v1.0".
// Its own layout; it does not use the electricity meters' envelope.
#include <string>

#include "residential_water_meter/exec_exportation_file_par.pb.h"
#include "residential_water_meter/exec_importation_file_par.pb.h"

namespace tvx::residential_water_meter {

// 64 upper-case hexadecimal digits of the SHA-256 of the compact command
// list followed by the settings text.
std::string file_par_hash(const std::string& compact_command_list, const std::string& settings_text);

// Writes the file through a temporary file in the same folder renamed into
// place, so an existing file stays whole when anything fails. Raises
// ResidentialWaterMeterErrorInvalidFileParFormatException when the settings
// cannot be printed, ResidentialWaterMeterErrorFailureToCreateTheFileException
// when the file cannot be created, written, closed or put in place.
void export_file_par(const ResidentialWaterMeterExportationFileParRequest& request, const std::string& path);

// The reply whose data hold one element per known setting group the file
// names, or no data at all. Raises ..ThisFilePathNotExists.. (cannot open),
// ..InvalidFileParFormat.. (not an object, no "command_list" or "params",
// settings that are no settings message), ..InvalidHashJson.. (hash differs),
// and the JSON library's own errors for a syntax error, a missing "hash" or a
// member of the wrong type.
ResidentialWaterMeterImportationFileParReply import_file_par(const std::string& path);

}  // namespace tvx::residential_water_meter
