"""Security suite 0: AES-128-GCM with 12-byte tags, HLS f(challenge), AES key wrap."""
import hashlib
import hmac

from cryptography.exceptions import InvalidTag
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from cryptography.hazmat.primitives.keywrap import aes_key_unwrap, aes_key_wrap, InvalidUnwrap

TAG_LENGTH = 12
SC_AUTHENTICATION = 0x10
SC_ENCRYPTION = 0x20
SC_SUITE_MASK = 0x0F
SC_BROADCAST_KEY = 0x40
SC_COMPRESSION = 0x80


class SecurityError(Exception):
    pass


def gcm_encrypt(key: bytes, iv: bytes, plaintext: bytes, aad: bytes, tag_length: int = TAG_LENGTH):
    """(ciphertext, tag cut to tag_length)."""
    enc = Cipher(algorithms.AES(key), modes.GCM(iv)).encryptor()
    if aad:
        enc.authenticate_additional_data(aad)
    ct = enc.update(plaintext) + enc.finalize()
    return ct, enc.tag[:tag_length]


def gcm_decrypt(key: bytes, iv: bytes, ciphertext: bytes, aad: bytes, tag: bytes) -> bytes:
    """Plaintext; SecurityError when the (possibly cut) tag does not match."""
    try:
        dec = Cipher(algorithms.AES(key), modes.GCM(iv, tag, min_tag_length=len(tag))).decryptor()
        if aad:
            dec.authenticate_additional_data(aad)
        return dec.update(ciphertext) + dec.finalize()
    except (InvalidTag, ValueError) as err:
        raise SecurityError("authentication tag mismatch") from err


def make_iv(system_title: bytes, counter: int) -> bytes:
    if len(system_title) != 8:
        raise SecurityError("system title must have 8 bytes")
    return bytes(system_title) + counter.to_bytes(4, "big")


def protect(sc: int, ek: bytes, ak: bytes, title: bytes, counter: int, apdu: bytes) -> bytes:
    """Ciphered content: SC, invocation counter, then data and tag by the policy bits of SC."""
    iv = make_iv(title, counter)
    head = bytes((sc,)) + counter.to_bytes(4, "big")
    if sc & 0x30 == SC_AUTHENTICATION:
        _, tag = gcm_encrypt(ek, iv, b"", bytes((sc,)) + ak + apdu)
        return head + apdu + tag
    if sc & 0x30 == SC_ENCRYPTION:
        ct, tag = gcm_encrypt(ek, iv, apdu, b"")
        return head + ct + tag
    if sc & 0x30 == 0x30:
        ct, tag = gcm_encrypt(ek, iv, apdu, bytes((sc,)) + ak)
        return head + ct + tag
    raise SecurityError("security control 0x%02X protects nothing" % sc)


def unprotect(content: bytes, ek: bytes, ak: bytes, title: bytes):
    """(sc, counter, plain APDU) of a ciphered content; SecurityError on any fault."""
    if len(content) < 5 + TAG_LENGTH:
        raise SecurityError("ciphered content too short")
    sc, counter = content[0], int.from_bytes(content[1:5], "big")
    if sc & SC_SUITE_MASK != 0 or sc & SC_COMPRESSION:
        raise SecurityError("unsupported security suite or compression")
    body, tag = content[5:-TAG_LENGTH], content[-TAG_LENGTH:]
    iv = make_iv(title, counter)
    policy = sc & 0x30
    if policy == SC_AUTHENTICATION:
        gcm_decrypt(ek, iv, b"", bytes((sc,)) + ak + body, tag)
        return sc, counter, body
    if policy == SC_ENCRYPTION:
        return sc, counter, gcm_decrypt(ek, iv, body, b"", tag)
    if policy == 0x30:
        return sc, counter, gcm_decrypt(ek, iv, body, bytes((sc,)) + ak, tag)
    raise SecurityError("security control without protection")


def hls_response(mechanism: int, challenge: bytes, secret: bytes = b"", *, ek=b"", ak=b"",
                 title=b"", counter=0) -> bytes:
    """f(challenge) of HLS mechanisms 2 (AES-128 of the first block), 3 (MD5), 4 (SHA-1), 5 (GMAC)."""
    if mechanism == 2:
        block = (bytes(challenge) + bytes(16))[:16]
        enc = Cipher(algorithms.AES(secret), modes.ECB()).encryptor()
        return enc.update(block) + enc.finalize()
    if mechanism == 3:
        return hashlib.md5(bytes(challenge) + bytes(secret)).digest()
    if mechanism == 4:
        return hashlib.sha1(bytes(challenge) + bytes(secret)).digest()
    if mechanism == 5:
        _, tag = gcm_encrypt(ek, make_iv(title, counter), b"", bytes((SC_AUTHENTICATION,)) + ak + challenge)
        return bytes((SC_AUTHENTICATION,)) + counter.to_bytes(4, "big") + tag
    raise SecurityError("no f(challenge) for mechanism %d" % mechanism)


def verify_hls_response(mechanism: int, challenge: bytes, received: bytes, secret: bytes = b"", *,
                        ek=b"", ak=b"", title=b""):
    """(ok, counter) for the partner's f(challenge); counter only for GMAC."""
    if mechanism == 5:
        if len(received) != 5 + TAG_LENGTH or received[0] != SC_AUTHENTICATION:
            return False, None
        counter = int.from_bytes(received[1:5], "big")
        expected = hls_response(5, challenge, ek=ek, ak=ak, title=title, counter=counter)
        return hmac.compare_digest(expected, bytes(received)), counter
    return hmac.compare_digest(hls_response(mechanism, challenge, secret), bytes(received)), None


def wrap_key(kek: bytes, key: bytes) -> bytes:
    return aes_key_wrap(kek, key)


def unwrap_key(kek: bytes, wrapped: bytes) -> bytes:
    try:
        return aes_key_unwrap(kek, wrapped)
    except (InvalidUnwrap, ValueError) as err:
        raise SecurityError("key unwrap failed") from err
