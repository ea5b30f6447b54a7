#include "dlms/special_cmd/special_cmd_listener.h"

#include "dlms/tables/selvanto_ng_enum_maps.h"
#include "utils/date_time_text.h"
#include "utils/hex_text.h"
#include "utils/number_text.h"

namespace sdk::dlms::special_cmd {
namespace {

std::map<int32_t, SpecialCmdCtx> make_table(const int32_t (*ids)[2], std::size_t n, uint8_t flag) {
  std::map<int32_t, SpecialCmdCtx> table;
  for (std::size_t i = 0; i < n; ++i) table[static_cast<int32_t>(i)] = {ids[i][0], ids[i][1], flag};
  return table;
}

// Command number = position; {capture objects id, buffer id}.
constexpr int32_t kJvxCommands[][2] = {{204, 205}, {206, 207}, {208, 209}, {210, 211}};
constexpr int32_t kSelvantoNgCommands[][2] = {{333, 334}, {371, 372}, {347, 354}, {348, 355}, {349, 357},
                                              {350, 358}, {351, 359}, {352, 360}, {353, 361}, {335, 336},
                                              {373, 374}, {337, 338}, {339, 340}, {375, 376}, {377, 378}};

std::string divided_text(int32_t divisor, const std::string& text) {
  uint8_t places = 0;
  switch (divisor) {
    case 10:
      places = 1;
      break;
    case 100:
      places = 2;
      break;
    case 1000:
      places = 3;
      break;
    default:
      return text;
  }
  // Parsed first (a non-decimal text raises the conversion errors), then the
  // point is placed in the exact digits: 99999999 / 100 is "999999.99".
  const uint64_t value = utils::string_to_uint64(text);
  return utils::insert_decimal_point(std::to_string(value), places);
}

}  // namespace

std::string display_text_of(int32_t unit, int32_t divisor, const std::string& text,
                            const std::string& converted_for_unit38) {
  switch (unit) {
    case kUnitDateTime:
      utils::check_hex_text(text);
      return utils::format_dlms_date_time_text(utils::hex_text_to_bytes(text), false);
    case kUnitClockStatus:
      return utils::clock_status_to_text(utils::string_to_uint8(text, 255, 0));
    case kUnitConverted:
      return converted_for_unit38;
    default:
      return divided_text(divisor, text);
  }
}

std::string JvxFamily::display_text(int32_t id, const std::string& text) {
  const auto& row = jvx::find_property_row(id);
  return display_text_of(row.unit, row.divisor, text,
                         row.unit == kUnitConverted ? jvx::convert_text(row, text) : std::string());
}

std::string SelvantoNgFamily::display_text(int32_t id, const std::string& text) {
  const auto& row = selvanto_ng::find_property_row(id);
  return display_text_of(row.unit, row.divisor, text,
                         row.unit == kUnitConverted ? selvanto_ng::convert_text(row, text) : std::string());
}

const std::map<int32_t, SpecialCmdCtx>& JvxFamily::special_commands() {
  static const auto table = make_table(kJvxCommands, std::size(kJvxCommands), 0);
  return table;
}

const std::map<int32_t, SpecialCmdCtx>& SelvantoNgFamily::special_commands() {
  static const auto table = make_table(kSelvantoNgCommands, std::size(kSelvantoNgCommands), 2);
  return table;
}

CosemAttributeDescriptor request_descriptor(const cosem::LnDescriptorCtx& address) {
  return CosemAttributeDescriptor(address.class_id, Obis(address.logical_name), address.index);
}

}  // namespace sdk::dlms::special_cmd

namespace sdk::jvx {
void build_special_command_table() {
  build_lookup_tables();
  dlms::special_cmd::JvxFamily::special_commands();
}
}  // namespace sdk::jvx

namespace sdk::selvanto_ng {
void build_special_command_table() {
  build_lookup_tables();
  dlms::special_cmd::SelvantoNgFamily::special_commands();
  build_billing_maps();
  build_channel_maps();
}
}  // namespace sdk::selvanto_ng
