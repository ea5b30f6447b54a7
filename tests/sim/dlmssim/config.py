"""Meter settings and the JSON object table of one test."""
import datetime
import json
from dataclasses import dataclass, field, fields

from . import axdr, cosem


@dataclass
class MeterConfig:
    # IEC 62056-21: identification sent in answer to the sign-on (CR LF appended).
    identification: str = "/ABC5\\2MT1234"
    mode_e: bool = False                 # True: HDLC only after sign-on and ACK
    initial_baud: int = 300              # meter baud before the ACK when mode_e
    link_baud: int = 9600                # meter baud in HDLC / after the ACK
    baud_check: bool = True              # on a pty, drop bytes sent at another baud
    response_time_ms: int = 0            # pause before each answer starts (a real meter's turnaround, 20 ms or more)
    return_to_mode_e: bool = True        # after DISC the meter waits for a new sign-on
    # HDLC addressing and negotiation
    logical_address: int = 1
    physical_address: int = 17
    # Further logical addresses it answers to as well: the parts of a meter
    # that one line reaches (one association at a time)
    part_logical_addresses: tuple = ()
    max_info_tx: int = 522
    max_info_rx: int = 522
    window: int = 1
    ua_params: bool = True               # False: short UA without parameter field
    segment_replies: bool = False        # True: size GET blocks by PDU only, segment in HDLC
    # Wrapper
    wport: int = 1
    # A TCP-to-serial converter in front of the meter: a TCP connection that
    # ends does not end the meter's link or association.
    keep_session_on_close: bool = False
    # Gateway: target address text the meter answers to, or "" for none
    gateway_address: str = ""
    # Application layer
    max_pdu: int = 512
    block_size: int = 0                  # GET data block bytes; 0 = as large as fits
    conformance: int = 0x001E1D
    mechanisms: tuple = (0, 1, 2, 3, 4, 5)
    client_mechanisms: dict = field(default_factory=dict)   # {client SAP: [mechanisms]}
    lls_password: str = "00000000"
    hls_secret: str = "00112233445566778899AABBCCDDEEFF"
    stoc: str = ""                       # fixed server challenge (hex); "" = random
    stoc_length: int = 16
    hls_fail_result: int = 3
    system_title: str = "4D4D4D0000BC614E"
    ek: str = "000102030405060708090A0B0C0D0E0F"
    ak: str = "D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF"
    kek: str = "000102030405060708090A0B0C0D0E0F"
    invocation_counter: int = 0
    required_policy: int = 0             # 0 accepts any; 1..3 the least SC policy accepted
    replay_check: str = "association"    # "association", "persistent" or "off"
    client_counter_floor: int = 0        # last client invocation counter seen before the first AARQ
    counter_error_reply: str = "aare"    # stale AARQ counter: "aare" (rejected AARE) or "exception" (D8 01 06)
    # "SOURCE:RESULT:DIAGNOSTIC" (SOURCE user or provider): every AARQ rejected so; "" accepts
    aare_reject: str = ""
    general_glo: bool = False            # ciphered replies as general-glo-ciphering (DB) with the system title
    reply_title: str = ""                # system title (hex) of general-glo replies; "" = the meter's own
    check_weekday: bool = False          # refuse date-times whose day of week is not the date's (Monday = 1)

    @classmethod
    def from_dict(cls, data: dict) -> "MeterConfig":
        known = {f.name for f in fields(cls)}
        unknown = set(data) - known
        if unknown:
            raise ValueError("unknown meter settings: %s" % ", ".join(sorted(unknown)))
        cfg = cls(**data)
        cfg.mechanisms = tuple(cfg.mechanisms)
        cfg.client_mechanisms = {int(k): tuple(v) for k, v in cfg.client_mechanisms.items()}
        return cfg

    def allowed_mechanisms(self, client_sap: int):
        return self.client_mechanisms.get(client_sap, self.mechanisms)


def _value(obj):
    return axdr.from_json(obj)


def _attributes(spec: dict) -> dict:
    return {int(k): _value(v) for k, v in spec.get("attributes", {}).items()}


def _errors(spec: dict) -> dict:
    return {service: {int(k): int(v) for k, v in table.items()}
            for service, table in spec.get("errors", {}).items()}


def make_object(spec: dict) -> cosem.CosemObject:
    class_id = int(spec["class_id"])
    ln = cosem.ln_bytes(spec["ln"])
    attrs = _attributes(spec)
    common = dict(read_only=spec.get("read_only", ()), no_read=spec.get("no_read", ()), errors=_errors(spec),
                  reply_faults=spec.get("reply_faults"), octet_length=spec.get("octet_length"))
    for fault in (spec.get("reply_faults") or {}).values():
        if fault not in cosem.REPLY_FAULTS:
            raise ValueError("unknown reply fault %r" % fault)
    kind = cosem.CLASSES.get(class_id, cosem.CosemObject)
    if class_id in (3, 4):
        if "value" in spec:
            attrs[2] = _value(spec["value"])
        attrs.setdefault(3, axdr.structure(axdr.i8(spec.get("scaler", 0)), axdr.enum(spec.get("unit", 255))))
    elif class_id == 1 and "value" in spec:
        attrs[2] = _value(spec["value"])
    if class_id == 8:
        start = spec.get("start")
        return cosem.Clock(ln, attrs, start=datetime.datetime.fromisoformat(start) if start else None,
                           deviation=spec.get("deviation", axdr.NOT_SPECIFIED_DEVIATION), **common)
    if class_id == 7:
        if "capture_objects" in spec:
            attrs[3] = axdr.array([axdr.structure(axdr.u16(c[0]), axdr.octets(cosem.ln_bytes(c[1])),
                                                  axdr.i8(c[2]), axdr.u16(c[3] if len(c) > 3 else 0))
                                   for c in spec["capture_objects"]])
        if "capture_period" in spec:
            attrs[4] = axdr.u32(spec["capture_period"])
        rows = [tuple(_value(v) for v in row) for row in spec.get("rows", ())]
        return cosem.ProfileGeneric(ln, attrs, rows=rows, **common)
    if class_id == 18:
        options = {k: spec[k] for k in ("block_size", "enabled", "verify", "activate", "pending_reads",
                                        "reset_after_activation") if k in spec}
        return cosem.ImageTransfer(ln, attrs, **options, **common)
    if class_id == 1 and spec.get("selected"):
        return cosem.SelectedDataObject(ln, attrs, crc_image=spec.get("crc_image"), **common)
    if "methods" in spec:
        return cosem.MakerMethods(ln, attrs, methods=spec["methods"], class_id=class_id,
                                  version=spec.get("version", 0), **common)
    if kind is cosem.CosemObject:
        return cosem.CosemObject(ln, attrs, class_id=class_id, version=spec.get("version", 0), **common)
    return kind(ln, attrs, **common)


DEFAULT_OBJECTS = [
    {"class_id": 8, "ln": "0.0.1.0.0.255"},
    {"class_id": 1, "ln": "0.0.96.1.0.255", "value": {"octets": "4d54313233343536"}},
    {"class_id": 3, "ln": "1.0.1.8.0.255", "value": {"u32": 123456}, "scaler": -1, "unit": 30},
]


class ObjectTable:
    def __init__(self, objects):
        self.objects = {}
        for obj in objects:
            self.add(obj)
        for ln, cls in (("0.0.40.0.0.255", cosem.AssociationLN), ("0.0.43.0.0.255", cosem.SecuritySetup)):
            if cosem.ln_bytes(ln) not in self.objects:
                self.add(cls(cosem.ln_bytes(ln)))

    def add(self, obj: cosem.CosemObject):
        self.objects[bytes(obj.ln)] = obj

    def find(self, ln: bytes):
        return self.objects.get(bytes(ln))

    def by_text(self, text: str):
        return self.find(cosem.ln_bytes(text))


def load(data) -> tuple:
    """(MeterConfig, ObjectTable) from a dict or the path of a JSON file."""
    if isinstance(data, str):
        with open(data, encoding="utf-8") as fh:
            data = json.load(fh)
    cfg = MeterConfig.from_dict(data.get("meter", {}))
    objects = data.get("objects", DEFAULT_OBJECTS)
    return cfg, ObjectTable(make_object(o) if isinstance(o, dict) else o for o in objects)
