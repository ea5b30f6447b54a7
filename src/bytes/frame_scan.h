#pragma once
// The search loop of the I/O-free frame scanners: the first position whose
// judge says "frame" (or "rejected": complete but failing a check that ends
// the search) wins; a position that may still become a frame does not hide a
// later one, and tells how many bytes it lacks.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace sdk::framing {

enum class Verdict { frame, rejected, undecided, refuted };

struct Judgement {
  Verdict verdict = Verdict::refuted;
  std::size_t size = 0;     // frame, rejected: the frame's size
  std::size_t missing = 1;  // undecided: bytes still lacking
};

enum class ScanStatus {
  frame,      // a frame lies at [start, start + size)
  rejected,   // the first complete frame, at [start, start + size), fails its check
  need_more,  // no complete frame yet; bytes before `consumed` can never start one
};

struct Scan {
  ScanStatus status = ScanStatus::need_more;
  std::size_t start = 0;
  std::size_t size = 0;
  std::size_t consumed = 0;  // frame, rejected: end of the frame
  std::size_t wanted = 1;    // need_more: bytes to read before anything can change (at least 1)
};

// judge(data, count, i) is called for each position i holding start_byte.
template <typename Judge>
Scan scan_first_frame(const std::uint8_t* data, std::size_t count, std::uint8_t start_byte, Judge judge) {
  Scan scan;
  bool keep_found = false;
  std::size_t wanted = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (data[i] != start_byte) continue;
    const Judgement j = judge(data, count, i);
    if (j.verdict == Verdict::frame || j.verdict == Verdict::rejected) {
      scan.status = j.verdict == Verdict::frame ? ScanStatus::frame : ScanStatus::rejected;
      scan.start = i;
      scan.size = j.size;
      scan.consumed = i + j.size;
      return scan;
    }
    if (j.verdict == Verdict::undecided) {
      if (!keep_found) scan.consumed = i;
      keep_found = true;
      wanted = wanted == 0 ? j.missing : std::min(wanted, j.missing);
    }
  }
  if (!keep_found) scan.consumed = count;
  scan.wanted = std::max<std::size_t>(wanted, 1);
  return scan;
}

}  // namespace sdk::framing
