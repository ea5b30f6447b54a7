"""Gateway prefix: requests E6 id len address APDU, replies E7 id len address APDU."""

GATEWAY_REQUEST = 0xE6
GATEWAY_RESPONSE = 0xE7


def strip_request(data: bytes, address: bytes):
    """(id, APDU) when `data` carries a gateway request for `address`, else None."""
    if len(data) < 3 or data[0] != GATEWAY_REQUEST:
        return None
    length = data[2]
    if len(data) < 3 + length or data[3:3 + length] != address:
        return None
    return data[1], data[3 + length:]


def prefix_reply(ident: int, address: bytes, apdu: bytes) -> bytes:
    return bytes((GATEWAY_RESPONSE, ident, len(address))) + address + apdu
