#include "dlms/classes/activity_calendar.h"

#include <utility>

#include "dlms/classes/class_exceptions.h"
#include "dlms/classes/stream_reading.h"
#include "dlms/stack_constants.h"

namespace sdk::dlms::classes {

namespace {

constexpr uint32_t kDateTimeBytes = 12;
constexpr uint8_t kDeviationNotSpecifiedHigh = 0x80;

std::vector<uint8_t> padded_name(const std::string& name) {
  std::vector<uint8_t> bytes(name.begin(), name.end());
  if (bytes.size() < ActivityCalendar::kPaddedNameBytes) bytes.resize(ActivityCalendar::kPaddedNameBytes, 0);
  return bytes;
}

std::vector<uint8_t> date_time_bytes(const CosemDateTime& t) {
  return {static_cast<uint8_t>(t.year >> 8),
          static_cast<uint8_t>(t.year),
          t.month,
          t.day,
          t.day_of_week,
          t.hour,
          t.minute,
          t.second,
          t.hundredths,
          kDeviationNotSpecifiedHigh,
          0x00,
          t.clock_status};
}

CosemDateTime read_cosem_date_time(DlmsParser& parser) {
  const std::vector<uint8_t> b = parser.read_octet_string();
  if (b.size() != kDateTimeBytes) throw DlmsException(kInvalidSize);
  CosemDateTime t;
  t.year = static_cast<uint16_t>((b[0] << 8) | b[1]);
  t.month = b[2];
  t.day = b[3];
  t.day_of_week = b[4];
  t.hour = b[5];
  t.minute = b[6];
  t.second = b[7];
  t.hundredths = b[8];
  t.clock_status = b[11];
  return t;
}

// The packed time holds the hour in its lowest byte.
std::vector<uint8_t> packed_time_bytes(uint32_t packed) {
  return {static_cast<uint8_t>(packed), static_cast<uint8_t>(packed >> 8), static_cast<uint8_t>(packed >> 16),
          static_cast<uint8_t>(packed >> 24)};
}

uint32_t read_packed_time(DlmsParser& parser) {
  const bytes::SdkTime t = parser.read_time();  // octet-string of exactly 4, hundredths taken as 0
  return static_cast<uint32_t>(t.hour) | static_cast<uint32_t>(t.minute) << 8 | static_cast<uint32_t>(t.second) << 16;
}

std::string read_name_text(DlmsParser& parser) { return parser.read_value(DlmsDataStringFormat::ASCII_FORMAT); }

SeasonProfile read_season(DlmsParser& parser) {
  parser.expect_structure(3);
  std::string name = read_name_text(parser);
  CosemDateTime start = read_cosem_date_time(parser);
  std::string week = read_name_text(parser);
  return SeasonProfile(std::move(name), start, std::move(week));
}

WeekProfile read_week(DlmsParser& parser) {
  parser.expect_structure(8);
  std::string name = read_name_text(parser);
  uint32_t days[7];
  for (uint32_t& day : days) day = parser.read_unsigned();
  return WeekProfile(std::move(name), days[0], days[1], days[2], days[3], days[4], days[5], days[6]);
}

DayProfile read_day(DlmsParser& parser) {
  parser.expect_structure(2);
  const uint8_t id = parser.read_unsigned();
  const uint32_t n = parser.read_array_header();
  std::vector<DayProfileAction> actions;
  for (uint32_t i = 0; i < n; ++i) {
    parser.expect_structure(3);
    const uint32_t start = read_packed_time(parser);
    std::vector<uint8_t> script = parser.read_octet_string();
    const uint16_t selector = parser.read_long_unsigned();
    actions.emplace_back(start, std::move(script), selector);
  }
  return DayProfile(id, std::move(actions));
}

}  // namespace

ActivityCalendar::ActivityCalendar(DlmsClient* client, const Obis& logical_name) : client_(client) {
  for (std::size_t i = 0; i < kLogicalName; ++i) {
    descriptors_[i] = CosemAttributeDescriptor(kClassId, logical_name, static_cast<uint16_t>(2 + i));
  }
  descriptors_[kLogicalName] = CosemAttributeDescriptor(kClassId, logical_name, 1);
}

DlmsParser& ActivityCalendar::get(Attribute attribute) {
  CosemAttributeDescriptor& descriptor = descriptors_[attribute];
  descriptor.reply_blocks().clear();
  DlmsClientListenerEmpty ignore;
  return client_->get(descriptor, kEmptyPayloadWriter, ignore);
}

std::string ActivityCalendar::read_name(Attribute attribute) { return read_name_text(get(attribute)); }

// The reply blocks are one stream: an element cut by a block end is joined
// with the next block.
template <typename Record, typename ReadElement>
std::vector<Record> ActivityCalendar::read_table(Attribute attribute, ReadElement read_element) {
  DlmsParser& parser = get(attribute);
  if (!stream_has_unread(parser) || parser.read_array_header() == 0) {
    throw DlmsExceptionActivityCalendarWithNoData();
  }
  std::vector<Record> records;
  while (stream_has_unread(parser)) records.push_back(read_element(parser));
  return records;
}

std::string ActivityCalendar::read_calendar_name_active() { return read_name(kNameActive); }
std::string ActivityCalendar::read_calendar_name_passive() { return read_name(kNamePassive); }

std::vector<SeasonProfile> ActivityCalendar::read_season_profile_active() {
  return read_table<SeasonProfile>(kSeasonActive, read_season);
}
std::vector<SeasonProfile> ActivityCalendar::read_season_profile_passive() {
  return read_table<SeasonProfile>(kSeasonPassive, read_season);
}
std::vector<WeekProfile> ActivityCalendar::read_week_profile_active() {
  return read_table<WeekProfile>(kWeekActive, read_week);
}
std::vector<WeekProfile> ActivityCalendar::read_week_profile_passive() {
  return read_table<WeekProfile>(kWeekPassive, read_week);
}
std::vector<DayProfile> ActivityCalendar::read_day_profile_active() {
  return read_table<DayProfile>(kDayActive, read_day);
}
std::vector<DayProfile> ActivityCalendar::read_day_profile_passive() {
  return read_table<DayProfile>(kDayPassive, read_day);
}

bytes::SdkDateTime ActivityCalendar::read_activate_passive_calendar_time() {
  return get(kActivationTime).read_date_time();
}

void ActivityCalendar::write_calendar_name_passive(const std::string& name, uint32_t size) {
  // The whole value must fit the request writer; refuse before anything is sent.
  if (size > DlmsClient::kRequestWriterBytes) throw DLMSErrorInvalidArgumentException();
  std::vector<uint8_t> bytes(size, 0);
  for (std::size_t i = 0; i < bytes.size() && i < name.size(); ++i) bytes[i] = static_cast<uint8_t>(name[i]);
  client_->set(descriptors_[kNamePassive], [bytes](DlmsSerializer& s) { s.write_octet_string(bytes); });
}

DlmsWriter ActivityCalendar::season_writer(std::vector<SeasonProfile> seasons) {
  return [seasons = std::move(seasons)](DlmsSerializer& s) {
    s.write_array([&seasons](DlmsSerializer& array) {
      for (const SeasonProfile& season : seasons) {
        array.write_structure([&season](DlmsSerializer& item) {
          item.write_octet_string(padded_name(season.name()));
          item.write_octet_string(date_time_bytes(season.season_start()));
          item.write_octet_string(padded_name(season.week_name()));
        });
      }
    });
  };
}

DlmsWriter ActivityCalendar::week_writer(std::vector<WeekProfile> weeks) {
  return [weeks = std::move(weeks)](DlmsSerializer& s) {
    s.write_array([&weeks](DlmsSerializer& array) {
      for (const WeekProfile& week : weeks) {
        array.write_structure([&week](DlmsSerializer& item) {
          item.write_octet_string(padded_name(week.name()));
          for (uint8_t id : {week.monday(), week.tuesday(), week.wednesday(), week.thursday(), week.friday(),
                             week.saturday(), week.sunday()}) {
            item.write_unsigned(id);
          }
        });
      }
    });
  };
}

DlmsWriter ActivityCalendar::day_writer(std::vector<DayProfile> days) {
  return [days = std::move(days)](DlmsSerializer& s) {
    s.write_array([&days](DlmsSerializer& array) {
      for (const DayProfile& day : days) {
        array.write_structure([&day](DlmsSerializer& item) {
          item.write_unsigned(day.day_id());
          const std::vector<DayProfileAction> actions = day.day_schedule();
          item.write_array([&actions](DlmsSerializer& schedule) {
            for (const DayProfileAction& action : actions) {
              schedule.write_structure([&action](DlmsSerializer& entry) {
                entry.write_octet_string(packed_time_bytes(action.start_time()));
                entry.write_octet_string(action.script_logical_name());
                entry.write_long_unsigned(action.script_selector());
              });
            }
          });
        });
      }
    });
  };
}

void ActivityCalendar::writeSeasonProfilePassive(const std::vector<SeasonProfile>& seasons) {
  client_->set(descriptors_[kSeasonPassive], season_writer(seasons));
}

void ActivityCalendar::writeWeekProfilePassive(const std::vector<WeekProfile>& weeks) {
  client_->set(descriptors_[kWeekPassive], week_writer(weeks));
}

void ActivityCalendar::writeDayProfilePassive(const std::vector<DayProfile>& days) {
  client_->set(descriptors_[kDayPassive], day_writer(days));
}

void ActivityCalendar::writeActivePassiveCalendarTime(const bytes::SdkDateTime& when) {
  client_->set(descriptors_[kActivationTime], [when](DlmsSerializer& s) { s.write_date_time(when); });
}

}  // namespace sdk::dlms::classes
