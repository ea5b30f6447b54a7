"""Object behaviours of the simulated meter: relay, limiter, typed tables and reply faults."""
import unittest

from dlmssim import axdr, cosem
from dlmssim.config import make_object


class FakeApp:
    def __init__(self):
        self.events = []

    def emit(self, name, **fields):
        self.events.append((name, fields))


class FakeCtx:
    def __init__(self):
        self.app = FakeApp()


def spec(class_id, ln, **more):
    return make_object(dict({"class_id": class_id, "ln": ln}, **more))


class Objects(unittest.TestCase):
    def test_relay_methods_switch_output_and_control_state(self):
        relay, ctx = spec(70, "0.0.96.3.10.255"), FakeCtx()
        relay.action(1, axdr.i8(0), ctx)
        self.assertEqual((relay.get(2).value, relay.get(3).value), (False, cosem.DISCONNECTED))
        relay.action(2, axdr.i8(0), ctx)
        self.assertEqual((relay.get(2).value, relay.get(3).value), (True, cosem.CONNECTED))
        self.assertEqual([e[1]["closed"] for e in ctx.app.events], [0, 1])
        with self.assertRaises(cosem.ActionError):
            relay.action(1, axdr.u8(0), ctx)                    # the parameter is an integer
        with self.assertRaises(cosem.AccessError):
            relay.set(2, axdr.boolean(False), ctx)              # states change only by method

    def test_limiter_takes_double_long_unsigned_only(self):
        limiter = spec(71, "0.0.17.0.0.255")
        limiter.set(6, axdr.u32(300))
        self.assertEqual(limiter.get(6).value, 300)
        with self.assertRaises(cosem.AccessError):
            limiter.set(7, axdr.u16(3))

    def test_typed_tables_refuse_other_shapes(self):
        days = spec(11, "0.0.11.0.1.255")
        good = axdr.array([axdr.structure(axdr.u16(3), axdr.octets(bytes.fromhex("07E80C1903")), axdr.u8(8))])
        days.set(2, good)
        self.assertEqual(days.get(2), good)
        for bad in (axdr.array([axdr.structure(axdr.u16(3), axdr.octets(b"\x07\xe8\x0c\x19"), axdr.u8(8))]),
                    axdr.array([axdr.structure(axdr.u16(3), axdr.u8(8))]), axdr.u8(1)):
            with self.assertRaises(cosem.AccessError):
                days.set(2, bad)
        schedule = spec(22, "0.0.15.0.0.255")
        with self.assertRaises(cosem.AccessError):
            schedule.set(4, axdr.array([axdr.structure(axdr.octets(bytes(5)), axdr.octets(bytes(5)))]))

    def test_reply_faults_spoil_one_attribute(self):
        table = {"class_id": 11, "ln": "0.0.11.0.1.255",
                 "attributes": {"2": {"array": [{"struct": [{"u16": 1}, {"octets": "07E80C1903"}, {"u8": 2}]}]}}}
        for fault, check in (("wrong_tag", lambda v: v.tag == axdr.VISIBLE_STRING),
                             ("short_octets", lambda v: len(v.value[0].value[1].value) == 4),
                             ("wrong_count", lambda v: len(v.value[0].value) == 2)):
            obj = make_object(dict(table, reply_faults={"2": fault}))
            self.assertTrue(check(obj.get(2)), fault)
        with self.assertRaises(ValueError):
            make_object(dict(table, reply_faults={"2": "nonsense"}))

    def test_octet_length_keeps_a_mask_at_its_size(self):
        mask = spec(1, "0.0.94.55.1.255", value={"octets": "00" * 32}, octet_length=32)
        mask.set(2, axdr.octets(b"\xff" * 32))
        with self.assertRaises(cosem.AccessError):
            mask.set(2, axdr.octets(b"\xff" * 31))


if __name__ == "__main__":
    unittest.main()
