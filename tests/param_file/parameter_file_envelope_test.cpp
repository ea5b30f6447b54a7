// Parameter-file envelope: round trip, the digest forms against OpenSSL's
// SHA-256 over the same text, and the refusals.
#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <string>

#include "param_file/parameter_file_envelope.h"

namespace {

using namespace sdk::param_file;
using nlohmann::json;

struct HashMismatch : std::exception {};

std::string openssl_sha256_hex(const std::string& text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  std::string hex;
  char pair[3];
  for (unsigned char byte : digest) {
    std::snprintf(pair, sizeof pair, "%02X", byte);
    hex += pair;
  }
  return hex;
}

ParameterFileEnvelope sample() {
  ParameterFileEnvelope e;
  e.meter_type = "TAG";
  e.command_list_ordenated = {"SetDate", "SetHolidays"};
  e.write_cmd_list = {{"SetDate", {{"day", "31"}, {"month", "12"}}},
                      {"SetHolidays", {{"name", "Natal \"25/12\" ção"}, {"path", "a\\b"}}},
                      {"SetDate", {{"day", "01"}}}};
  return e;
}

TEST(ParameterFileEnvelope, DigestInputsAreTheCompactDumpsOfTheForm) {
  json document;
  make_parameter_file_envelope(document, sample());
  const std::string commands =
      R"([{"fields":[{"key":"day","value":"31"},{"key":"month","value":"12"}],"service":"SetDate"},)"
      R"({"fields":[{"key":"name","value":"Natal \"25/12\" ção"},{"key":"path","value":"a\\b"}],"service":"SetHolidays"},)"
      R"({"fields":[{"key":"day","value":"01"}],"service":"SetDate"}])";
  const std::string form_a = commands + R"(["SetDate","SetHolidays"])" + R"("TAG")";
  EXPECT_EQ(parameter_file_digest(document, DigestForm::commands_only), openssl_sha256_hex(commands));
  EXPECT_EQ(parameter_file_digest(document, DigestForm::commands_order_and_type), openssl_sha256_hex(form_a));
  EXPECT_EQ(sha256_hex_of_hex_bytes("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");

  ParameterFileEnvelope empty;
  empty.meter_type = "THS";
  make_parameter_file_envelope(document, empty);
  EXPECT_EQ(parameter_file_digest(document, DigestForm::commands_order_and_type), openssl_sha256_hex(R"([][]"THS")"));
}

TEST(ParameterFileEnvelope, ExportWritesSortedMembersAndImportRoundTrips) {
  for (DigestForm form : {DigestForm::commands_order_and_type, DigestForm::commands_only}) {
    const std::string text = export_parameter_file(sample(), form);
    EXPECT_EQ(text.rfind(R"({"command_list_ordenated":)", 0), 0u) << text;
    EXPECT_LT(text.find(R"("hash_code")"), text.find(R"("meter_type")"));
    EXPECT_NE(text.find("ção"), std::string::npos) << "non-ASCII stays UTF-8";

    const ParameterFileEnvelope back = import_parameter_file<HashMismatch>(text, form);
    EXPECT_EQ(back.hash_code.size(), 64u);
    EXPECT_EQ(back.meter_type, "TAG");
    EXPECT_EQ(back.command_list_ordenated, sample().command_list_ordenated);
    ASSERT_EQ(back.write_cmd_list.size(), 3u) << "a repeated service is kept, in file order";
    EXPECT_EQ(back.write_cmd_list[2].service, "SetDate");
    EXPECT_EQ(back.write_cmd_list[2].fields[0].value, "01");
    EXPECT_EQ(back.write_cmd_list[1].fields[0].value, "Natal \"25/12\" ção");
    // The indented form reads back to the same digest.
    EXPECT_EQ(import_parameter_file<HashMismatch>(export_parameter_file(sample(), form, 4), form).hash_code,
              back.hash_code);
  }
}

TEST(ParameterFileEnvelope, MemberOrderAndSpacingInTheFileDoNotMatter) {
  const std::string exported = export_parameter_file(sample(), DigestForm::commands_order_and_type);
  const json document = json::parse(exported);
  // Written by hand in another order, with spaces and line breaks.
  const std::string reordered = "{\n  \"write_cmd_list\" : " + document["write_cmd_list"].dump(2) +
                                ",\n  \"meter_type\": \"TAG\", \"hash_code\": \"" +
                                document["hash_code"].get<std::string>() +
                                "\",\n \"command_list_ordenated\": [\"SetDate\", \"SetHolidays\"], \"extra\": 1}";
  EXPECT_NO_THROW(import_parameter_file<HashMismatch>(reordered, DigestForm::commands_order_and_type));
  const std::string fields_swapped =
      R"({"hash_code":")" + document["hash_code"].get<std::string>() +
      R"(","meter_type":"TAG","command_list_ordenated":["SetDate","SetHolidays"],)"
      R"("write_cmd_list":[{"service":"SetDate","fields":[{"value":"31","key":"day"},)"
      R"({"value":"12","key":"month"}]},{"service":"SetHolidays","fields":[)"
      R"({"value":"Natal \"25/12\" \u00e7\u00e3o","key":"name"},{"key":"path","value":"a\\b"}]},)"
      R"({"fields":[{"key":"day","value":"01"}],"service":"SetDate"}]})";
  EXPECT_NO_THROW(import_parameter_file<HashMismatch>(fields_swapped, DigestForm::commands_order_and_type))
      << "escapes are decoded before the digest's dump";
}

TEST(ParameterFileEnvelope, TamperedOrLowerCaseHashIsRefused) {
  const std::string text = export_parameter_file(sample(), DigestForm::commands_order_and_type);
  std::string tampered = text;
  tampered.replace(tampered.find(R"("31")"), 4, R"("30")");
  EXPECT_THROW(import_parameter_file<HashMismatch>(tampered, DigestForm::commands_order_and_type), HashMismatch);
  EXPECT_FALSE(read_parameter_file(tampered, DigestForm::commands_order_and_type).digest_matches);

  std::string retagged = text;
  retagged.replace(retagged.find(R"("TAG")"), 5, R"("TAX")");
  EXPECT_THROW(import_parameter_file<HashMismatch>(retagged, DigestForm::commands_order_and_type), HashMismatch);
  std::string retagged_b = export_parameter_file(sample(), DigestForm::commands_only);
  retagged_b.replace(retagged_b.find(R"("TAG")"), 5, R"("TAX")");
  EXPECT_NO_THROW(import_parameter_file<HashMismatch>(retagged_b, DigestForm::commands_only))
      << "the commands-only form does not cover the tag";

  json document = json::parse(text);
  std::string hash = document["hash_code"];
  for (char& c : hash) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  document["hash_code"] = hash;
  EXPECT_THROW(import_parameter_file<HashMismatch>(document.dump(), DigestForm::commands_order_and_type), HashMismatch);

  // The form of another family does not match either.
  EXPECT_THROW(import_parameter_file<HashMismatch>(text, DigestForm::commands_only), HashMismatch);
}

TEST(ParameterFileEnvelope, StructureErrorsComeFromTheJsonLibraryBeforeAnyDigest) {
  const auto error_id = [](const std::string& text) {
    try {
      read_parameter_file(text, DigestForm::commands_order_and_type);
    } catch (const json::exception& e) {
      return e.id;
    }
    return 0;
  };
  // Invalid UTF-8 in a value would fail the digest's dump (316): the missing
  // key is reported first.
  json document = json::parse(R"({"hash_code":"","command_list_ordenated":[],"write_cmd_list":[]})");
  document["write_cmd_list"] = json::array({json{{"service", "S"}, {"fields", json::array()}}});
  document["write_cmd_list"][0]["service"] = std::string("\xC3", 1);
  try {
    read_parameter_document(document, DigestForm::commands_only);
    ADD_FAILURE() << "a document without meter_type was accepted";
  } catch (const json::exception& e) {
    EXPECT_EQ(e.id, 403);
  }
  document["meter_type"] = "T";
  try {
    read_parameter_document(document, DigestForm::commands_only);
    ADD_FAILURE() << "invalid UTF-8 went into a digest";
  } catch (const json::exception& e) {
    EXPECT_EQ(e.id, 316);
  }
  EXPECT_EQ(error_id(R"({"meter_type":"T","command_list_ordenated":[],"write_cmd_list":[]})"), 403);
  EXPECT_EQ(error_id(R"(["not an object"])"), 304);
  EXPECT_EQ(error_id(R"({"hash_code":1,"meter_type":"T","command_list_ordenated":[],"write_cmd_list":[]})"), 302);
  EXPECT_EQ(error_id(R"({"hash_code":"","meter_type":"T","command_list_ordenated":{},"write_cmd_list":[]})"), 302);
  EXPECT_EQ(error_id(R"({"hash_code":"","meter_type":"T","command_list_ordenated":[],"write_cmd_list":"x"})"), 302);
  EXPECT_EQ(error_id(R"({"hash_code":"","meter_type":"T","command_list_ordenated":[],"write_cmd_list":[1]})"), 304);
  EXPECT_EQ(error_id(R"({"hash_code":"","meter_type":"T","command_list_ordenated":[],)"
                     R"("write_cmd_list":[{"service":"S","fields":{}}]})"),
            302);
  EXPECT_EQ(error_id(R"({"hash_code":"","meter_type":"T","command_list_ordenated":[],)"
                     R"("write_cmd_list":[{"service":"S","fields":[{"key":"k"}]}]})"),
            403);
  EXPECT_EQ(error_id("{\"hash_code\":\"\",\"meter_type\":\"T\",\"command_list_ordenated\":[\"\xC3\"],"
                     "\"write_cmd_list\":[]}"),
            101)
      << "a file with invalid UTF-8 is refused by the parser";
  EXPECT_EQ(error_id("{not json"), 101);
}

}  // namespace
