"""ABNT NBR 14522 meter simulator used by the test suites of every ABNT family.

Independent of the C++ client: frames, CRC (the packaged crcmod), the key
exchange (Python's hmac) and PIMA frames are coded here from the byte formats.
"""
