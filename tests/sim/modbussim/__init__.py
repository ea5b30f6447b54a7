"""Modbus device simulator: RTU and TCP framing on one connection, the bulk
water meter's own write function 0x0A, data-driven tables and fault knobs."""
