// The family's schema as clients see it: the standard response's members,
// the 128 reasons, the two request forms and the service's 76 methods in their
// fixed order, each server-streaming with its request and reply types.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "selvanto_ng/selvanto_ng_service.grpc.pb.h"

namespace {

using google::protobuf::DescriptorPool;

const google::protobuf::ServiceDescriptor* service() {
  // Nothing else here calls into the service file's objects, so reading its
  // table keeps its descriptors in the pool.
  const auto* file = DescriptorPool::generated_pool()->FindFileByName(
      descriptor_table_selvanto_5fng_2fselvanto_5fng_5fservice_2eproto.filename);
  return file == nullptr ? nullptr : file->FindServiceByName("SelvantoNG");
}

TEST(SelvantoNgSchema, StandardResponseMembers) {
  const auto* d = tvx::selvanto_ng::SelvantoNgStdResponse::descriptor();
  const std::vector<std::pair<int, std::string>> members = {
      {1, "phy_exception"},  {2, "data_rx"},        {3, "data_tx"},          {4, "selvanto_ng_exception"},
      {5, "dlms_exception"}, {6, "hdlc_exception"}, {8, "original_data_rx"}, {9, "original_data_tx"}};
  ASSERT_EQ(d->field_count(), static_cast<int>(members.size()));
  for (const auto& [number, name] : members) {
    const auto* f = d->FindFieldByNumber(number);
    ASSERT_NE(f, nullptr) << number;
    EXPECT_EQ(f->name(), name);
    ASSERT_NE(f->containing_oneof(), nullptr) << name;
    EXPECT_EQ(f->containing_oneof()->name(), "resp");
  }
}

TEST(SelvantoNgSchema, ReasonsRunFrom0To127WithoutGaps) {
  const auto* e = tvx::selvanto_ng::SelvantoNgExceptionsProto::SelvantoNgExceptionsResult_descriptor();
  ASSERT_EQ(e->value_count(), 128);
  for (int i = 0; i < 128; ++i) {
    ASSERT_NE(e->FindValueByNumber(i), nullptr) << i;
  }
  const std::vector<std::pair<int, std::string>> named = {
      {0, "SELVANTO_NG_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK"},
      {27, "SELVANTO_NG_ERROR_NO_VALUES_IN_BUFFER"},
      {28, "SELVANTO_NG_ERROR_NO_VALUES_IN_CAPTURE_OBJECT"},
      {59, "SELVANTO_NG_ERROR_INVALID_VALUE"},
      {105, "SELVANTO_NG_ERROR_FIRST_HOUR_ON_HOLIDAYS_MUST_BE_00_HOURS"},
      {127, "SELVANTO_NG_ERROR_WHILE_WRITING_HHU"}};
  for (const auto& [number, name] : named) {
    EXPECT_EQ(e->FindValueByNumber(number)->name(), name);
  }
  const auto* m = tvx::selvanto_ng::SelvantoNgExceptionsProto::descriptor();
  EXPECT_TRUE(m->FindFieldByName("technical_message")->has_presence());
  EXPECT_TRUE(m->FindFieldByName("solution")->has_presence());
}

// info and config have presence; in a few requests the command's own
// parameters take number 2 and config moves to 3.
TEST(SelvantoNgSchema, RequestFormsHavePresence) {
  struct Case {
    const google::protobuf::Descriptor* d;
    int config_number;
  };
  const std::vector<Case> cases = {{tvx::selvanto_ng::GetDateTimeRequest::descriptor(), 2},
                                   {tvx::selvanto_ng::ExecResetRegistersRequest::descriptor(), 2},
                                   {tvx::selvanto_ng::SelvantoNGExecClockTestRequest::descriptor(), 3},
                                   {tvx::selvanto_ng::SetDateTimeRequest::descriptor(), 3},
                                   {tvx::selvanto_ng::GetLoadProfileRequest::descriptor(), 3}};
  for (const auto& c : cases) {
    const auto* info = c.d->FindFieldByName("info");
    const auto* config = c.d->FindFieldByName("config");
    ASSERT_NE(info, nullptr) << c.d->name();
    ASSERT_NE(config, nullptr) << c.d->name();
    EXPECT_EQ(info->number(), 1) << c.d->name();
    EXPECT_EQ(config->number(), c.config_number) << c.d->name();
    EXPECT_TRUE(info->has_presence() && config->has_presence()) << c.d->name();
  }
  const auto* params = tvx::selvanto_ng::SelvantoNgRequest::ProtocolParams::descriptor();
  EXPECT_EQ(params->FindFieldByNumber(7)->name(), "number_of_retries");
  EXPECT_TRUE(params->FindFieldByName("hls_keys")->has_presence());
}

TEST(SelvantoNgSchema, ServiceMethodsInOrder) {
  // clang-format off
  const std::vector<std::vector<std::string>> rows = {
      {"ExecClearLoadProfileMemory", "ExecClearLoadProfileRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"ExecClockTest", "SelvantoNGExecClockTestRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"ExecCloseBilling", "ExecCloseBillingRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"ExecExportationFilePar", "ExportationParRequest", "ParReply"},
      {"ExecFirmwareUpdate", "UpdateFirmwareRequest", "UpdateFirmwareReply"},
      {"ExecImportationFilePar", "ImportationParRequest", "ImportationParReply"},
      {"ExecIndividualRelayReset", "IndividualRelayResetRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"ExecPairingDisplay", "ExecDisplayPairingRequest", "ExecDisplayPairingReply"},
      {"ExecParamsEvents", "ParamsRequest", "ExecParamsReply"},
      {"ExecRepairingDisplay", "ExecDisplayRepairingRequest", "ExecDisplayRepairingReply"},
      {"ExecRelayControl", "ExecRelayControlRequest", "ExecRelayControlReply"},
      {"ExecResetPowerQualityIndicators", "ExecResetPowerQualityIndicatorsRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"ExecResetRegisters", "ExecResetRegistersRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"GetAlarmConfiguration", "GetAlarmConfigurationRequest", "AlarmConfigurationReply"},
      {"GetAlarmsCsRegisters", "GetAlarmsCsRegistersRequest", "GetAlarmsCsRegistersReply"},
      {"GetBillingParameters", "GetBillingParametersRequest", "GetBillingParametersReply"},
      {"GetChannelMagnitudes", "GetChannelMagnitudesRequest", "GetChannelMagnitudesReply"},
      {"GetConfigurationTariff", "GetConfigurationTariffRequest", "GetConfigurationTariffReply"},
      {"GetConfigurationCs", "SelvantoNgGetConfigurationCsRequest", "SelvantoNgGetConfigurationCsReply"},
      {"GetConsumerUnits", "GetConsumerUnitsRequest", "GetConsumerUnitsReply"},
      {"GetClockConfiguration", "GetClockHoursConfiguration", "ClockConfigurationReply"},
      {"GetDateTime", "GetDateTimeRequest", "GetDateTimeReply"},
      {"GetDailyBilling", "GetBillingRequest", "GetBillingReply"},
      {"GetDaylightSaving", "SelvantoNgGetDaylightSavingRequest", "SelvantoNgGetDaylightSavingReply"},
      {"GetDisconnectedReason", "GetDisconnectedReasonRequest", "GetDisconnectedReasonReply"},
      {"GetDisplayCodes", "SelvantoNgGetDisplayCodesRequest", "SelvantoNgGetDisplayCodesReply"},
      {"GetEventEnabled", "GetAlarmEnabledRequest", "AlarmEnabledReply"},
      {"GetEnergyRegisters", "EnergyRegistersRequest", "EnergyRegistersReply"},
      {"GetFiscalPage", "GetFiscalPageRequest", "GetFiscalPageReply"},
      {"GetHhuEventLog", "HhuEventLogRequest", "HhuEventLogReply"},
      {"GetInstallationCode", "GetInstallationCodeRequest", "GetInstallationCodeReply"},
      {"GetInformationCs", "GetInformationCsRequest", "GetInformationCsReply"},
      {"GetLedsConfiguration", "GetLedsConfigurationRequest", "GetLedsConfigurationReply"},
      {"GetListOfMeters", "GetListOfMetersRequest", "GetListOfMetersReply"},
      {"GetLoadControl", "GetLoadControlRequest", "GetLoadControlReply"},
      {"GetLoadProfileParams", "GetLoadProfileParamsRequest", "GetLoadProfileParamsReply"},
      {"GetLoadProfile", "GetLoadProfileRequest", "GetLoadProfileReply"},
      {"GetLoadProfileIntervals", "SelvantoNgGetLoadProfileIntervalsRequest", "SelvantoNgGetLoadProfileIntervalsReply"},
      {"GetMeterStatus", "SelvantoNgGetMeterStatusRequest", "SelvantoNgGetMeterStatusReply"},
      {"GetMeterRelayInformations", "GetMeterRelayInformationsRequest", "GetMeterRelayInformationsReply"},
      {"GetMonthlyBilling", "GetBillingRequest", "GetBillingReply"},
      {"GetParamsEvents", "GetParamsEventsRequest", "ParamsEventsReply"},
      {"GetPowerQualityParameters", "GetPowerQualityParametersRequest", "GetPowerQualityParametersReply"},
      {"GetPowerQualityValues", "GetPowerQualityValuesRequest", "GetPowerQualityValuesReply"},
      {"GetRegisterElectricityGridEvents", "GetElectricityGridEventsRequest", "GetElectricityGridEventsReply"},
      {"GetRegisterMode", "GetRegisterModeRequest", "GetRegisterModeReply"},
      {"GetReversionRelay", "GetReversionRelayRequest", "GetReversionRelayReply"},
      {"GetRegistersDicFicDmic", "SelvantoNgGetRegistersDicFicDmicRequest", "SelvantoNgGetRegistersDicFicDmicReply"},
      {"GetRegisterDrpDrc", "GetRegisterDrpDrcRequest", "RegisterDrpDrcReply"},
      {"GetRegisterStandardEvents", "GetStandardEventsRequest", "GetStandardEventsReply"},
      {"GetRegisterFraudEvents", "GetFraudEventsRequest", "GetFraudEventsReply"},
      {"GetRegisterRelayEvents", "GetRelayEventsRequest", "GetRelayEventsReply"},
      {"GetRegisterVoltageInterruption", "GetRegisterVoltageInterruptionRequest", "GetRegisterVoltageInterruptionReply"},
      {"GetSimpleTariff", "SelvantoNgGetSimpleTariffRequest", "SelvantoNgGetSimpleTariffReply"},
      {"GetUserVip", "GetVipUserRequest", "GetVipUserReply"},
      {"GetWifiParameters", "GetWifiParametersRequest", "GetWifiParametersReply"},
      {"SetAlarmConfiguration", "SetAlarmConfigurationRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetBillingParameters", "SetBillingParametersRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetChannelMagnitudes", "SetChannelMagnitudesRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetConfigurationCs", "SelvantoNgSetConfigurationCsRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetDateTime", "SetDateTimeRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetDaylightSaving", "SelvantoNgSetDaylightSavingRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetDisplayCodes", "SelvantoNgSetDisplayCodesRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetEventEnabled", "SetAlarmEnabledRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetInstallationCode", "SetInstallationCodeRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetLedsConfiguration", "SetLedsConfigurationRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetLoadControl", "SetLoadControlRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetLoadProfileIntervals", "SelvantoNgSetLoadProfileIntervalsRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetParamsEvents", "SetParamsEventsRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetPowerQualityParameters", "SetPowerQualityParametersRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetRegisterMode", "SetRegisterModeRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetReversionRelay", "SetReversionRelayRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetSimpleTariff", "SelvantoNgSetSimpleTariffRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetUserVip", "SetUserVipRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"SetWifiParameters", "SetWifiParametersRequest", "SelvantoNgSetCommandsDefaultReply"},
      {"GetInstantaneousValues", "SelvantoNgGetInstantaneousValueRequest", "SelvantoNgGetInstantaneousValueReply"},
  };
  // clang-format on
  const auto* s = service();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->full_name(), "tvx.selvanto_ng.SelvantoNG");
  ASSERT_EQ(s->method_count(), 76);
  for (int i = 0; i < s->method_count(); ++i) {
    const auto* m = s->method(i);
    const auto& want = rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(m->name(), want[0]) << i;
    EXPECT_EQ(m->input_type()->full_name(), "tvx.selvanto_ng." + want[1]) << want[0];
    EXPECT_EQ(m->output_type()->full_name(), "tvx.selvanto_ng." + want[2]) << want[0];
    EXPECT_FALSE(m->client_streaming()) << want[0];
    EXPECT_TRUE(m->server_streaming()) << want[0];
  }
}

}  // namespace
