#pragma once
// tvx.residential_water_meter.ResidentialWaterMeter: eight meter RPCs over
// the shared runner and the two parameter-file RPCs, which touch no meter.
#include "residential_water_meter/residential_water_meter_service.grpc.pb.h"

namespace tvx::services {

class ResidentialWaterMeterServicev2Impl final : public tvx::residential_water_meter::ResidentialWaterMeter::Service {
 public:
  template <typename Reply>
  using Writer = grpc::ServerWriter<Reply>;
  using Context = grpc::ServerContext;

  grpc::Status ExecExportationFilePar(
      Context* context, const residential_water_meter::ResidentialWaterMeterExportationFileParRequest* request,
      Writer<residential_water_meter::ResidentialWaterMeterExportationFileParReply>* writer) override;
  grpc::Status ExecImportationFilePar(
      Context* context, const residential_water_meter::ResidentialWaterMeterImportationFileParRequest* request,
      Writer<residential_water_meter::ResidentialWaterMeterImportationFileParReply>* writer) override;
  grpc::Status ExecGeneralCmd(Context* context,
                              const residential_water_meter::ResidentialWaterMeterGeneralCmdRequest* request,
                              Writer<residential_water_meter::ResidentialWaterMeterGeneralCmdReply>* writer) override;
  grpc::Status ExecVerifyMode(Context* context, const residential_water_meter::ExecVerifyModeRequest* request,
                              Writer<residential_water_meter::ExecVerifyModeReply>* writer) override;
  grpc::Status ExecEnterFactoryMode(Context* context,
                                    const residential_water_meter::ExecEnterFactoryModeRequest* request,
                                    Writer<residential_water_meter::ExecEnterFactoryModeReply>* writer) override;
  grpc::Status GetLoadProfileParameters(
      Context* context, const residential_water_meter::GetLoadProfileParametersRequest* request,
      Writer<residential_water_meter::GetLoadProfileParametersReply>* writer) override;
  grpc::Status GetLoadProfileReading(Context* context, const residential_water_meter::LoadProfileRequest* request,
                                     Writer<residential_water_meter::LoadProfileReply>* writer) override;
  grpc::Status GetPulseInformations(Context* context,
                                    const residential_water_meter::GetPulseInformationsRequest* request,
                                    Writer<residential_water_meter::GetPulseInformationsReply>* writer) override;
  grpc::Status SetLoadProfileParameters(
      Context* context, const residential_water_meter::SetLoadProfileParametersRequest* request,
      Writer<residential_water_meter::SetLoadProfileParametersReply>* writer) override;
  grpc::Status SetPulseInformations(Context* context,
                                    const residential_water_meter::SetPulseInformationsRequest* request,
                                    Writer<residential_water_meter::SetPulseInformationsReply>* writer) override;
};

}  // namespace tvx::services
