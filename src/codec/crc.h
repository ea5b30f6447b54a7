#pragma once
// One-shot, table-driven CRCs of the meter protocols' frame formats. The
// framing code decides which bytes are covered and the byte order on the wire.
// Counts are size_t, so a call is never silently cut to 65535 bytes.

#include <cstddef>
#include <cstdint>

namespace sdk::codec {

// CRC-16/ARC: reflected 0x8005, initial 0x0000, no final XOR (ABNT/PIMA frames).
std::uint16_t crc16_table_init0(const std::uint8_t* data, std::size_t length);

// CRC-16/MODBUS: reflected 0x8005, initial 0xFFFF, no final XOR.
std::uint16_t crc16_table_initffff(const std::uint8_t* data, std::size_t length);

// CRC-16/IBM-SDLC, the HDLC HCS/FCS: reflected 0x1021, initial and final XOR 0xFFFF.
std::uint16_t crc16_x25(const std::uint8_t* data, std::size_t length);

// CRC-32/ISO-HDLC: reflected 0x04C11DB7, initial and final XOR 0xFFFFFFFF.
std::uint32_t crc32(const std::uint8_t* data, std::size_t length);

}  // namespace sdk::codec
