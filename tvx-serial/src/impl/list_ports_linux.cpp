// Port enumeration from the sysfs tty class: every tty backed by a device
// (virtual consoles and pseudo-terminals have none) is a serial port.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "serial/serial.h"

namespace serial {
namespace {

namespace fs = std::filesystem;

// How far above a tty's device to look for the hardware that carries it
// (usb-serial port -> interface -> USB device is three levels).
constexpr int kMaxAncestorLevels = 8;
// sysfs "type" of a serial_core port with no UART behind it (PORT_UNKNOWN).
constexpr const char* kUartAbsent = "0";
// USB interface class of printers.
constexpr const char* kUsbPrinterClass = "07";

std::string read_attribute(const fs::path& file) {
  std::ifstream in(file);
  std::string text;
  if (!in || !std::getline(in, text)) return {};
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

bool has_attribute(const fs::path& dir, const char* name) {
  std::error_code ec;
  return fs::is_regular_file(dir / name, ec);
}

std::string link_target_name(const fs::path& link) {
  std::error_code ec;
  const fs::path target = fs::read_symlink(link, ec);
  return ec ? std::string() : target.filename().string();
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string without_hex_prefix(const std::string& text) { return text.rfind("0x", 0) == 0 ? text.substr(2) : text; }

std::string joined(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + " " + b;
}

// The device directory of the tty and its parents, nearest first, up to the
// top of the device tree.
std::vector<fs::path> device_chain(const fs::path& device_link) {
  std::error_code ec;
  fs::path dir = fs::canonical(device_link, ec);
  std::vector<fs::path> chain;
  if (ec) return chain;
  for (int level = 0; level < kMaxAncestorLevels; ++level) {
    if (dir.empty() || dir == dir.root_path() || dir.filename() == "devices") break;
    chain.push_back(dir);
    dir = dir.parent_path();
  }
  return chain;
}

bool is_usb_device(const fs::path& dir) { return has_attribute(dir, "idVendor") && has_attribute(dir, "idProduct"); }

bool is_printer_like(const std::string& name, const std::vector<fs::path>& chain) {
  // Parallel printer ports are named LPTn or lpn; a USB printer interface
  // gives itself away by its class.
  if (name.find("LPT") != std::string::npos || name.rfind("lp", 0) == 0) return true;
  return std::any_of(chain.begin(), chain.end(),
                     [](const fs::path& dir) { return read_attribute(dir / "bInterfaceClass") == kUsbPrinterClass; });
}

void describe_usb(const fs::path& usb_device, PortInfo& info) {
  info.description = joined(read_attribute(usb_device / "manufacturer"), read_attribute(usb_device / "product"));
  info.hardware_id = "USB VID:PID=" + upper(read_attribute(usb_device / "idVendor")) + ":" +
                     upper(read_attribute(usb_device / "idProduct"));
  const std::string serial_number = read_attribute(usb_device / "serial");
  if (!serial_number.empty()) info.hardware_id += " SER=" + serial_number;
}

// Built-in and add-in UARTs: the nearest device that identifies itself (PCI
// ids, a PnP id or a module alias) and the name of its driver.
void describe_other(const std::vector<fs::path>& chain, PortInfo& info) {
  for (const fs::path& dir : chain) {
    if (has_attribute(dir, "vendor") && has_attribute(dir, "device")) {
      info.hardware_id = "PCI VID:PID=" + upper(without_hex_prefix(read_attribute(dir / "vendor"))) + ":" +
                         upper(without_hex_prefix(read_attribute(dir / "device")));
    } else if (has_attribute(dir, "id")) {
      info.hardware_id = read_attribute(dir / "id");
    } else if (has_attribute(dir, "modalias")) {
      info.hardware_id = read_attribute(dir / "modalias");
    } else {
      continue;
    }
    info.description = link_target_name(dir / "driver");
    return;
  }
  if (!chain.empty()) info.description = link_target_name(chain.front() / "driver");
}

bool describe_port(const fs::path& entry, PortInfo& info) {
  std::error_code ec;
  const std::string name = entry.filename().string();
  const fs::path device_link = entry / "device";
  if (!fs::exists(device_link, ec)) return false;  // virtual console, pseudo-terminal
  if (read_attribute(entry / "type") == kUartAbsent) return false;
  const std::vector<fs::path> chain = device_chain(device_link);
  if (is_printer_like(name, chain)) return false;
  info.port = "/dev/" + name;
  const auto usb = std::find_if(chain.begin(), chain.end(), is_usb_device);
  if (usb != chain.end())
    describe_usb(*usb, info);
  else
    describe_other(chain, info);
  return true;
}

}  // namespace

std::vector<PortInfo> list_ports(const std::string& sys_class_tty_root) {
  std::vector<PortInfo> ports;
  std::error_code ec;
  fs::directory_iterator it(sys_class_tty_root, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    try {
      PortInfo info;
      if (describe_port(it->path(), info)) ports.push_back(std::move(info));
    } catch (const std::exception&) {
      // An entry that vanished or cannot be read is left out; listing never fails.
    }
  }
  std::sort(ports.begin(), ports.end(), [](const PortInfo& a, const PortInfo& b) { return a.port < b.port; });
  return ports;
}

}  // namespace serial
