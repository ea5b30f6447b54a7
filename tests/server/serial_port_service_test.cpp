#include "services/utils/serial_port_service.h"

#include <gtest/gtest.h>

namespace {

using serial::PortInfo;
using tvx::services::SerialPortServiceImpl;

SerialPortServiceImpl service_with(std::vector<PortInfo> ports) {
  return SerialPortServiceImpl([ports] { return ports; });
}

TEST(SerialPortService, SortsByLengthThenBytes) {
  auto service =
      service_with({{"COM10", "", ""}, {"COM3", "", ""}, {"COM1", "", ""}, {"COM11", "", ""}, {"COM2", "", ""}});
  tvx::ListOnlySerialPortsResponse only;
  service.ListOnlySerialPorts(nullptr, nullptr, &only);
  const std::vector<std::string> names(only.ports().begin(), only.ports().end());
  EXPECT_EQ(names, (std::vector<std::string>{"COM1", "COM2", "COM3", "COM10", "COM11"}));
}

TEST(SerialPortService, CompleteInfoMatchesNames) {
  auto service = service_with({{"/dev/ttyUSB1", "Prolific PL2303", "USB VID:PID=067B:2303"}, {"/dev/ttyS0", "", ""}});
  tvx::ListSerialPortsResponse response;
  ASSERT_TRUE(service.ListSerialPorts(nullptr, nullptr, &response).ok());
  ASSERT_EQ(response.ports_size(), 2);
  ASSERT_EQ(response.ports_complete_info_size(), 2);
  EXPECT_EQ(response.ports(0), "/dev/ttyS0");
  EXPECT_EQ(response.ports_complete_info(1).ports(), "/dev/ttyUSB1");
  EXPECT_EQ(response.ports_complete_info(1).description(), "Prolific PL2303");
  EXPECT_EQ(response.ports_complete_info(1).hardware_info(), "USB VID:PID=067B:2303");
}

TEST(SerialPortService, TransceiversAreProlificCaseSensitive) {
  auto service = service_with({{"COM4", "Prolific USB-to-Serial Comm Port (COM4)", ""},
                               {"COM5", "prolific lower case", ""},
                               {"COM6", "FTDI adapter", ""}});
  tvx::ListTranceiverPortsResponse response;
  service.ListTranceiverPorts(nullptr, nullptr, &response);
  ASSERT_EQ(response.ports_transceiver_info_size(), 1);
  EXPECT_EQ(response.ports_transceiver_info(0).ports(), "COM4");
  ASSERT_TRUE(response.has_status_status_ports_transceiver());
  EXPECT_EQ(response.status_status_ports_transceiver(), sdk::TRANSCEIVER_FOUND_SERIAL_PORT);
}

TEST(SerialPortService, NoPortsGivesEmptyListsAndNotFound) {
  auto service = service_with({});
  tvx::ListTranceiverPortsResponse transceivers;
  service.ListTranceiverPorts(nullptr, nullptr, &transceivers);
  EXPECT_EQ(transceivers.ports_transceiver_info_size(), 0);
  ASSERT_TRUE(transceivers.has_status_status_ports_transceiver());
  EXPECT_EQ(transceivers.status_status_ports_transceiver(), sdk::TRANSCEIVER_NOT_FOUND_SERIAL_PORT);
  tvx::ListSerialPortsResponse all;
  service.ListSerialPorts(nullptr, nullptr, &all);
  EXPECT_EQ(all.ports_size(), 0);
}

}  // namespace
