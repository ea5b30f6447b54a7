#include "server/service_registry.h"

#include <grpcpp/impl/service_type.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// The full registration order; families not yet built are simply absent,
// but those present must keep their relative order.
TEST(ServiceRegistry, FollowsTheFixedOrder) {
  const std::vector<std::string> order = {"tvx.AppInfo",
                                          "tvx.MirathNgPlus",
                                          "tvx.ext.MirathNgPlusExt",
                                          "tvx.dr_ng.DrNg",
                                          "tvx.BulkMeterProto",
                                          "tvx.gateway.Gateway",
                                          "tvx.Jvx330",
                                          "tvx.MonophaseRecloser",
                                          "tvx.residential_water_meter.ResidentialWaterMeter",
                                          "tvx.SerialPort",
                                          "tvx.Tolm",
                                          "tvx.TolmNG",
                                          "tvx.TolmTHS",
                                          "tvx.ext.TolmTHSExt",
                                          "tvx.selvanto.SelvantoProto",
                                          "tvx.selvanto_ng.SelvantoNG",
                                          "tvx.dlms.DlmsCommands",
                                          "tvx.abnt.AbntCommand",
                                          "tvx.dlt645.Dlt645Command",
                                          "qz.MetrologyNg"};
  std::size_t last = 0;
  for (const auto& line : tvx::service_registry()) {
    const auto it = std::find(order.begin(), order.end(), line.grpc_name);
    ASSERT_NE(it, order.end()) << line.grpc_name;
    const auto index = static_cast<std::size_t>(it - order.begin());
    EXPECT_GE(index, last) << line.grpc_name;
    last = index;
    EXPECT_NE(line.make(), nullptr);
  }
}
