"""Ciphering of the simulator against packaged known-answer vectors."""
import os
import unittest

from dlmssim import security

try:
    import cryptography_vectors
    VECTORS = os.path.dirname(cryptography_vectors.__file__)
except ImportError:                      # python3-cryptography-vectors not installed
    VECTORS = None


def nist_records(path):
    """Records of a NIST .rsp/.txt file as dicts, with the [section] values merged in."""
    section, record = {}, {}
    with open(path, encoding="ascii") as fh:
        for line in fh:
            line = line.strip()
            if line.startswith("#"):
                continue
            if line.startswith("["):
                key, _, value = line.strip("[]").partition("=")
                section[key.strip()] = value.strip()
            elif "=" in line:
                key, _, value = line.partition("=")
                record[key.strip()] = value.strip()
            elif line == "FAIL":
                record["FAIL"] = True
            elif not line and record:
                yield dict(section, **record)
                record = {}
    if record:
        yield dict(section, **record)


@unittest.skipIf(VECTORS is None, "python3-cryptography-vectors is needed")
class KnownAnswers(unittest.TestCase):
    def test_gcm_with_96_bit_tags(self):
        checked = 0
        path = os.path.join(VECTORS, "ciphers", "AES", "GCM", "gcmEncryptExtIV128.rsp")
        for rec in nist_records(path):
            if rec.get("Taglen") != "96" or rec.get("IVlen") != "96":
                continue
            key, iv = bytes.fromhex(rec["Key"]), bytes.fromhex(rec["IV"])
            pt, aad = bytes.fromhex(rec["PT"]), bytes.fromhex(rec["AAD"])
            ct, tag = security.gcm_encrypt(key, iv, pt, aad)
            self.assertEqual((ct.hex(), tag.hex()), (rec["CT"], rec["Tag"]), rec["Count"])
            self.assertEqual(security.gcm_decrypt(key, iv, ct, aad, tag), pt)
            checked += 1
        self.assertGreater(checked, 100)

    def test_gcm_decrypt_refuses_failing_vectors(self):
        path = os.path.join(VECTORS, "ciphers", "AES", "GCM", "gcmDecrypt128.rsp")
        results = {"pass": 0, "fail": 0}
        for rec in nist_records(path):
            if rec.get("Taglen") != "96" or rec.get("IVlen") != "96":
                continue
            args = [bytes.fromhex(rec[k]) for k in ("Key", "IV", "CT", "AAD", "Tag")]
            if rec.get("FAIL"):
                with self.assertRaises(security.SecurityError):
                    security.gcm_decrypt(*args)
                results["fail"] += 1
            else:
                self.assertEqual(security.gcm_decrypt(*args).hex(), rec["PT"])
                results["pass"] += 1
        self.assertTrue(results["pass"] and results["fail"])

    def test_key_wrap(self):
        base = os.path.join(VECTORS, "keywrap", "kwtestvectors")
        for rec in nist_records(os.path.join(base, "KW_AE_128.txt")):
            k, p = bytes.fromhex(rec["K"]), bytes.fromhex(rec["P"])
            self.assertEqual(security.wrap_key(k, p).hex(), rec["C"])
        for rec in nist_records(os.path.join(base, "KW_AD_128.txt")):
            k, c = bytes.fromhex(rec["K"]), bytes.fromhex(rec["C"])
            if rec.get("FAIL"):
                with self.assertRaises(security.SecurityError):
                    security.unwrap_key(k, c)
            else:
                self.assertEqual(security.unwrap_key(k, c).hex(), rec["P"])


class SecuritySuite0(unittest.TestCase):
    EK = bytes(range(16))
    AK = bytes(range(0xD0, 0xE0))
    TITLE = bytes.fromhex("4D4D4D0000BC614E")

    def test_public_authenticated_encryption_example(self):
        apdu = bytes.fromhex("C00100000800000100 00FF0200".replace(" ", ""))
        content = security.protect(0x30, self.EK, self.AK, self.TITLE, 0x01234567, apdu)
        self.assertEqual(content.hex().upper(),
                         "3001234567" "411312FF935A47566827C467BC" "7D825C3BE4A77C3FCC056B6B")
        self.assertEqual(security.unprotect(content, self.EK, self.AK, self.TITLE), (0x30, 0x01234567, apdu))

    def test_each_policy_round_trips_and_detects_tampering(self):
        apdu = bytes.fromhex("C401C1000906" + "00" * 6)
        for sc in (0x10, 0x20, 0x30):
            with self.subTest(sc=sc):
                content = security.protect(sc, self.EK, self.AK, self.TITLE, 7, apdu)
                self.assertEqual(security.unprotect(content, self.EK, self.AK, self.TITLE)[2], apdu)
                for index in (1, 6, len(content) - 1):
                    bad = bytearray(content)
                    bad[index] ^= 0x01
                    with self.assertRaises(security.SecurityError):
                        security.unprotect(bytes(bad), self.EK, self.AK, self.TITLE)

    def test_hls_functions(self):
        secret = bytes(range(16))
        self.assertEqual(len(security.hls_response(3, b"abc", secret)), 16)
        self.assertEqual(len(security.hls_response(4, b"abc", secret)), 20)
        # mechanism 2: AES of the zero-padded first block equals a GCM-independent ECB of it
        self.assertEqual(security.hls_response(2, b"\x01" * 8, secret),
                         security.hls_response(2, b"\x01" * 8 + bytes(8), secret))
        f = security.hls_response(5, b"challenge", ek=self.EK, ak=self.AK, title=self.TITLE, counter=2)
        self.assertEqual((f[0], f[1:5], len(f)), (0x10, b"\x00\x00\x00\x02", 17))
        ok, counter = security.verify_hls_response(5, b"challenge", f, ek=self.EK, ak=self.AK, title=self.TITLE)
        self.assertEqual((ok, counter), (True, 2))
        ok, _ = security.verify_hls_response(5, b"challengE", f, ek=self.EK, ak=self.AK, title=self.TITLE)
        self.assertFalse(ok)


if __name__ == "__main__":
    unittest.main()
