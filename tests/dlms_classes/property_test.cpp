// COSEM property access: addresses, rows, standard reader and writer.
#include <gtest/gtest.h>

#include <unordered_map>

#include "dlms/dlms_exception.h"
#include "dlms/property/cosem_property.h"
#include "dlms/stack_constants.h"
#include "fake_client.h"

namespace {

using namespace sdk::dlms;
using cosem::LnDescriptorCtx;
using dlms_classes_test::FakeClient;
using dlms_classes_test::hex;
using dlms_classes_test::Request;
using Bytes = std::vector<uint8_t>;

TEST(LnDescriptorCtx, EqualityAndHashCoverAllThreeFields) {
  const LnDescriptorCtx a{3, "1.0.1.8.0.255", 2};
  const LnDescriptorCtx b{3, "1.0.1.8.0.255", 3};
  EXPECT_NE(a, b);
  EXPECT_EQ(a, (LnDescriptorCtx{3, "1.0.1.8.0.255", 2}));
  std::unordered_map<LnDescriptorCtx, int, cosem::LnDescriptorCtxHash> ids{{a, 1}, {b, 2}};
  EXPECT_EQ(ids.at(a), 1);
  EXPECT_EQ(ids.at(b), 2);
}

TEST(CaptureObject, FromRequestDescriptorFormatsTheLogicalName) {
  CosemAttributeDescriptor d(3, Obis(1, 0, 1, 8, 0, 255), 2);
  classes::CaptureObject object(d);
  EXPECT_EQ(object.logical_name(), "1.0.1.8.0.255");
  EXPECT_EQ(object.data_index(), 0);
  EXPECT_EQ(object.class_id(), 3);
  EXPECT_EQ(object.attribute_index(), 2);
  EXPECT_EQ(object.obis()[3], 8);
  EXPECT_EQ(object, classes::CaptureObject(3, "1.0.1.8.0.255", 2, 0));
  EXPECT_NE(object, classes::CaptureObject(3, "1.0.1.8.0.255", 2, 1));
}

TEST(DlmsPropertyCtx, BothLayoutsFillTheNamedFields) {
  const DlmsPropertyCtx jvx({1, "1.0.134.129.1.255", 2}, 7, uint8_t{1}, 100, DLMS_TYPE_DOUBLE_LONG_UNSIGNED,
                            DlmsDataStringFormat::DEFAULT_FORMAT, kIdentityTextConverter);
  EXPECT_EQ(jvx.unit, 7);
  EXPECT_EQ(jvx.access, 1);
  EXPECT_EQ(jvx.divisor, 100);
  EXPECT_EQ(jvx.type, DLMS_TYPE_DOUBLE_LONG_UNSIGNED);
  EXPECT_TRUE(jvx.reader && jvx.writer);
  const DlmsPropertyCtx ng({3, "1.0.1.8.0.255", 2}, uint8_t{4}, 30, 1000, uint8_t{3}, DLMS_TYPE_LONG_UNSIGNED,
                           DlmsDataStringFormat::ASCII_FORMAT, kIdentityTextConverter);
  EXPECT_EQ(ng.tag, 4);
  EXPECT_EQ(ng.unit, 30);
  EXPECT_EQ(ng.divisor, 1000);
  EXPECT_EQ(ng.access, 3);
  EXPECT_EQ(ng.format, DlmsDataStringFormat::ASCII_FORMAT);
}

class PropertyOnClient : public ::testing::Test {
 protected:
  void reply_with(const std::string& data) {
    client.responder = [data](const Request&) { return ReplyBlocks{hex(data)}; };
  }
  FakeClient client;
  const LnDescriptorCtx address{1, "0.0.96.1.0.255", 2};
};

TEST_F(PropertyOnClient, ReadGivesTheRawValueWithoutTheDivisor) {
  const auto type = DLMS_TYPE_DOUBLE_LONG_UNSIGNED;
  DlmsBasicProperty property(type, DlmsDataStringFormat::DEFAULT_FORMAT, standard_reader, standard_writer);
  reply_with("06 00 01 E2 40");
  uint32_t value = 0;
  property.read(client, address, &value);
  EXPECT_EQ(value, 123456u);
  ASSERT_EQ(client.requests.size(), 1u);
  EXPECT_EQ(client.requests[0].service, Request::Get);
  EXPECT_EQ(client.requests[0].logical_name, "0.0.96.1.0.255");
  EXPECT_TRUE(client.requests[0].payload.empty());
}

TEST_F(PropertyOnClient, StringFormatDecidesTheText) {
  const auto type = DLMS_TYPE_OCTET_STRING;
  std::string text;
  reply_with("09 03 41 42 43");
  DlmsBasicProperty ascii(type, DlmsDataStringFormat::ASCII_FORMAT, standard_reader, standard_writer);
  ascii.read(client, address, &text);
  EXPECT_EQ(text, "ABC");
  DlmsBasicProperty hexform(type, DlmsDataStringFormat::DEFAULT_FORMAT, standard_reader, standard_writer);
  hexform.read(client, address, &text);
  EXPECT_EQ(text, "414243");
}

TEST_F(PropertyOnClient, ReaderCodesWithoutDecoderLeaveTheValueOrRaise68) {
  reply_with("11 05");
  int sentinel = 42;
  const DlmsCommonDataTypes untouched[] = {static_cast<DlmsCommonDataTypes>(7), static_cast<DlmsCommonDataTypes>(11),
                                           static_cast<DlmsCommonDataTypes>(29)};
  for (const auto& type : untouched) {
    DlmsBasicProperty property(type, DlmsDataStringFormat::DEFAULT_FORMAT, standard_reader, standard_writer);
    property.read(client, address, &sentinel);
    EXPECT_EQ(sentinel, 42);
  }
  for (int code : {0, 1, 2, 12, 13, 19, 20, 21, 23, 24}) {
    const auto type = static_cast<DlmsCommonDataTypes>(code);
    DlmsBasicProperty property(type, DlmsDataStringFormat::DEFAULT_FORMAT, standard_reader, standard_writer);
    try {
      property.read(client, address, &sentinel);
      ADD_FAILURE() << "code " << code;
    } catch (const DlmsException& e) {
      EXPECT_EQ(e.code(), 68) << "code " << code;
    }
  }
}

TEST_F(PropertyOnClient, WriterWithoutEncoderRaises69AndSendsNothing) {
  int value = 5;
  for (int code : {0, 1, 2, 4, 5, 7, 8, 11, 14, 29}) {
    const auto type = static_cast<DlmsCommonDataTypes>(code);
    DlmsBasicProperty property(type, DlmsDataStringFormat::DEFAULT_FORMAT, standard_reader, standard_writer);
    try {
      property.write(client, address, &value);
      ADD_FAILURE() << "code " << code;
    } catch (const DlmsException& e) {
      EXPECT_EQ(e.code(), 69) << "code " << code;
    }
  }
  EXPECT_TRUE(client.requests.empty());
}

TEST_F(PropertyOnClient, WriteAndExecEncodeTheValue) {
  const auto type = DLMS_TYPE_LONG_UNSIGNED;
  DlmsBasicProperty property(type, DlmsDataStringFormat::DEFAULT_FORMAT, standard_reader, standard_writer);
  const uint16_t value = 900;
  property.write(client, address, &value);
  property.exec(client, {70, "0.0.96.3.10.255", 1}, &value);
  ASSERT_EQ(client.requests.size(), 2u);
  EXPECT_EQ(client.requests[0].service, Request::Set);
  EXPECT_EQ(client.requests[0].payload, hex("12 03 84"));
  EXPECT_EQ(client.requests[1].service, Request::Action);
  EXPECT_EQ(client.requests[1].class_id, 70);
  EXPECT_EQ(client.requests[1].index, 1);
}

// A value of another type than the row's is refused, never written over.
TEST_F(PropertyOnClient, ValueOfAnotherTypeRaisesInsteadOfBeingOverwritten) {
  const auto type = DLMS_TYPE_DOUBLE_LONG_UNSIGNED;
  DlmsBasicProperty property(type, DlmsDataStringFormat::DEFAULT_FORMAT, standard_reader, standard_writer);
  reply_with("06 00 01 E2 40");
  uint16_t narrow = 7;  // the reader stores a uint32_t
  EXPECT_THROW(property.read(client, address, &narrow), PropertyValueTypeMismatch);
  EXPECT_EQ(narrow, 7);
  EXPECT_THROW(property.read(client, address, nullptr), PropertyValueTypeMismatch);
  const std::size_t sent = client.requests.size();
  const int32_t signed_value = -1;
  EXPECT_THROW(property.write(client, address, &signed_value), PropertyValueTypeMismatch);
  EXPECT_EQ(client.requests.size(), sent) << "a request went out with a value of another type";
}

TEST_F(PropertyOnClient, BadLogicalNameFailsBeforeAnythingIsSent) {
  const auto type = DLMS_TYPE_UNSIGNED;
  DlmsBasicProperty property(type, DlmsDataStringFormat::DEFAULT_FORMAT, standard_reader, standard_writer);
  uint8_t value = 0;
  EXPECT_ANY_THROW(property.read(client, {1, "1.0.1.8.0", 2}, &value));
  EXPECT_TRUE(client.requests.empty());
}

TEST(ScalerReader, DivisorFromScalerAndStructureSizeChecked) {
  struct Case {
    const char* bytes;
    uint32_t divisor;
  } cases[] = {
      {"02 02 0F FE 16 1B", 100}, {"02 02 0F FC 16 1B", 10000}, {"02 02 0F 00 16 1E", 1}, {"02 02 0F 03 16 1E", 1}};
  for (const auto& c : cases) {
    Bytes data = hex(c.bytes);
    DlmsParser parser(data.data(), static_cast<uint32_t>(data.size()));
    std::array<uint32_t, 2> out = {0, 0};
    scaler_reader(parser, DLMS_TYPE_STRUCTURE, &out, DlmsDataStringFormat::DEFAULT_FORMAT);
    EXPECT_EQ(out[0], c.divisor) << c.bytes;
    EXPECT_EQ(out[1], 39u);
  }
  Bytes three = hex("02 03 0F FE 16 1B 11 00");
  DlmsParser parser(three.data(), static_cast<uint32_t>(three.size()));
  std::array<uint32_t, 2> out{};
  try {
    scaler_reader(parser, DLMS_TYPE_STRUCTURE, &out, DlmsDataStringFormat::DEFAULT_FORMAT);
    ADD_FAILURE();
  } catch (const DlmsException& e) {
    EXPECT_EQ(e.code(), 5);
  }
}

}  // namespace
