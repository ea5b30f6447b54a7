// Port enumeration over a fake sysfs tree built in a temporary directory,
// laid out as the kernel lays out /sys/devices and /sys/class/tty.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "serial/serial.h"

namespace {

namespace fs = std::filesystem;

class FakeSysfs {
 public:
  FakeSysfs() {
    root_ = fs::temp_directory_path() / ("tvx-sysfs-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(class_tty());
  }
  ~FakeSysfs() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  fs::path class_tty() const { return root_ / "class" / "tty"; }

  // A device directory under devices/ with attribute files.
  fs::path device(const std::string& relative, std::vector<std::pair<std::string, std::string>> attributes = {}) {
    const fs::path dir = root_ / "devices" / relative;
    fs::create_directories(dir);
    for (const auto& [name, value] : attributes) std::ofstream(dir / name) << value << "\n";
    return dir;
  }

  void driver(const fs::path& device_dir, const std::string& name) {
    const fs::path target = root_ / "bus" / "drivers" / name;
    fs::create_directories(target);
    fs::create_directory_symlink(target, device_dir / "driver");
  }

  // The tty class entry: <parent>/tty/<name>, linked from class/tty, with a
  // device link to <parent> unless the tty is virtual.
  fs::path tty(const std::string& name, const fs::path& parent, bool with_device = true) {
    const fs::path dir = parent / "tty" / name;
    fs::create_directories(dir);
    if (with_device) fs::create_directory_symlink(fs::relative(parent, dir), dir / "device");
    fs::create_directory_symlink(dir, class_tty() / name);
    return dir;
  }

 private:
  fs::path root_;
};

void attribute(const fs::path& dir, const std::string& name, const std::string& value) {
  std::ofstream(dir / name) << value << "\n";
}

struct Listed {
  std::string port, description, hardware_id;
  bool operator==(const Listed& o) const {
    return port == o.port && description == o.description && hardware_id == o.hardware_id;
  }
};

std::ostream& operator<<(std::ostream& os, const Listed& l) {
  return os << "{" << l.port << " | " << l.description << " | " << l.hardware_id << "}";
}

std::vector<Listed> listed(const fs::path& root) {
  std::vector<Listed> out;
  for (const auto& p : serial::list_ports(root.string())) out.push_back({p.port, p.description, p.hardware_id});
  return out;
}

TEST(ListPorts, UsbAdaptersAndUartsListedVirtualAndPrinterPortsLeftOut) {
  FakeSysfs sys;
  // USB-serial adapter: tty -> usb-serial port -> interface -> USB device.
  const auto adapter = sys.device("pci0000:00/0000:00:14.0/usb1/1-2", {{"idVendor", "067b"},
                                                                       {"idProduct", "2303"},
                                                                       {"manufacturer", "Prolific Technology Inc."},
                                                                       {"product", "USB-Serial Controller"}});
  const auto adapter_if = sys.device("pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0", {{"bInterfaceClass", "ff"}});
  const auto adapter_port = sys.device("pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB0");
  sys.driver(adapter_port, "pl2303");
  sys.tty("ttyUSB0", adapter_port);
  (void)adapter;
  (void)adapter_if;

  // CDC-ACM modem: the tty's device is the interface itself; no manufacturer text.
  sys.device("pci0000:00/0000:00:14.0/usb1/1-3",
             {{"idVendor", "2341"}, {"idProduct", "0043"}, {"product", "Uno"}, {"serial", "8573531"}});
  const auto acm_if = sys.device("pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0", {{"bInterfaceClass", "02"}});
  sys.tty("ttyACM0", acm_if);

  // Built-in UART described by PnP (tty -> serial-base port -> controller -> PnP device).
  const auto pnp = sys.device("pnp0/00:01", {{"id", "PNP0501"}});
  sys.driver(pnp, "serial");
  const auto pnp_port = sys.device("pnp0/00:01/00:01:0/00:01:0.0");
  sys.driver(pnp_port, "port");
  attribute(sys.tty("ttyS0", pnp_port), "type", "4");

  // Built-in UART on the platform bus; a sibling with no UART behind it.
  const auto platform = sys.device("platform/serial8250", {{"modalias", "platform:serial8250"}});
  sys.driver(platform, "serial8250");
  attribute(sys.tty("ttyS1", platform), "type", "4");
  attribute(sys.tty("ttyS2", platform), "type", "0");

  // Printer-like: a parallel port, a name with LPT, a USB printer interface.
  const auto parport = sys.device("pnp0/00:02", {{"id", "PNP0400"}});
  sys.tty("lp0", parport);
  sys.tty("ttyLPT1", parport);
  sys.device("pci0000:00/0000:00:14.0/usb1/1-4", {{"idVendor", "04b8"}, {"idProduct", "0005"}});
  const auto printer_if = sys.device("pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.0", {{"bInterfaceClass", "07"}});
  sys.tty("ttyUSB1", sys.device("pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.0/ttyUSB1"));
  (void)printer_if;

  // Virtual terminals have no device link.
  const auto virtual_tty = sys.device("virtual/tty");
  sys.tty("tty1", virtual_tty, false);
  sys.tty("ptmx", virtual_tty, false);

  const std::vector<Listed> expected = {
      {"/dev/ttyACM0", "Uno", "USB VID:PID=2341:0043 SER=8573531"},
      {"/dev/ttyS0", "serial", "PNP0501"},
      {"/dev/ttyS1", "serial8250", "platform:serial8250"},
      {"/dev/ttyUSB0", "Prolific Technology Inc. USB-Serial Controller", "USB VID:PID=067B:2303"},
  };
  EXPECT_EQ(listed(sys.class_tty()), expected);
  // No cache and no state: a second call gives the same list.
  EXPECT_EQ(listed(sys.class_tty()), expected);
}

TEST(ListPorts, PciCardAndDeviceWithoutDataAreListedWithWhatThereIs) {
  FakeSysfs sys;
  const auto card = sys.device("pci0000:00/0000:03:00.0", {{"vendor", "0x13a8"}, {"device", "0x0152"}});
  sys.driver(card, "exar_serial");
  sys.tty("ttyS4", card);
  sys.tty("ttyX0", sys.device("anonymous/thing"));
  const std::vector<Listed> expected = {
      {"/dev/ttyS4", "exar_serial", "PCI VID:PID=13A8:0152"},
      {"/dev/ttyX0", "", ""},
  };
  EXPECT_EQ(listed(sys.class_tty()), expected);
}

TEST(ListPorts, NoPortsGiveAnEmptyList) {
  FakeSysfs sys;
  EXPECT_TRUE(serial::list_ports(sys.class_tty().string()).empty());
  EXPECT_TRUE(serial::list_ports((sys.class_tty() / "missing").string()).empty());
}

// Without a root the list is the machine's own tty class, whether the
// machine has ports or not.
TEST(ListPorts, TheMachineListIsTheSysfsTtyClass) {
  std::vector<Listed> machine;
  for (const auto& p : serial::list_ports()) machine.push_back({p.port, p.description, p.hardware_id});
  EXPECT_EQ(machine, listed("/sys/class/tty"));
}

}  // namespace
