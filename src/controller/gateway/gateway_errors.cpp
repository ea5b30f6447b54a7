#include "controller/gateway/gateway_errors.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace tvx::ssh {
namespace {

// Message pattern per code; "{}" takes the detail.
constexpr std::array<const char*, 16> kSshMessages = {
    "Error allocating SSH session",
    "Error connection to host {}",
    "Error authenticating with SSH server: {}",
    "Error allocating SFTP session: {}",
    "Error initializing SFTP session: code {}.",
    "Can't create directory: {}.",
    "Can't open file for writing: {}.",
    "Can't open file for reading: {}.",
    "Can't write data to file: {}.",
    "Can't close the written file: {}.",
    "Can't read file in server: {}.",
    "Can't open channel to server: {}.",
    "Can't open session to server: {}.",
    "Can't execute this command: {}.",
    "Can't lost connection with server: {}.",
    "Can't remove file in server: {}.",
};

std::string ssh_message(int code, const std::string& detail) {
  if (code < 0 || code >= static_cast<int>(kSshMessages.size())) return "Ssh error not defined";
  return fmt::format(fmt::runtime(kSshMessages[static_cast<std::size_t>(code)]), detail);
}

}  // namespace

SdkSshError::SdkSshError(int error_code, std::string detail)
    : code(error_code), message_(ssh_message(error_code, detail)) {}

}  // namespace tvx::ssh

namespace tvx::gateway {
namespace {

struct CodeRow {
  int from;
  int to;
};

template <std::size_t N>
int look_up(const std::array<CodeRow, N>& rows, int code) {
  for (const CodeRow& row : rows) {
    if (row.from == code) return row.to;
  }
  return 0;
}

constexpr std::array<CodeRow, 11> kSshRows = {{
    {0, 5},
    {1, 6},
    {2, 7},
    {3, 8},
    {4, 9},
    {5, 10},
    {6, 11},
    {7, 12},
    {8, 13},
    {9, 14},
    {10, 15},
}};
constexpr std::array<CodeRow, 15> kFibRows = {{
    {1, 16},
    {2, 17},
    {3, 18},
    {4, 19},
    {5, 20},
    {6, 21},
    {7, 22},
    {8, 23},
    {9, 24},
    {10, 25},
    {11, 26},
    {12, 27},
    {13, 28},
    {14, 29},
    {15, 4},
}};
constexpr std::array<CodeRow, 5> kFirmwareRows = {{{0, 31}, {1, 32}, {2, 33}, {3, 34}, {4, 35}}};

}  // namespace

int ssh_error_to_gateway_exception(const int& code) { return look_up(kSshRows, code); }
int fib_error_to_gateway_exception(const int& code) { return look_up(kFibRows, code); }
int firmware_update_error_to_gateway_exception(const int& code) { return look_up(kFirmwareRows, code); }

}  // namespace tvx::gateway
