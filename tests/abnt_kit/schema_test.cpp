// The wire contract of the family's schema as the C++ stack sees it: the
// one-of numbers of the standard response, the reason enumerations in their
// order, and the encodings of the replies that carry them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mirath_ng_plus/mirath_ng_plus_exceptions.pb.h"
#include "mirath_ng_plus/models/standard_infos.pb.h"
#include "mirath_ng_plus/utils_mirath_ng_plus.pb.h"
#include "protocols/pima_messages.pb.h"

namespace {

using google::protobuf::EnumDescriptor;
using namespace tvx::mirath_ng_plus;

std::vector<std::string> names_in_number_order(const EnumDescriptor* e) {
  std::vector<std::string> names;
  for (int number = 0; number < e->value_count(); ++number) {
    const auto* value = e->FindValueByNumber(number);
    names.push_back(value != nullptr ? value->name() : "<missing>");
  }
  return names;
}

std::string hex(const google::protobuf::Message& m) {
  std::string bytes;
  m.SerializeToString(&bytes);
  std::string out;
  for (unsigned char c : bytes) {
    static const char* digits = "0123456789ABCDEF";
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

TEST(KitSchema, StandardResponseMembers) {
  const auto* d = StandardResponse::descriptor();
  ASSERT_EQ(d->oneof_decl_count(), 1);
  EXPECT_EQ(d->oneof_decl(0)->name(), "resp");
  const std::vector<std::pair<std::string, int>> members = {
      {"phy_exception", 1}, {"abnt_exception", 2},           {"data_rx", 3},
      {"data_tx", 4},       {"mirath_ng_plus_exception", 5}, {"mirath_ng_plus_ext_exception", 6},
      {"pima_exception", 8}};
  ASSERT_EQ(d->field_count(), static_cast<int>(members.size()));
  for (const auto& [name, number] : members) {
    const auto* f = d->FindFieldByName(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(f->number(), number) << name;
    EXPECT_EQ(f->containing_oneof(), d->oneof_decl(0)) << name;
  }
  EXPECT_TRUE(d->IsReservedNumber(7));
  EXPECT_EQ(StandardRequest::descriptor()->FindFieldByName("phy")->number(), 1);
  EXPECT_EQ(StandardRequest::descriptor()->FindFieldByName("abnt")->number(), 2);
}

TEST(KitSchema, ReasonEnumerationsInTheirOrder) {
  const std::vector<std::string> family = {
      "MIRATH_NG_PLUS_ENUM_INVALID_VALUE",
      "MIRATH_NG_PLUS_ERROR_FUNCTION_NOT_SUPPORTED",
      "MIRATH_NG_PLUS_ERROR_NUMBER_OF_HOURS_OUT_OF_RANGE",
      "MIRATH_NG_PLUS_ERROR_NUMBER_OF_DAYS_OUT_OF_RANGE",
      "MIRATH_NG_PLUS_ERROR_REQUIRED_FIELD_NUMBER_OF_HOURS",
      "MIRATH_NG_PLUS_ERROR_REQUIRED_FIELD_NUMBER_OF_DAYS",
      "MIRATH_NG_PLUS_ERROR_INVALID_FIELD_HAS_FILLED",
      "MIRATH_NG_PLUS_ERROR_UNKNOWN_HEADER_PARAMETER",
      "MIRATH_NG_PLUS_ERROR_INVALID_LOAD_PROFILE_INTERVAL",
      "MIRATH_NG_PLUS_ERROR_MIN_ENTRIES_PER_DATA_PAGE_1",
      "MIRATH_NG_PLUS_ERROR_MAX_ENTRIES_PER_DATA_PAGE_65535",
      "MIRATH_NG_PLUS_ERROR_NO_REGISTER_OF_MASS_MEMORY_AVAILABLE_IN_THIS_INTERVAL",
      "MIRATH_NG_PLUS_ERROR_NUMBER_OF_NATIONAL_HOLIDAYS_NEED_TO_BE_15",
      "MIRATH_NG_PLUS_ERROR_MAXIMUM_PEAK_SIZE_4",
      "MIRATH_NG_PLUS_ERROR_MAXIMUM_OFFPEAK_SIZE_4",
      "MIRATH_NG_PLUS_ERROR_MAXIMUM_RESERVED_SIZE_4",
      "MIRATH_NG_PLUS_ERROR_MAXIMUM_TARIFF_D_SIZE_4",
      "MIRATH_NG_PLUS_ERROR_MISSING_SET_DATE_FIELD",
      "MIRATH_NG_PLUS_ERROR_SELECT_ONLY_ONE_SET_DATE_FIELD",
      "MIRATH_NG_PLUS_ERROR_MISSING_SET_TIME_FIELD",
      "MIRATH_NG_PLUS_ERROR_SELECT_ONLY_ONE_SET_TIME_FIELD",
      "MIRATH_NG_PLUS_ERROR_MISSING_SET_NATIONAL_HOLIDAYS_FIELD",
      "MIRATH_NG_PLUS_ERROR_MISSING_SET_SCHEDULES_SEGMENTS_FIELD",
      "MIRATH_NG_PLUS_ERROR_MAGNITUDES_ENUM_VALUE",
      "MIRATH_NG_PLUS_ERROR_SELECT_AT_LEAST_ONE_HOLIDAY",
      "MIRATH_NG_PLUS_ERROR_MAXIMUM_NUMBER_OF_HOLIDAY_IS_50",
      "MIRATH_NG_PLUS_ERROR_INVALID_TYPE_OF_HOLIDAY_UPDATE",
      "MIRATH_NG_PLUS_ERROR_INVALID_DAY_FIELD_SIZE",
      "MIRATH_NG_PLUS_ERROR_INVALID_MONTH_FIELD_SIZE",
      "MIRATH_NG_PLUS_ERROR_INVALID_YEAR_FIELD_SIZE",
      "MIRATH_NG_PLUS_ERROR_INVALID_HOUR_FIELD_SIZE",
      "MIRATH_NG_PLUS_ERROR_INVALID_SECOND_FIELD_SIZE",
      "MIRATH_NG_PLUS_ERROR_MISSING_SET_SUMMER_TIME_PARAMS_FIELD",
      "MIRATH_NG_PLUS_ERROR_MISSING_INSTALLATION_CODE_PARAMS_FIELD",
      "MIRATH_NG_PLUS_ERROR_INSTALL_CODE_SIZE_MUST_TO_BE_14",
      "MIRATH_NG_PLUS_ERROR_INVALID_INSTALLATION_CODE_CONDITION_ENUM",
      "MIRATH_NG_PLUS_ERROR_MISSING_REGISTERS_MODE_PARAMS_FIELD",
      "MIRATH_NG_PLUS_ERROR_INVALID_ENERGY_OPERATION_MODE_ENUM",
      "MIRATH_NG_PLUS_ERROR_INVALID_ACTIVE_INACTIVE_ENUM",
      "MIRATH_NG_PLUS_ERROR_MISSING_RESERVED_TIME_PARAMS_FIELD",
      "MIRATH_NG_PLUS_ERROR_INVALID_ENABLED_DISABLED_ENUM",
      "MIRATH_NG_PLUS_ERROR_INVALID_SEGMENTS_SCHEDULES_OPERATION_MODE_ENUM",
      "MIRATH_NG_PLUS_ERROR_MISSING_SEGMENTS_SCHEDULES_OF_SATURDAYS_SUNDAYS_HOLIDAYS_PARAMS_FIELD",
      "MIRATH_NG_PLUS_ERROR_MISSING_PASSWORD_PROGRAMMING_PARAMS_FIELD",
      "MIRATH_NG_PLUS_ERROR_BOTH_PASSWORDS_MUST_BE_THE_SAME",
      "MIRATH_NG_PLUS_ERROR_INVALID_PASSWORD_FORMAT_ENUM",
      "MIRATH_NG_PLUS_ERROR_INVALID_PASSWORD_SIZE",
      "MIRATH_NG_PLUS_ERROR_INVALID_CHANNEL_GROUP_ENUM",
      "MIRATH_NG_PLUS_ERROR_INVALID_LOAD_PROFILE_READING_MODE_ENUM",
      "MIRATH_NG_PLUS_ERROR_MISSING_LOAD_PROFILE_PARAMS_FIELD",
      "MIRATH_NG_PLUS_ERROR_YEAR_VALUE_IS_OUT_OF_RANGE",
      "MIRATH_NG_PLUS_ERROR_INVALID_DECIMAL_NUMBER_IN_STRING_FORMAT",
      "MIRATH_NG_PLUS_ERROR_INVALID_UINT16_ARGUMENT",
      "MIRATH_NG_PLUS_ERROR_INVALID_UINT8_ARGUMENT",
      "MIRATH_NG_PLUS_ERROR_UINT16_VALUE_LOST_DATA",
      "MIRATH_NG_PLUS_ERROR_UINT8_VALUE_LOST_DATA",
      "MIRATH_NG_PLUS_ERROR_INVALID_LOAD_PROFILE_INTERVAL_ENUM",
      "MIRATH_NG_PLUS_ERROR_INVALID_STRING_SIZE_TO_CONVERT_TO_ARRAY",
      "MIRATH_NG_PLUS_ERROR_MISSING_CURRENT_TOTALIZERS_PARAMS_FIELD",
      "MIRATH_NG_PLUS_ERROR_COULD_NOT_FIND_USER_OUTPUT_IN_THIS_PORT",
      "MIRATH_NG_PLUS_ERROR_MISSING_USER_OUTPUT_ENCRYPTED_INFORMATION",
      "MIRATH_NG_PLUS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK",
      "MIRATH_NG_PLUS_ERROR_MISSING_EXPORTATION_FILE_PAR_PARAMS",
      "MIRATH_NG_PLUS_ERROR_INVALID_FILE_PAR_FORMAT",
      "MIRATH_NG_PLUS_ERROR_INVALID_HASH_JSON",
      "MIRATH_NG_PLUS_ERROR_INVALID_COMMAND_NAME",
      "MIRATH_NG_PLUS_ERROR_INVALID_LOAD_PROFILE_INTERVAL_SELECTION",
      "MIRATH_NG_PLUS_ERROR_INTERVAL_ON_TOTAL_LOAD_PROFILE_IS_0",
      "MIRATH_NG_PLUS_ERROR_INTERVAL_ON_TOTAL_LOAD_PROFILE_CANNOT_BE_0",
      "MIRATH_NG_PLUS_ERROR_INTERVAL_LOAD_PROFILE_CANNOT_BE_CONVERTED",
      "MIRATH_NG_PLUS_ERROR_THE_NUMBER_OF_SAVED_DIAGNOSES_MUST_NOT_EXCEED_200",
      "MIRATH_NG_PLUS_ERROR_DIAGNOSTICS_LIST_IS_EMPTY",
      "MIRATH_NG_PLUS_ERROR_DIAGNOSTICS_LIST_DOES_NOT_CONTAIN_THIS_ID",
      "MIRATH_NG_PLUS_ERROR_DIGITS_TO_ENERGY_MUST_BE_FIVE_OR_SIX",
      "MIRATH_NG_PLUS_ERROR_INTEGER_DIGITS_TO_DEMAND_MUST_BE_BETWEEN_THREE_OR_SIX",
      "MIRATH_NG_PLUS_ERROR_DECIMAL_DIGITS_TO_DEMAND_MUST_BE_BETWEEN_ZERO_OR_THREE",
      "MIRATH_NG_PLUS_ERROR_THE_SUM_OF_THE_INTEGER_DEMAND_DIGITS_MUST_TOTAL_SIX",
      "MIRATH_NG_PLUS_ERROR_THE_SUM_OF_THE_DECIMAL_DEMAND_DIGITS_MUST_TOTAL_SIX",
      "MIRATH_NG_PLUS_ERROR_CENTER_DISPLAY_ONLY_MUST_BE_ACTIVE_IF_DIGITS_TO_ENERGY_ARE_FIVE",
      "MIRATH_NG_PLUS_ERROR_MAXIMUM_DISPLAY_CONFIGURABLE_ARE_96",
      "MIRATH_NG_PLUS_ERROR_MAXIMUM_DISPLAY_CONFIGURABLE_ARE_25",
      "MIRATH_NG_PLUS_ERROR_INVALID_DAY_VALUE_ARE_SELECTED",
      "MIRATH_NG_PLUS_ERROR_INVALID_HOUR_VALUE_ARE_SELECTED",
      "MIRATH_NG_PLUS_ERROR_THIS_DISPLAY_IS_INVALID_TO_THIS_METER",
      "MIRATH_NG_PLUS_ERROR_IMPOSSIBLE_CONFIGURE_MIRATH_NG_7023_WITH_MIRATH_NG_7021_PARAMETERS",
      "MIRATH_NG_PLUS_ERROR_IMPOSSIBLE_CONFIGURE_MIRATH_NG_7021_WITH_MIRATH_NG_7023_PARAMETERS",
      "MIRATH_NG_PLUS_ERROR_IMPOSSIBLE_CONFIGURE_MIRATH_NG_7021_WITH_REPEATED_DISPLAYS",
      "MIRATH_NG_PLUS_ERROR_INVALID_SCREEN_SELECTED",
      "MIRATH_NG_PLUS_ERROR_INVALID_DIGITS_TO_ENERGY_VALUE",
      "MIRATH_NG_PLUS_ERROR_INVALID_BRIEF_COMMAND_SELECTED",
      "MIRATH_NG_PLUS_ERROR_NOT_IMPLEMENTED",
      "MIRATH_NG_PLUS_ERROR_NOT_AVAILABLE_IN_THIS_VERSION",
      "MIRATH_NG_PLUS_ERROR_NO_DATA_IN_LOAD_PROFILE",
      "MIRATH_NG_PLUS_ERROR_FAILURE_TO_CREATE_THE_FILE",
      "MIRATH_NG_PLUS_ERROR_INVALID_CENTER_DISPLAY_STATE_SELECTED",
      "MIRATH_NG_PLUS_ERROR_INVALID_DISPLAY_CODES_OBIS_STATE_SELECTED"};
  const std::vector<std::string> ext = {"MIRATH_NG_PLUS_EXT_ERROR_INVALID_READING_MODE_ENUM",
                                        "MIRATH_NG_PLUS_EXT_ERROR_MISSING_EXEC_CLOCK_TEST_PARAMS_FIELD",
                                        "MIRATH_NG_PLUS_EXT_ERROR_NUMBER_OF_SECONDS_OUT_OF_RANGE",
                                        "MIRATH_NG_PLUS_EXT_ERROR_MISSING_MASS_CONFIGURATION_DISPLAY_PARAMS_FIELD",
                                        "MIRATH_NG_PLUS_EXT_ERROR_INVALID_INTEGER_DIGITS_ENUM",
                                        "MIRATH_NG_PLUS_EXT_ERROR_INVALID_DISPLAY_CODES_ENUM",
                                        "MIRATH_NG_PLUS_EXT_ERROR_MAXIMUM_NUMBER_OF_DISPLAYS_IS_25_ENUM",
                                        "MIRATH_NG_PLUS_EXT_ERROR_METER_WITH_NO_DATA_ON_CHANGE_LOG",
                                        "MIRATH_NG_PLUS_EXT_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK"};
  const std::vector<std::string> pima = {"PIMA_ERROR_INVALID_CRC", "PIMA_ERROR_INVALID_START_BYTE",
                                         "PIMA_INVALID_NORMAL_FRAME", "PIMA_INVALID_CRYPTED_FRAME",
                                         "PIMA_INVALID_ENCRYPTED_INFO"};
  EXPECT_EQ(names_in_number_order(MirathNgPlusExceptions::MirathNgPlusExceptionsResult_descriptor()), family);
  EXPECT_EQ(names_in_number_order(MirathNgPlusExtExceptions::MirathNgPlusExtExceptionsResult_descriptor()), ext);
  EXPECT_EQ(names_in_number_order(tvx::PimaException::PimaExceptionResult_descriptor()), pima);
}

// The same bytes the other stack's test checks, from this stack.
TEST(KitSchema, FailureRepliesEncodeAsTheWireExamples) {
  SetDefaultResponseReply reply;
  reply.mutable_std()->mutable_mirath_ng_plus_ext_exception();
  EXPECT_EQ(hex(reply), "0A 02 32 00");
  reply.mutable_std()->mutable_pima_exception();
  EXPECT_EQ(hex(reply), "0A 02 42 00");
  reply.mutable_std()->mutable_mirath_ng_plus_exception()->set_result(
      MirathNgPlusExceptions::MIRATH_NG_PLUS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK);
  EXPECT_EQ(hex(reply), "0A 04 2A 02 08 3D");
  reply.mutable_std()->mutable_mirath_ng_plus_ext_exception()->set_result(
      MirathNgPlusExtExceptions::MIRATH_NG_PLUS_EXT_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK);
  EXPECT_EQ(hex(reply), "0A 04 32 02 08 08");
  reply.mutable_data()->set_response(CMD_SUCCESS);
  EXPECT_EQ(hex(reply), "12 02 10 01");
}

}  // namespace
