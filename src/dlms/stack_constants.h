#pragma once
// Texts shared across the stack and the start-up defaults of the DLMS code.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace sdk::dlms {
class DlmsSerializer;
}

namespace sdk::stack_text {

// Protocol names written into every reported frame.
inline const std::string kProtocolDlmsCosem = "DLMS/COSEM";
inline const std::string kProtocolAbnt = "ABNT 14522";
inline const std::string kProtocolPima = "PIMA";
inline const std::string kProtocolModbus = "MODBUS";
inline const std::string kProtocolJvd = "JVD 822";
inline const std::string kProtocolVrk = "VRK Protocol";

// Value-format texts of the scaled-value helpers.
inline const std::string kFormatDefault = "DEFAULT";
inline const std::string kFormat0 = "{:01.0f}";
inline const std::string kFormat1 = "{:01.01f}";
inline const std::string kFormat2 = "{:01.02f}";
inline const std::string kFormat3 = "{:01.03f}";
inline const std::string kFormat4 = "{:01.04f}";

// Parameter-file keys.
inline const std::string kKeyCommandListOrdenated = "command_list_ordenated";
inline const std::string kKeyHashCode = "hash_code";
inline const std::string kKeyMeterType = "meter_type";
inline const std::string kKeyWriteCmdList = "write_cmd_list";
inline const std::string kKeyService = "service";
inline const std::string kKeyFields = "fields";
inline const std::string kKeyKey = "key";
inline const std::string kKeyValue = "value";
inline const std::string kKeyMeterLine = "meter_line";
inline const std::string kKeyParameters = "parameters";

// Firmware package file keys.
inline const std::string kFirmwareCheckType = "CheckType";
inline const std::string kFirmwareEnType = "EnType";
inline const std::string kFirmwareFileFlag = "FileFlag";
inline const std::string kFirmwareFileType = "FileType";
inline const std::string kFirmware = "Firmware";
inline const std::string kFirmwareDate = "FirmwareDate";
inline const std::string kFirmwarePublicKey = "PublicKey";
inline const std::string kFirmwareVerification = "Verification";
inline const std::string kFirmwareVerType = "VerType";

// Load-profile reading number to its ABNT command code; .at() of another key
// raises std::out_of_range.
const std::map<int, uint8_t>& load_profile_command_map();

// Format text chosen by divisor for "DEFAULT": 1, 10, 100, 1000, 3600/10000; others two decimals.
const std::string& format_for_divisor(uint32_t divisor);

}  // namespace sdk::stack_text

namespace sdk::dlms {

// Converter of descriptors that convert nothing.
std::string identity_text(const std::string& text);
// Default payload writer: writes nothing.
void write_nothing(DlmsSerializer& serializer);
inline const std::function<std::string(const std::string&)> kIdentityTextConverter = identity_text;
inline const std::function<void(DlmsSerializer&)> kEmptyPayloadWriter = write_nothing;

}  // namespace sdk::dlms
