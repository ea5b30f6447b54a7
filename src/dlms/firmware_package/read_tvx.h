#pragma once
// The firmware package file: a JSON object with "hashCode", "meterLine" and a
// "parameters" object of texts, one of which ("Firmware") carries the image
// as Base64.
#include <exception>
#include <map>
#include <string>

namespace sdk::dlms::firmware_package {

// The only failure of loading: unreadable file, bad JSON, a missing or
// mistyped key, invalid Base64.
class ReadTVXErrorInvalidTVXFile : public std::exception {
 public:
  const char* what() const noexcept override { return "ReadTVXErrorInvalidTVXFile"; }
};

// The package's "hashCode" is not the SHA-256 of its "parameters": the
// content was changed or damaged after the package was made.
class ReadTVXErrorHashMismatch : public std::exception {
 public:
  const char* what() const noexcept override { return "ReadTVXErrorHashMismatch"; }
};

class TvxFile {
 public:
  std::string hash_code() const { return hash_code_; }
  std::string meter_line() const { return meter_line_; }
  std::map<std::string, std::string>& parameters() { return parameters_; }
  const std::map<std::string, std::string>& parameters() const { return parameters_; }

 private:
  friend class ReadTVX;
  std::string hash_code_;
  std::string meter_line_;
  // "Firmware" holds the decoded image bytes.
  std::map<std::string, std::string> parameters_;
};

class IReadTVX {
 public:
  virtual ~IReadTVX() = default;
};

class ReadTVX : public IReadTVX {
 public:
  static const std::string kFirmwareKey;
  static const std::string kHashCodeKey;
  static const std::string kMeterLineKey;
  static const std::string kParametersKey;

  // Loads and checks the whole file; ReadTVXErrorInvalidTVXFile on any failure.
  explicit ReadTVX(const std::string& path);

  TvxFile& file() { return file_; }
  const TvxFile& file() const { return file_; }
  // Upper-case hex SHA-256 of the compact "parameters" text, members in key order.
  const std::string& computed_hash() const { return computed_hash_; }
  // "hashCode" equals the computed digest, letter case aside. Any serialisation
  // of the same object gives the same digest, since the digest is taken over
  // the canonical form; writers that escape every non-ASCII character as
  // \uXXXX are matched by the digest of that escaped form.
  bool hash_matches() const;
  // ReadTVXErrorHashMismatch unless hash_matches().
  void require_hash_match() const;

 private:
  void load(const std::string& path);

  TvxFile file_;
  std::string computed_hash_;
  std::string computed_ascii_hash_;
};

// Upper-case hex SHA-256 of a parameters object's canonical compact JSON text.
std::string tvx_parameters_digest(const std::map<std::string, std::string>& parameters);
// The same with every non-ASCII character written as a \uXXXX escape.
std::string tvx_parameters_ascii_digest(const std::map<std::string, std::string>& parameters);

}  // namespace sdk::dlms::firmware_package
