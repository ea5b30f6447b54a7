#pragma once
// Decoders of the extended log and status answers (command 0x98): each
// takes a copy of the answer reader standing at the first data byte (frame
// byte 7, after the 'R' and the sub-code the client has checked) and
// returns its record. They read fixed positions, check no count and raise
// nothing: a code outside its mapping becomes 0, the unknown value.
#include "bytes/byte_buffer.h"
#include "controller/tolm_ths_ext/ext_log_records.h"

namespace tvx::tolm_ths::ext {

Cmd98AD00 parse_cmd98ad00(sdk::ByteBuffer reader);  // analysis log
Cmd98AD01 parse_cmd98ad01(sdk::ByteBuffer reader);  // error log
Cmd98AD02 parse_cmd98ad02(sdk::ByteBuffer reader);  // alarms log
Cmd98AD03 parse_cmd98ad03(sdk::ByteBuffer reader);  // display log
Cmd98AD04 parse_cmd98ad04(sdk::ByteBuffer reader);  // firmware update status
Cmd9895 parse_cmd9895(sdk::ByteBuffer reader);      // global reset log
Cmd98AB parse_cmd98ab(sdk::ByteBuffer reader);      // Inmetro log entry

}  // namespace tvx::tolm_ths::ext
