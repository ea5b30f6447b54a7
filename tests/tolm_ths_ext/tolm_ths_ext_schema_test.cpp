// The Ext schema as clients see it: the shared data message of the settings,
// the unknown value 0 of every Ext enumeration, and the 73 methods of
// tvx.ext.TolmTHSExt in their fixed order with their request and reply types.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/tolm_ths_ext/tolm_ths_ext_service_impl.h"
#include "tolm_ths/utils_tolm_ths.pb.h"
#include "tolm_ths_ext/tolm_ths_ext_service.grpc.pb.h"
#include "tolm_ths_ext/utils_tolm_ths_ext.pb.h"

namespace {

using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;

// Nothing else here calls into the service file's objects, so the linker
// would leave its descriptor out of the pool; reading its table keeps it in.
const google::protobuf::ServiceDescriptor* ext_service() {
  const auto* file = DescriptorPool::generated_pool()->FindFileByName(
      descriptor_table_tolm_5fths_5fext_2ftolm_5fths_5fext_5fservice_2eproto.filename);
  return file == nullptr ? nullptr : file->FindServiceByName("TolmTHSExt");
}

TEST(TolmThsExtSchema, SetCmdsDataHoldsHeaderAndStatus) {
  const auto* d = tvx::ext::TolmThsExtSetCmdsData::descriptor();
  ASSERT_EQ(d->field_count(), 2);
  EXPECT_EQ(d->FindFieldByNumber(1)->name(), "header");
  EXPECT_EQ(d->FindFieldByNumber(1)->message_type()->full_name(), "tvx.AbntResponseHeader");
  EXPECT_EQ(d->FindFieldByNumber(2)->name(), "cmd_execution_status");
  EXPECT_EQ(d->FindFieldByNumber(2)->enum_type(), tvx::ext::TolmExtCmdExecutionStatusProto_descriptor());
  // The status has no unknown value: its default is success.
  EXPECT_EQ(tvx::ext::TolmExtCmdExecutionStatusProto_descriptor()->FindValueByNumber(0)->name(),
            "TOLM_THS_EXT_CMD_EXECUTION_SUCCESSFUL");
  EXPECT_EQ(tvx::ext::TolmExtCmdExecutionStatusProto_descriptor()->FindValueByNumber(1)->name(),
            "TOLM_THS_EXT_CMD_EXECUTION_FAILURE");
}

TEST(TolmThsExtSchema, EveryEnumeratedValueZeroIsTheUnknownValue) {
  const auto* file = tvx::ext::TolmThsExtSetCmdsData::descriptor()->file();
  ASSERT_EQ(file->enum_type_count(), 35);
  for (int i = 0; i < file->enum_type_count(); ++i) {
    const auto* e = file->enum_type(i);
    if (e == tvx::ext::TolmExtCmdExecutionStatusProto_descriptor()) continue;
    ASSERT_EQ(e->value(0)->number(), 0) << e->name();
    const std::string name = e->value(0)->name();
    EXPECT_TRUE(name.rfind("UNKNOWN_", 0) == 0 || name.rfind("UNKNONWN_", 0) == 0) << e->name() << " " << name;
    EXPECT_EQ(name.substr(name.size() - 6), "_VALUE") << e->name();
    for (int v = 1; v < e->value_count(); ++v) EXPECT_EQ(e->value(v)->number(), v) << e->name();
  }
}

// The meter codes that do not follow the values: spot checks of the lists the
// converters are written from.
TEST(TolmThsExtSchema, EnumerationsKeepTheirListedValues) {
  EXPECT_EQ(tvx::ext::REVERSE_REACTIVE_CAPACITIVE_ENERGY, 6);
  EXPECT_EQ(tvx::ext::BOOTLOADER_INTERNAL_ERROR, 11);
  EXPECT_EQ(tvx::ext::NON_EXISTENT_CHANNEL_MAGNITUDE, 30);
  EXPECT_EQ(tvx::ext::INMETRO_LOG_POSITION_LAST, 4);
  EXPECT_EQ(tvx::ext::FIRMWARE_MODIFICATION, 2);
  EXPECT_EQ(tvx::ext::REACTIVE_LED_ENERGY_PULSE, 6);
  EXPECT_EQ(tvx::ext::CH22_CH23_CH25_GROUP_07, 8);
}

struct Method {
  const char* name;
  const char* request;
  const char* reply;
};

TEST(TolmThsExtSchema, ServiceMethodsInOrderAllServerStreaming) {
  // clang-format off
  const std::vector<Method> methods = {
      {"ExecClearAlarms", "TolmThsExtExecClearAlarmsRequest", "TolmThsExtExecClearAlarmsReply"},
      {"ExecClearGlobalResetLog", "TolmThsExtExecClearGlobalResetLogRequest", "TolmThsExtExecClearGlobalResetLogReply"},
      {"ExecClear", "TolmThsExtExecClearRequest", "TolmThsExtExecClearReply"},
      {"ExecDFlashMemoryErase", "TolmThsExtExecDFlashMemoryEraseRequest", "TolmThsExtExecDFlashMemoryEraseReply"},
      {"ExecFactoryClear", "TolmThsExtExecFactoryClearRequest", "TolmThsExtExecFactoryClearReply"},
      {"ExecInitCalib", "TolmThsExtExecInitCalibRequest", "TolmThsExtExecInitCalibReply"},
      {"ExecGlobalReset", "TolmThsExtExecGlobalResetRequest", "TolmThsExtExecGlobalResetReply"},
      {"GetAdjustsRtcFrequency", "TolmThsExtAdjustsRtcFrequencyRequest", "TolmThsExtAdjustsRtcFrequencyReply"},
      {"GetAlarmsLog", "TolmThsExtAlarmsLogRequest", "TolmThsExtAlarmsLogReply"},
      {"GetAnalysisLog", "TolmThsExtAnalysisLogRequest", "TolmThsExtAnalysisLogReply"},
      {"GetCalibrationConstants", "TolmThsExtCalibrationConstantsRequest", "TolmThsExtCalibrationConstantsReply"},
      {"GetConfigureAccumulatedDemand", "TolmThsExtConfigureAccumulatedDemandRequest", "TolmThsExtConfigureAccumulatedDemandReply"},
      {"GetConfigureAccumulatedDmcr", "TolmThsExtConfigureAccumulatedDmcrRequest", "TolmThsExtConfigureAccumulatedDmcrReply"},
      {"GetConfigureEnergy", "TolmThsExtConfigureEnergyRequest", "TolmThsExtConfigureEnergyReply"},
      {"GetConfigureMaximumDmcr", "TolmThsExtConfigureMaximumDmcrRequest", "TolmThsExtConfigureMaximumDmcrReply"},
      {"GetConfigurePartialUfer", "TolmThsExtConfigurePartialUferRequest", "TolmThsExtConfigurePartialUferReply"},
      {"GetConfigureUfer", "TolmThsExtConfigureUferRequest", "TolmThsExtConfigureUferReply"},
      {"GetDemandIntegerDigits", "TolmThsExtDemandIntegerDigitsRequest", "TolmThsExtDemandIntegerDigitsReply"},
      {"GetDFlashIntegrity", "TolmThsExtDflashIntegrityRequest", "TolmThsExtDflashIntegrityReply"},
      {"GetDFlashMemoryDump", "TolmThsExtDFlashMemoryDumpRequest", "TolmThsExtDFlashMemoryDumpReply"},
      {"GetDisplayLog", "TolmThsExtDisplayLogRequest", "TolmThsExtDisplayLogReply"},
      {"GetEepromMemoryDump", "TolmThsExtEepromMemoryDumpRequest", "TolmThsExtEepromMemoryDumpReply"},
      {"GetEnergyIntegerDigits", "TolmThsExtEnergyIntegerDigitsRequest", "TolmThsExtEnergyIntegerDigitsReply"},
      {"GetErrorLog", "TolmThsExtErrorLogRequest", "TolmThsExtErrorLogReply"},
      {"GetFabricationVersion", "TolmThsExtFabricationVersionRequest", "TolmThsExtFabricationVersionReply"},
      {"GetFactoryMode", "TolmThsExtFactoryModeRequest", "TolmThsExtFactoryModeReply"},
      {"GetFirmwareUpdateStatus", "TolmThsExtFirmwareUpdateStatusRequest", "TolmThsExtFirmwareUpdateStatusReply"},
      {"GetGlobalResetLogRead", "TolmThsExtGlobalResetLogReadRequest", "TolmThsExtGlobalResetLogReadReply"},
      {"GetInmetroLog", "TolmThsExtInmetroLogRequest", "TolmThsExtInmetroLogReply"},
      {"GetInstantaneousValues", "TolmThsExtInstantaneousValuesRequest", "TolmThsExtInstantaneousValuesReply"},
      {"GetLockingSessionConfiguration", "TolmThsExtLockingSessionConfigurationRequest", "TolmThsExtLockingSessionConfigurationReply"},
      {"GetMassConfigurationAlarms", "TolmThsExtMassConfigurationAlarmsRequest", "TolmThsExtMassConfigurationAlarmsReply"},
      {"GetMassConfigurationDisplay", "TolmThsExtMassConfigurationDisplayRequest", "TolmThsExtMassConfigurationDisplayReply"},
      {"GetMassConfigurationSimulatedPowerLoad", "TolmThsExtMassConfigurationSimulatedPowerLoadRequest", "TolmThsExtMassConfigurationSimulatedPowerLoadReply"},
      {"GetMassConfigurationSwitch", "TolmThsExtMassConfigurationSwitchRequest", "TolmThsExtMassConfigurationSwitchReply"},
      {"GetMassConfigurationSwitch2", "TolmThsExtMassConfigurationSwitch2Request", "TolmThsExtMassConfigurationSwitch2Reply"},
      {"GetMassConfigurationTariff", "TolmThsExtMassConfigurationTariffRequest", "TolmThsExtMassConfigurationTariffReply"},
      {"GetMassConfigurationTariffGroup2", "TolmThsExtMassConfigurationTariffGroup2Request", "TolmThsExtMassConfigurationTariffGroup2Reply"},
      {"GetMeterSerialNumber", "TolmThsExtMeterSerialNumberRequest", "TolmThsExtMeterSerialNumberReply"},
      {"GetParametersChecksum", "TolmThsExtParametersChecksumRequest", "TolmThsExtParametersChecksumReply"},
      {"GetPublicKeyConfiguration", "TolmThsExtPublicKeyConfigurationRequest", "TolmThsExtPublicKeyConfigurationReply"},
      {"GetReadT4Registers", "TolmThsExtReadT4RegistersRequest", "TolmThsExtReadT4RegistersReply"},
      {"GetRtcTest", "TolmThsExtRtcTestRequest", "TolmThsExtRtcTestReply"},
      {"GetSoftwareIntegrity", "TolmThsExtSoftwareIntegrityRequest", "TolmThsExtSoftwareIntegrityReply"},
      {"SetAdjustsRtcFrequency", "TolmThsExtSetAdjustsRtcFrequencyRequest", "TolmThsExtSetAdjustsRtcFrequencyReply"},
      {"SetAlarmsLog", "TolmThsExtSetAlarmsLogRequest", "TolmThsExtSetAlarmsLogReply"},
      {"SetBlockTransfer", "TolmThsExtSetBlockTransferRequest", "TolmThsExtSetBlockTransferReply"},
      {"SetCalibration", "TolmThsExtSetCalibrationRequest", "TolmThsExtSetCalibrationReply"},
      {"SetConfigureAccumulatedDemand", "TolmThsExtSetConfigureAccumulatedDemandRequest", "TolmThsExtSetConfigureAccumulatedDemandReply"},
      {"SetConfigureAccumulatedDmcr", "TolmThsExtSetConfigureAccumulatedDmcrRequest", "TolmThsExtSetConfigureAccumulatedDmcrReply"},
      {"SetConfigureEnergy", "TolmThsExtSetConfigureEnergyRequest", "TolmThsExtSetConfigureEnergyReply"},
      {"SetConfigureMaximumDmcr", "TolmThsExtSetConfigureMaximumDmcrRequest", "TolmThsExtSetConfigureMaximumDmcrReply"},
      {"SetConfigurePartialUfer", "TolmThsExtSetConfigurePartialUferRequest", "TolmThsExtSetConfigurePartialUferReply"},
      {"SetConfigureUfer", "TolmThsExtSetConfigureUferRequest", "TolmThsExtSetConfigureUferReply"},
      {"SetDateTimeWhenMeterWakeup", "TolmThsExtSetDateTimeWhenMeterWakeupRequest", "TolmThsExtSetDateTimeWhenMeterWakeupReply"},
      {"SetDateTimeWithDstAndBillingExecuting", "TolmThsExtSetDateTimeWithDstAndBillingExecutingRequest", "TolmThsExtSetDateTimeWithDstAndBillingExecutingReply"},
      {"SetDemandIntegerDigits", "TolmThsExtSetDemandIntegerDigitsRequest", "TolmThsExtSetDemandIntegerDigitsReply"},
      {"SetDFlashMemoryWrite", "TolmThsExtSetDFlashMemoryWriteRequest", "TolmThsExtSetDFlashMemoryWriteReply"},
      {"SetEepromMemoryWrite", "TolmThsExtSetEepromMemoryWriteRequest", "TolmThsExtSetEepromMemoryWriteReply"},
      {"SetEnergyIntegerDigits", "TolmThsExtSetEnergyIntegerDigitsRequest", "TolmThsExtSetEnergyIntegerDigitsReply"},
      {"SetFactoryMode", "TolmThsExtSetFactoryModeRequest", "TolmThsExtSetFactoryModeReply"},
      {"SetLockingSessionConfiguration", "TolmThsExtSetLockingSessionConfigurationRequest", "TolmThsExtSetLockingSessionConfigurationReply"},
      {"SetMassConfigurationAlarms", "TolmThsExtSetMassConfigurationAlarmsRequest", "TolmThsExtSetMassConfigurationAlarmsReply"},
      {"SetMassConfigurationDisplay", "TolmThsExtSetMassConfigurationDisplayRequest", "TolmThsExtSetMassConfigurationDisplayReply"},
      {"SetMassConfigurationKeys", "TolmThsExtSetMassConfigurationKeysRequest", "TolmThsExtSetMassConfigurationKeysReply"},
      {"SetMassConfigurationSimulatedPowerLoad", "TolmThsExtSetMassConfigurationSimulatedPowerLoadRequest", "TolmThsExtSetMassConfigurationSimulatedPowerLoadReply"},
      {"SetMassConfigurationSwitch", "TolmThsExtSetMassConfigurationSwitchRequest", "TolmThsExtSetMassConfigurationSwitchReply"},
      {"SetMassConfigurationSwitch2", "TolmThsExtSetMassConfigurationSwitch2Request", "TolmThsExtSetMassConfigurationSwitch2Reply"},
      {"SetMassConfigurationTariff", "TolmThsExtSetMassConfigurationTariffRequest", "TolmThsExtSetMassConfigurationTariffReply"},
      {"SetMassConfigurationTariffGroup2", "TolmThsExtSetMassConfigurationTariffGroup2Request", "TolmThsExtSetMassConfigurationTariffGroup2Reply"},
      {"SetMeterSerialNumber", "TolmThsExtSetSerialNumberRequest", "TolmThsExtSetSerialNumberReply"},
      {"SetPublicKeyConfiguration", "TolmThsExtSetPublicKeyConfigurationRequest", "TolmThsExtSetPublicKeyConfigurationReply"},
      {"SetRtcTest", "TolmThsExtSetRtcTestRequest", "TolmThsExtSetRtcTestReply"},
  };
  // clang-format on
  const auto* s = ext_service();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->full_name(), "tvx.ext.TolmTHSExt");
  ASSERT_EQ(s->method_count(), 73);
  ASSERT_EQ(methods.size(), 73u);
  for (int i = 0; i < s->method_count(); ++i) {
    const auto* m = s->method(i);
    const auto& want = methods[static_cast<std::size_t>(i)];
    EXPECT_EQ(m->name(), want.name) << i;
    EXPECT_EQ(m->input_type()->full_name(), std::string("tvx.ext.") + want.request) << want.name;
    EXPECT_EQ(m->output_type()->full_name(), std::string("tvx.ext.") + want.reply) << want.name;
    EXPECT_FALSE(m->client_streaming()) << want.name;
    EXPECT_TRUE(m->server_streaming()) << want.name;
  }
}

// Every request carries the Tolm THS standard request in info (1); the 35 with
// parameters carry them in a message at 2; every reply has std (1) and data
// (2) in the one-of resp.
TEST(TolmThsExtSchema, RequestsAndRepliesFollowTheFamilyShape) {
  const auto* s = ext_service();
  ASSERT_NE(s, nullptr);
  int with_params = 0;
  for (int i = 0; i < s->method_count(); ++i) {
    const auto* in = s->method(i)->input_type();
    const auto* info = in->FindFieldByNumber(1);
    ASSERT_NE(info, nullptr) << in->name();
    EXPECT_EQ(info->name(), "info");
    EXPECT_EQ(info->message_type(), tvx::StandardRequest::descriptor());
    if (const auto* params = in->FindFieldByNumber(2)) {
      EXPECT_EQ(params->type(), FieldDescriptor::TYPE_MESSAGE) << in->name();
      ++with_params;
    }
    EXPECT_LE(in->field_count(), 2) << in->name();
    const auto* out = s->method(i)->output_type();
    const auto* std_member = out->FindFieldByNumber(1);
    const auto* data_member = out->FindFieldByNumber(2);
    ASSERT_NE(std_member, nullptr) << out->name();
    ASSERT_NE(data_member, nullptr) << out->name();
    EXPECT_EQ(std_member->message_type(), tvx::StandardResponse::descriptor());
    ASSERT_NE(std_member->containing_oneof(), nullptr) << out->name();
    EXPECT_EQ(std_member->containing_oneof()->name(), "resp");
    EXPECT_EQ(data_member->containing_oneof(), std_member->containing_oneof()) << out->name();
    const auto* header = data_member->message_type()->FindFieldByNumber(1);
    ASSERT_NE(header, nullptr) << out->name();
    EXPECT_EQ(header->message_type()->full_name(), "tvx.AbntResponseHeader") << out->name();
  }
  EXPECT_EQ(with_params, 35);
}

}  // namespace
