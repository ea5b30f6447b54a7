// The family's schema as clients see it: the standard response's members,
// the reason list, and the service's methods in their fixed order with their
// request and reply types and streaming kind.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "jvx_330/jvx_330_exceptions.pb.h"
#include "jvx_330/jvx_330_service.grpc.pb.h"
#include "jvx_330/utils_jvx_330.pb.h"
#include "services/jvx_330/jvx_330_service_impl.h"

namespace {

using google::protobuf::DescriptorPool;

TEST(Jvx330Schema, StandardResponseMembers) {
  const auto* d = tvx::jvx_330::StandardResponse::descriptor();
  const std::vector<std::pair<int, std::string>> members = {
      {1, "phy_exception"},     {2, "data_rx"},          {3, "data_tx"},
      {4, "jvx_330_exception"}, {5, "dlms_exception"},   {6, "hdlc_exception"},
      {7, "emode_exception"},   {9, "original_data_tx"}, {10, "original_data_rx"}};
  ASSERT_EQ(d->field_count(), static_cast<int>(members.size()));
  for (const auto& [number, name] : members) {
    const auto* f = d->FindFieldByNumber(number);
    ASSERT_NE(f, nullptr) << number;
    EXPECT_EQ(f->name(), name);
    ASSERT_NE(f->containing_oneof(), nullptr) << name;
    EXPECT_EQ(f->containing_oneof()->name(), "resp");
  }
}

TEST(Jvx330Schema, ReasonList) {
  const auto* e = tvx::jvx_330::Jvx330ExceptionsProto::Jvx330ExceptionsResult_descriptor();
  ASSERT_EQ(e->value_count(), 417);
  for (int i = 0; i < e->value_count(); ++i) EXPECT_EQ(e->value(i)->number(), i);
  const std::vector<std::pair<int, std::string>> anchors = {{0, "JVX_330_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK"},
                                                            {17, "JVX_330_ERROR_MISSING_TARVEX_SDK_EXCEPTION"},
                                                            {416, "ERROR_DISPLAY_FORMAT_DATE_ENUM_INVALID_EXCEPTION"}};
  for (const auto& [number, name] : anchors) EXPECT_EQ(e->FindValueByNumber(number)->name(), name);
  EXPECT_NE(e->FindValueByName("ERROR_METER_UNAVAILABLE_COMMAND"), nullptr);
  const auto* d = tvx::jvx_330::Jvx330ExceptionsProto::descriptor();
  EXPECT_FALSE(d->FindFieldByName("message")->has_presence());
  EXPECT_TRUE(d->FindFieldByName("technical_message")->has_presence());
  EXPECT_TRUE(d->FindFieldByName("solution")->has_presence());
}

TEST(Jvx330Schema, ServiceMethodsInOrder) {
  // Nothing else here calls into the service file's objects, so the linker
  // would leave its descriptor out of the pool; reading its table keeps it in.
  const auto* file = DescriptorPool::generated_pool()->FindFileByName(
      descriptor_table_jvx_5f330_2fjvx_5f330_5fservice_2eproto.filename);
  ASSERT_NE(file, nullptr);
  const auto* s = file->FindServiceByName("Jvx330");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->full_name(), "tvx.Jvx330");
  // clang-format off
  const std::vector<std::vector<std::string>> rows = {
      {"ExecClockTest", "Jvx330ClockTestRequest", "Jvx330SetCommandsDefaultReply"},
      {"ExecCloseBilling", "Jvx330ExecCloseBillingRequest", "Jvx330SetCommandsDefaultReply"},
      {"ExecDeleteEventsLog", "Jvx330ExecDeleteEventsLogRequest", "Jvx330SetCommandsDefaultReply"},
      {"ExecDeleteMassMemoryLog", "Jvx330ExecDeleteMassMemoryLogRequest", "Jvx330SetCommandsDefaultReply"},
      {"ExecExportationFilePar", "par.Jvx330ExportationFileParRequest", "par.Jvx330ExportationFileParReply"},
      {"ExecFirmwareUpdate", "Jvx330FirmwareUpdateRequest", "Jvx330FirmwareUpdateReply"},
      {"ExecImportationFilePar", "par.Jvx330ImportationFileParRequest", "par.Jvx330ImportationFileParReply"},
      {"ExecMakeTVXFile", "Jvx330ExecMakeTVXFileRequest", "Jvx330ExecMakeTVXFileReply"},
      {"ExecMakeMeterInformations", "MeterInformationsRequest", "MeterInformationsReply"},
      {"ExecMeterInformationsFile", "MeterInformationsListRequest", "MeterInformationsListReply"},
      {"ExecRelayControl", "ControlRelayRequest", "Jvx330SetCommandsDefaultReply"},
      {"ExecOpenedOrClosedRelay", "Jvx330ExecOpenedOrClosedRelayRequest", "Jvx330SetCommandsDefaultReply"},
      {"ExecResetPowerQualityReadings", "Jvx330ExecResetPowerQualityReadingsRequest", "Jvx330SetCommandsDefaultReply"},
      {"ExecVerifyTVXFile", "Jvx330ExecTVXVerifyFileRequest", "Jvx330ExecTVXVerifyFileReply"},
      {"ExecParamsEvents", "ParamsRequest", "ExecParamsReply"},
      {"GetAlarmsEvents", "GetAlarmsEventsRequest", "GetAlarmsEventsReply"},
      {"GetAlarmsParameters", "Jvx330GetAlarmsParametersRequest", "AlarmsReply"},
      {"GetBillingDailyData", "Jvx330GetBillingDailyDataRequest", "Jvx330GetBillingDailyDataReply"},
      {"GetBillingMonthData", "Jvx330GetBillingMonthDataRequest", "Jvx330GetBillingMonthDataReply"},
      {"GetBillingParameters", "Jvx330GetBillingParametersRequest", "Jvx330GetBillingParametersReply"},
      {"GetChannelMagnitudes", "Jvx330GetChannelMagnitudesRequest", "Jvx330GetChannelMagnitudesReply"},
      {"GetConfigurationParameters", "Jvx330GetConfigurationParametersRequest", "Jvx330GetConfigurationParametersReply"},
      {"GetConfigurationTariff", "Jvx330GetConfigurationTariffRequest", "Jvx330GetConfigurationTariffReply"},
      {"GetDateCloseBilling", "Jvx330GetDateCloseBillingRequest", "Jvx330GetDateCloseBillingReply"},
      {"GetDateTime", "Jvx330GetDateTimeRequest", "Jvx330GetDateTimeReply"},
      {"GetDemandInterval", "Jvx330GetDemandIntervalRequest", "Jvx330GetDemandIntervalReply"},
      {"GetDemandRegisters", "Jvx330GetDemandRegistersRequest", "Jvx330GetDemandRegistersReply"},
      {"GetDisplayParameters", "Jvx330GetDisplayParametersRequest", "Jvx330GetDisplayParametersReply"},
      {"GetDrpDrcMeasurementTable", "Jvx330GetDrpDrcMeasurementTableRequest", "Jvx330GetDrpDrcMeasurementTableReply"},
      {"GetEnergyRegisters", "GetEnergyRegistersRequest", "GetEnergyRegistersReply"},
      {"GetEnergyResumedRegisters", "EnergyResumedRegistersRequest", "EnergyResumedRegistersReply"},
      {"GetEventsParameters", "GetParamsEventsRequest", "ParamsEventsReply"},
      {"GetEventsThresholdsLimits", "Jvx330GetEventsThresholdsLimitsRequest", "Jvx330GetEventsThresholdsLimitsReply"},
      {"GetFiscalPage", "Jvx330GetFiscalPageRequest", "Jvx330GetFiscalPageReply"},
      {"GetGeneralParameters", "Jvx330GetGeneralParametersRequest", "Jvx330GetGeneralParametersReply"},
      {"GetInstallationCode", "Jvx330GetInstallationCodeRequest", "Jvx330GetInstallationCodeReply"},
      {"GetInstantaneousValues", "Jvx330GetInstantaneousValuesRequest", "Jvx330GetInstantaneousValuesReply"},
      {"GetLoadProfileInstantaneousValuesParameters", "GetLoadProfileInstantaneousValuesParametersRequest", "GetLoadProfileInstantaneousValuesParametersReply"},
      {"GetLoadProfileInstantaneousValues", "Jvx330GetLoadProfileInstantaneousValuesRequest", "Jvx330GetLoadProfileInstantaneousValuesReply"},
      {"GetMassMemory", "Jvx330MassMemoryRequest", "Jvx330MassMemoryReply"},
      {"GetMassMemoryIntervals", "Jvx330MassMemoryIntervalsRequest", "Jvx330MassMemoryIntervalsReply"},
      {"GetMassMemoryParameters", "Jvx330MassMemoryParametersRequest", "Jvx330MassMemoryParametersReply"},
      {"GetMobileCommunicationParameters", "Jvx330GetMobileCommunicationParametersRequest", "Jvx330GetMobileCommunicationParametersReply"},
      {"GetMultiplicationConstants", "Jvx330GetMultiplicationConstantsRequest", "Jvx330GetMultiplicationConstantsReply"},
      {"GetNetworkParameters", "Jvx330GetNetworkParametersRequest", "Jvx330GetNetworkParametersReply"},
      {"GetPasswordExpiration", "Jvx330GetPasswordExpirationRequest", "Jvx330GetPasswordExpirationReply"},
      {"GetPermanentChangeLog", "Jvx330GetPermanentChangeLogRequest", "Jvx330GetPermanentChangeLogReply"},
      {"GetPermanentChangeLogV2", "Jvx330GetPermanentChangeLogV2Request", "Jvx330GetPermanentChangeLogV2Reply"},
      {"GetPowerQualityParameters", "Jvx330GetPowerQualityParametersRequest", "Jvx330GetPowerQualityParametersReply"},
      {"GetPowerQualityParametersData", "Jvx330GetPowerQualityParametersDataRequest", "Jvx330GetPowerQualityParametersDataReply"},
      {"GetPowerQualityValues", "Jvx330GetPowerQualityValuesRequest", "Jvx330GetPowerQualityValuesReply"},
      {"GetPowerQualityValuesV2", "Jvx330GetPowerQualityValuesV2Request", "Jvx330GetPowerQualityValuesV2Reply"},
      {"GetPreBillingParameters", "PreBillingParametersRequest", "PreBillingParametersReply"},
      {"GetReactiveRegisters", "Jvx330ReactiveRegistersRequest", "Jvx330ReactiveRegistersReply"},
      {"GetReactiveTariffParameters", "Jvx330GetReactiveTariffParametersRequest", "Jvx330GetReactiveTariffParametersReply"},
      {"GetRegistersDicFicDmic", "Jvx330GetRegistersDicFicDmicRequest", "Jvx330GetRegistersDicFicDmicReply"},
      {"GetRegistersDrpDrc", "Jvx330GetRegistersDrpDrcRequest", "Jvx330GetRegistersDrpDrcReply"},
      {"GetRelayControlParameters", "GetRelayControlParametersRequest", "GetRelayControlParametersReply"},
      {"GetRelayStatus", "Jvx330GetRelayStatusRequest", "Jvx330GetRelayStatusReply"},
      {"GetResumedInstantValues", "Jvx330ResumedInstantValuesRequest", "Jvx330ResumedInstantValuesReply"},
      {"GetSimpleTariff", "Jvx330GetSimpleTariffRequest", "Jvx330GetSimpleTariffReply"},
      {"GetRegistersStandardEvents", "GetRegistersStandardRequest", "RegistersStandardEventsReply"},
      {"GetRegistersFraudEvents", "GetRegistersFraudEventsRequest", "RegistersFraudEventsReply"},
      {"GetRegistersGridEvents", "GetRegistersGridEventsRequest", "RegistersGridEventsReply"},
      {"GetRegistersControlRelayEvents", "GetRegistersControlRelayRequest", "RegistersControlRelayReply"},
      {"GetSummerTime", "Jvx330GetSummerTimeRequest", "Jvx330GetSummerTimeReply"},
      {"GetTariff", "Jvx330GetTariffRequest", "Jvx330GetTariffReply"},
      {"GetUserOutputType", "Jvx330GetUserOutputTypeRequest", "Jvx330GetUserOutputTypeReply"},
      {"GetVoltageInterruptionLog", "Jvx330VoltageInterruptionLogRequest", "Jvx330VoltageInterruptionLogReply"},
      {"SetAlarmsEvents", "SetAlarmsRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetBillingParameters", "Jvx330SetBillingParametersRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetChannelMagnitudes", "Jvx330SetChannelMagnitudesRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetDateTime", "SetDateTimeRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetDemandInterval", "Jvx330SetDemandIntervalRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetDisplayParameters", "Jvx330SetDisplayParametersRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetInstallationCode", "Jvx330SetInstallationCodeRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetLoadProfileInstantaneousValueParameters", "SetLoadProfileInstantaneousValuesParametersRequest", "SetLoadProfileInstantaneousValuesParametersReply"},
      {"SetMassMemoryIntervals", "Jvx330SetMassMemoryIntervalsRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetMobileCommunicationParameters", "Jvx330SetMobileCommunicationParametersRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetMultiplicationConstants", "Jvx330SetMultiplicationConstantsRequest", "Jvx330SetMultiplicationConstantsReply"},
      {"SetNetworkParameters", "Jvx330SetNetworkParametersRequest", "Jvx330SetNetworkParametersReply"},
      {"SetPasswordExpiration", "Jvx330SetPasswordExpirationRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetPasswordProgramming", "Jvx330SetPasswordProgrammingRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetPowerQualityParameters", "Jvx330SetPowerQualityParametersRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetPreBillingParameters", "Jvx330SetPreBillingParametersRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetReactiveTariffParameters", "Jvx330SetReactiveTariffParametersRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetRelayControlParameters", "SetRelayControlParametersRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetSimpleTariff", "Jvx330SetSimpleTariffRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetSummerTime", "Jvx330SetSummerTimeRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetTariff", "Jvx330SetTariffssRequest", "Jvx330SetCommandsDefaultReply"},
      {"SetUserOutputType", "Jvx330SetUserOutputTypeRequest", "Jvx330SetCommandsDefaultReply"},
  };
  // clang-format on
  ASSERT_EQ(rows.size(), 91u);
  ASSERT_EQ(s->method_count(), 91);
  // Types are in tvx.jvx_330; a "par." prefix names tvx.jvx_330.par.
  auto full = [](const std::string& t) { return "tvx.jvx_330." + t; };
  for (int i = 0; i < s->method_count(); ++i) {
    const auto* m = s->method(i);
    const auto& want = rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(m->name(), want[0]) << i;
    EXPECT_EQ(m->input_type()->full_name(), full(want[1])) << want[0];
    EXPECT_EQ(m->output_type()->full_name(), full(want[2])) << want[0];
    EXPECT_FALSE(m->client_streaming()) << want[0];
    EXPECT_EQ(m->server_streaming(), want[0] != "ExecMeterInformationsFile") << want[0];
  }
}

TEST(Jvx330Schema, ServiceConstructs) {
  tvx::services::Jvx330ServiceImpl service;
  SUCCEED();
}

}  // namespace
