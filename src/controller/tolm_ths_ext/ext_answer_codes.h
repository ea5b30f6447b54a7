#pragma once
// Meter codes of the Tolm THS extended answers to the numbers of the reply
// enumerations (0 is always the unknown value), and back for the request
// codes the readings send. Pure functions of one code each.
#include <cstdint>

namespace tvx::tolm_ths::ext {

// The Inmetro log answer's position byte (0..3 first, next, previous, last)
// and type byte (0xA1 parameter, 0x01 firmware modification). Only the low
// eight bits of the argument count.
std::int32_t ths_ext_code_a(std::uint32_t byte);
std::int32_t ths_ext_code_b(std::uint32_t byte);

// 1 ENABLED, 0 DISABLED, any other byte 0; for a bit, set or clear.
std::int32_t on_off(std::uint8_t code);
std::int32_t bit_on_off(std::uint8_t byte, unsigned bit);
// 0 .. n-1 give 1 .. n, any other code 0 (pair: n = 2).
std::int32_t plus_one(std::uint32_t code, std::uint32_t n);
// 1 unidirectional, 3 ratchet.
std::int32_t register_mode(std::uint8_t code);
// 0, 1, 2, 6, 7, 8 give 1 to 6.
std::int32_t reactive_led_mode(std::uint8_t code);
// 0xFFFFFFFF disabled, 0xAA55AA55 enabled.
std::int32_t application_command(std::uint32_t word);
// 0xFFFFFFFF disabled, 0xAA550000 success, then one error bit each.
std::int32_t bootloader_response(std::uint32_t word);

// Request direction of the Inmetro log: the payload bytes of a position 1..4
// and a type 1..2; any other value raises the enumeration's exception.
std::uint8_t inmetro_log_position_code(std::uint32_t position);
std::uint8_t inmetro_log_type_code(std::uint32_t type);

}  // namespace tvx::tolm_ths::ext
