#include "test_support.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

#include "dlms/dlms_exception.h"
#include "dlms/link_layer/hdlc_exception.h"

namespace dlms_test {

namespace {

const LogOff kLogOff;

std::uint32_t read_u32(const Bytes& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

void append_u32(Bytes& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes openssl_digest(const EVP_MD* md, const Bytes& data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(data.data(), data.size(), out, &n, md, nullptr);
  return Bytes(out, out + n);
}

Bytes openssl_aes_block(const Bytes& key, Bytes block) {
  block.resize(16, 0);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key.data(), nullptr);
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  Bytes out(16);
  int n = 0;
  EVP_EncryptUpdate(ctx, out.data(), &n, block.data(), 16);
  EVP_CIPHER_CTX_free(ctx);
  return out;
}

std::uint8_t glo_of(std::uint8_t plain_tag) {
  switch (plain_tag) {
    case 0x08:
      return 0x28;
    case 0xC4:
      return 0xCC;
    case 0xC5:
      return 0xCD;
    case 0xC7:
      return 0xCF;
    default:
      return plain_tag;
  }
}

void append_length(Bytes& out, std::size_t n) {
  if (n < 0x80) {
    out.push_back(static_cast<std::uint8_t>(n));
  } else if (n <= 0xFF) {
    out.push_back(0x81);
    out.push_back(static_cast<std::uint8_t>(n));
  } else {
    out.push_back(0x82);
    out.push_back(static_cast<std::uint8_t>(n >> 8));
    out.push_back(static_cast<std::uint8_t>(n));
  }
}

}  // namespace

Bytes hex(const std::string& text) {
  Bytes out;
  std::string digits;
  for (char c : text) {
    if (c != ' ') digits += c;
  }
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  }
  return out;
}

ScriptedLink::ScriptedLink(const sdk::dlms::DlmsClientSettings& settings) : LinkLayer(settings) {
  set_sleeper(sleeper_record);
  set_log_sink([this](const std::string& line) { log_lines.push_back(line); });
}

void ScriptedLink::connect(int) { ++connects; }

void ScriptedLink::disconnect() {
  ++disconnects;
  if (fail_disconnect) throw sdk::phy::PhyExceptionTimeout();
}

Bytes ScriptedLink::read_information_frame() {
  ++reads;
  const Bytes last = sent.empty() ? Bytes{} : sent.back();
  if (associator && !last.empty() && last[0] == 0x60) return associator(last);
  if (!script.empty()) {
    Step step = std::move(script.front());
    script.pop_front();
    return step(last);
  }
  if (responder) return responder(last);
  throw sdk::phy::PhyExceptionTimeout();
}

void ScriptedLink::prepare_information_frame(const std::uint8_t* data, std::uint16_t length, bool unnumbered) {
  pending_.assign(data, data + length);
  pending_unnumbered_ = unnumbered;
}

void ScriptedLink::send_information_frame() {
  sent.push_back(pending_);
  sent_unnumbered.push_back(pending_unnumbered_);
}

ScriptedLink::Step reply(Bytes bytes) {
  return [bytes](const Bytes&) { return bytes; };
}

ScriptedLink::Step fail_code(int code, bool hdlc) {
  return [code, hdlc](const Bytes&) -> Bytes {
    if (hdlc) throw sdk::dlms::link_layer::HdlcException(code);
    throw sdk::dlms::DlmsException(code);
  };
}

Bytes openssl_gcm_seal(const Bytes& key, const Bytes& iv, const Bytes& aad, const Bytes& plain) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, nullptr, nullptr);
  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr);
  EVP_EncryptInit_ex(ctx, nullptr, nullptr, key.data(), iv.data());
  int n = 0;
  if (!aad.empty()) EVP_EncryptUpdate(ctx, nullptr, &n, aad.data(), static_cast<int>(aad.size()));
  Bytes out(plain.size() + 16);
  if (!plain.empty()) EVP_EncryptUpdate(ctx, out.data(), &n, plain.data(), static_cast<int>(plain.size()));
  EVP_EncryptFinal_ex(ctx, out.data() + plain.size(), &n);
  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, out.data() + plain.size());
  EVP_CIPHER_CTX_free(ctx);
  return out;
}

bool openssl_gcm_open(const Bytes& key, const Bytes& iv, const Bytes& aad, const Bytes& sealed, std::size_t tag_length,
                      Bytes& plain) {
  if (sealed.size() < tag_length) return false;
  const std::size_t length = sealed.size() - tag_length;
  // OpenSSL checks full tags only here: recompute and compare the prefix.
  Bytes data(sealed.begin(), sealed.begin() + static_cast<std::ptrdiff_t>(length));
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_DecryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, nullptr, nullptr);
  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr);
  EVP_DecryptInit_ex(ctx, nullptr, nullptr, key.data(), iv.data());
  int n = 0;
  if (!aad.empty()) EVP_DecryptUpdate(ctx, nullptr, &n, aad.data(), static_cast<int>(aad.size()));
  plain.assign(length, 0);
  if (length != 0) EVP_DecryptUpdate(ctx, plain.data(), &n, data.data(), static_cast<int>(length));
  EVP_CIPHER_CTX_free(ctx);
  const Bytes resealed = openssl_gcm_seal(key, iv, aad, plain);
  return std::equal(resealed.begin() + static_cast<std::ptrdiff_t>(length),
                    resealed.begin() + static_cast<std::ptrdiff_t>(length + tag_length),
                    sealed.begin() + static_cast<std::ptrdiff_t>(length));
}

FakeMeter::FakeMeter(std::uint8_t mechanism_, std::uint32_t policy_) : mechanism(mechanism_), policy(policy_) {}

Bytes FakeMeter::unprotect(const Bytes& request) {
  if (policy == 0 || request.empty() || request[0] == 0x60) return request;
  std::size_t position = 1;
  std::size_t length = request[1];
  if (length == 0x81) {
    length = request[2];
    position = 2;
  } else if (length == 0x82) {
    length = (std::size_t{request[2]} << 8) | request[3];
    position = 3;
  }
  const Bytes content(request.begin() + static_cast<std::ptrdiff_t>(position + 1), request.end());
  if (content.size() != length) throw std::runtime_error("bad glo length");
  const std::uint8_t sc = content[0];
  const std::uint32_t counter = read_u32(content, 1);
  client_counters.push_back(counter);
  Bytes iv = client_title;
  append_u32(iv, counter);
  const Bytes body(content.begin() + 5, content.end());
  Bytes plain;
  if (sc == 0x10) {
    plain.assign(body.begin(), body.end() - 12);
    Bytes tag_only(body.end() - 12, body.end());
    Bytes ignored;
    if (!openssl_gcm_open(ek, iv, concat({{0x10}, ak, plain}), tag_only, 12, ignored)) {
      throw std::runtime_error("bad tag from client");
    }
    return plain;
  }
  const Bytes aad = sc == 0x30 ? concat({{0x30}, ak}) : Bytes{};
  if (!openssl_gcm_open(ek, iv, aad, body, 12, plain)) throw std::runtime_error("bad tag from client");
  return plain;
}

Bytes FakeMeter::protect(const Bytes& plain) {
  if (policy == 0 || plain.empty() || plain[0] == 0xD8) return plain;
  const std::uint8_t sc = static_cast<std::uint8_t>(policy << 4);
  const std::uint32_t counter = ++server_counter;
  Bytes iv = title;
  append_u32(iv, counter);
  Bytes data;
  if (policy == 1) {
    const Bytes tag = openssl_gcm_seal(ek, iv, concat({{0x10}, ak, plain}), {});
    data = concat({plain, Bytes(tag.begin(), tag.begin() + 12)});
  } else {
    const Bytes aad = policy == 3 ? concat({{0x30}, ak}) : Bytes{};
    const Bytes sealed = openssl_gcm_seal(ek, iv, aad, plain);
    data.assign(sealed.begin(), sealed.end() - 4);  // 12-byte tag
  }
  Bytes content{sc};
  append_u32(content, counter);
  content.insert(content.end(), data.begin(), data.end());
  Bytes out{glo_of(plain[0])};
  append_length(out, content.size());
  out.insert(out.end(), content.begin(), content.end());
  return out;
}

Bytes FakeMeter::f(const Bytes& challenge) {
  switch (mechanism) {
    case 2:
      return openssl_aes_block(
          secret, Bytes(challenge.begin(), challenge.begin() + std::min<std::size_t>(16, challenge.size())));
    case 3:
      return openssl_digest(EVP_md5(), concat({challenge, secret}));
    case 4:
      return openssl_digest(EVP_sha1(), concat({challenge, secret}));
    default: {
      const std::uint32_t counter = ++server_counter;
      Bytes iv = title;
      append_u32(iv, counter);
      const Bytes tag = openssl_gcm_seal(ek, iv, concat({{0x10}, ak, challenge}), {});
      Bytes out{0x10};
      append_u32(out, counter);
      out.insert(out.end(), tag.begin(), tag.begin() + 12);
      return out;
    }
  }
}

Bytes FakeMeter::initiate_response() {
  Bytes plain = hex("08 00 06 5F 1F 04 00 00 18 1D");
  plain.push_back(static_cast<std::uint8_t>(max_receive_pdu >> 8));
  plain.push_back(static_cast<std::uint8_t>(max_receive_pdu));
  plain.push_back(0x00);
  plain.push_back(0x07);
  return protect(plain);
}

Bytes FakeMeter::answer_aarq(const Bytes& aarq) {
  // Walk the AARQ elements for the calling title, CtoS and user information.
  for (std::size_t p = 2; p + 1 < aarq.size();) {
    const std::uint8_t tag = aarq[p];
    const std::size_t len = aarq[p + 1];
    const Bytes content(aarq.begin() + static_cast<std::ptrdiff_t>(p + 2),
                        aarq.begin() + static_cast<std::ptrdiff_t>(p + 2 + len));
    if (tag == 0xA6) client_title.assign(content.begin() + 2, content.end());
    if (tag == 0xAC) ctos.assign(content.begin() + 2, content.end());
    if (tag == 0xBE && policy != 0) plain_requests.push_back(unprotect(Bytes(content.begin() + 2, content.end())));
    p += 2 + len;
  }
  const std::uint8_t context_last = policy != 0 ? 3 : 1;
  Bytes body =
      concat({hex("A1 09 06 07 60 85 74 05 08 01"), {context_last}, hex("A2 03 02 01 00 A3 05 A1 03 02 01 00")});
  if (policy != 0 || mechanism == 5) body = concat({body, hex("A4 0A 04 08"), title});
  if (mechanism >= 2) {
    body = concat({body,
                   hex("88 02 07 80 89 07 60 85 74 05 08 02"),
                   {mechanism},
                   {0xAA, static_cast<std::uint8_t>(stoc.size() + 2), 0x80, static_cast<std::uint8_t>(stoc.size())},
                   stoc});
  }
  const Bytes initiate = initiate_response();
  Bytes user{0xBE, static_cast<std::uint8_t>(initiate.size() + 2), 0x04, static_cast<std::uint8_t>(initiate.size())};
  body = concat({body, user, initiate});
  Bytes aare{0x61, static_cast<std::uint8_t>(body.size())};
  return concat({aare, body});
}

Bytes FakeMeter::respond(const Bytes& request) {
  if (!request.empty() && request[0] == 0x60) return answer_aarq(request);
  const Bytes plain = unprotect(request);
  plain_requests.push_back(plain);
  if (plain.size() > 11 && plain[0] == 0xC3 && plain[3] == 0x00 && plain[4] == 0x0F && plain[5] == 0 && plain[6] == 0 &&
      plain[7] == 40) {
    // Pass 3: check f(StoC) as the meter would, answer f(CtoS).
    if (reject_pass3) return protect(hex("C7 01 C1 03"));
    Bytes answer = f(ctos);
    if (wrong_pass4) answer.back() ^= 0x01;
    Bytes reply_plain = hex("C7 01 C1 00 01 00 09");
    reply_plain.push_back(static_cast<std::uint8_t>(answer.size()));
    reply_plain.insert(reply_plain.end(), answer.begin(), answer.end());
    return protect(reply_plain);
  }
  if (service_replies.empty()) throw sdk::phy::PhyExceptionTimeout();
  Bytes next = service_replies.front();
  service_replies.pop_front();
  return protect(next);
}

sdk::dlms::DlmsClientParams make_params(const FakeMeter& meter, sdk::dlms::DlmsDataListenerSlot* slot) {
  sdk::dlms::DlmsClientSettings settings;
  settings.set_security_level(meter.policy);
  settings.set_authentication_mechanism(meter.mechanism);
  settings.set_key_format(0);
  settings.set_ak("D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF");
  settings.set_ek("000102030405060708090A0B0C0D0E0F");
  settings.set_lls_password("3030303030303030");
  settings.set_system_title({0x4D, 0x4D, 0x4D, 0x00, 0x00, 0x00, 0x00, 0x01});
  sdk::dlms::DlmsClientParams params(settings, slot);
  params.set_challenge(meter.secret.data(), 16);
  return params;
}

}  // namespace dlms_test
