#pragma once
// Reader of the NIST/CAVS-style vector files shipped by Debian's
// python3-cryptography-vectors: records of "Name = value" lines separated by
// blank lines, "[Name = value]" section headers, and a bare "FAIL" line on
// records that must be rejected.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace sdk::codec::test {

struct VectorRecord {
  std::map<std::string, std::string> fields;   // lower-cased names
  std::map<std::string, std::string> section;  // current [..] headers
  bool fail = false;

  const std::string& at(const std::string& name) const { return fields.at(name); }
  bool has(const std::string& name) const { return fields.count(name) != 0; }
};

inline std::string vectors_dir() {
  if (const char* dir = std::getenv("TVX_CRYPTO_VECTORS_DIR")) {
    return dir;
  }
  return "/usr/lib/python3/dist-packages/cryptography_vectors";
}

inline std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

inline std::string lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

// Empty result when the file cannot be opened: callers assert non-empty.
inline std::vector<VectorRecord> read_vector_file(const std::string& relative_path) {
  std::ifstream in(vectors_dir() + "/" + relative_path);
  std::vector<VectorRecord> records;
  std::map<std::string, std::string> section;
  VectorRecord current;
  auto flush = [&] {
    if (!current.fields.empty()) {
      current.section = section;
      records.push_back(current);
    }
    current = VectorRecord{};
  };
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty()) {
      flush();
    } else if (line[0] == '#') {
      continue;
    } else if (line == "FAIL") {
      current.fail = true;
    } else if (line[0] == '[') {
      flush();
      const auto eq = line.find('=');
      if (eq != std::string::npos) {
        section[lower(trim(line.substr(1, eq - 1)))] = trim(line.substr(eq + 1, line.size() - eq - 2));
      }
    } else {
      const auto eq = line.find('=');
      if (eq != std::string::npos) {
        current.fields[lower(trim(line.substr(0, eq)))] = trim(line.substr(eq + 1));
      }
    }
  }
  flush();
  return records;
}

inline std::vector<std::uint8_t> from_hex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

}  // namespace sdk::codec::test
