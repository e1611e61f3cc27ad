// Fuzz target: the reader of standard input (tk::Input: "%d", "%d " and
// "%x") against the C library's sscanf.
//
// The reference reads the same text with sscanf's "%lld" and "%llx" and adds
// the rules scanf lacks: a decimal number outside signed 32 bits fails, and so
// does a hexadecimal one whose magnitude needs more than 32 bits; after one
// failure every read fails and leaves its variable as it was. It also knows
// how far each read has to look: up to the byte that ends the number (for
// "%d ", the first byte after the white space that follows it), or the end
// of input. The reader is served exactly that far (harness.hpp): it must
// neither ask for a byte beyond, which in a pipe that stays open would wait
// for ever, nor answer before looking at the last byte the read needs.
//
// Input: the first byte picks how the text is served (bytes per read, reads
// interrupted by a signal or finding nothing ready yet) and where (at the
// start of input, or near the end of the reader's buffer), the next two the
// forms of the reads, two bits each, taken in turn; the rest is the text on
// standard input.
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "harness.hpp"
#include "toolkit/io.hpp"

namespace {

enum class Form { Int, IntWs, Hex };

const char* name(Form form) {
  return form == Form::Int ? "%d" : form == Form::IntWs ? "%d " : "%x";
}

class Reference {
public:
  Reference(const std::uint8_t* text, std::size_t size) : text_(text), size_(size) {}

  // The next read: false when it fails, otherwise true with the number in `v`.
  bool read(Form form, std::int32_t& v) {
    if (failed_) return false;
    const std::size_t start = pos_ + blanks(pos_);
    const std::string w = window(start);
    errno = 0;
    int used = 0;
    long long decimal = 0;
    unsigned long long hex = 0;
    const int matched = form == Form::Hex ? std::sscanf(w.c_str(), "%llx%n", &hex, &used)
                                          : std::sscanf(w.c_str(), "%lld%n", &decimal, &used);
    if (matched != 1) {
      // No digit: the read has looked at the first byte that is neither
      // white space nor the one sign allowed.
      std::size_t at = start;
      if (at < size_ && (text_[at] == '+' || text_[at] == '-')) ++at;
      lookAt(at);
      failed_ = true;
      return false;
    }
    std::size_t end = pos_ + static_cast<std::size_t>(used);
    lookAt(end);
    bool fits;
    std::int32_t value;
    if (form == Form::Hex) {
      // sscanf takes a "0x" with no hexadecimal digit after it as 0; the
      // reader takes the 0 alone and leaves the x unread, having looked at
      // the byte after the x all the same.
      const char last = w[static_cast<std::size_t>(used) - 1];
      if (last == 'x' || last == 'X') --end;
      // sscanf has negated the magnitude already when a minus sign was read.
      const unsigned long long magnitude = text_[start] == '-' ? 0 - hex : hex;
      fits = errno != ERANGE && magnitude <= 0xffffffffULL;
      value = static_cast<std::int32_t>(static_cast<std::uint32_t>(hex));
    } else {
      fits = decimal >= INT32_MIN && decimal <= INT32_MAX;
      value = static_cast<std::int32_t>(decimal);
    }
    if (!fits) {
      failed_ = true;
      return false;
    }
    v = value;
    pos_ = end;
    if (form == Form::IntWs) {
      pos_ += blanks(pos_);
      lookAt(pos_);
    }
    return true;
  }

  bool failed() const { return failed_; }
  // How far the reads so far have had to look: the bytes, and one more when
  // they had to see the end of input.
  std::size_t needed() const { return needed_; }

private:
  std::size_t blanks(std::size_t from) const {
    std::size_t n = 0;
    while (from + n < size_ && std::isspace(text_[from + n])) ++n;
    return n;
  }
  // The text from the read position to the byte that must end any number
  // starting at `start`, for sscanf: it stops there at the latest. Stops
  // before a zero byte, which sscanf would take for the end of the text.
  std::string window(std::size_t start) const {
    std::size_t i = start;
    if (i < size_ && (text_[i] == '+' || text_[i] == '-')) ++i;
    while (i < size_ && (std::isxdigit(text_[i]) || text_[i] == 'x' || text_[i] == 'X')) ++i;
    if (i < size_ && text_[i] != 0) ++i;
    return std::string(text_ + pos_, text_ + i);
  }
  void lookAt(std::size_t at) {
    if (at + 1 > needed_) needed_ = at + 1;
  }

  const std::uint8_t* text_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::size_t needed_ = 0;
  bool failed_ = false;
};

bool readWith(tk::Input& in, Form form, std::int32_t& v) {
  switch (form) {
  case Form::Int:
    return in.readInt(v);
  case Form::IntWs:
    return in.readIntWs(v);
  case Form::Hex:
    return in.readHex(v);
  }
  return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  static constexpr std::size_t chunks[] = {1, 1, 2, 3, 7, 64, 4096, 1 << 16};
  static constexpr Form forms[] = {Form::Int, Form::IntWs, Form::Hex, Form::Int};
  const unsigned pattern = data[1] | data[2] << 8;
  fuzz::Feed feed;
  feed.chunk = chunks[data[0] & 7];
  static constexpr int disturbances[] = {0, EINTR, EAGAIN, 0};
  feed.disturb.error = disturbances[data[0] >> 3 & 3];
  // The three high bits, all set, put the text just before the end of the
  // reader's 64 KiB buffer, after blank lines, served in larger pieces.
  std::vector<std::uint8_t> text;
  if ((data[0] & 0xe0) == 0xe0) {
    static constexpr std::size_t longChunks[] = {4093, 4096, 3000, 1 << 15, 65533, 65535, 65536};
    text.assign((1 << 16) - 4, '\n');
    feed.chunk = longChunks[data[0] % 7];
  }
  text.insert(text.end(), data + 3, data + size);
  feed.text = text.data();
  feed.size = text.size();
  Reference reference(feed.text, feed.size);
  auto in = std::make_unique<tk::Input>();
  fuzz::feed = &feed;
  // Reads go on to the first failure and two reads past it.
  for (int read = 1, failures = 0; failures < 3; ++read) {
    const Form form = forms[pattern >> (2 * (read % 8)) & 3];
    std::int32_t expected = 0;
    const bool ok = reference.read(form, expected);
    feed.limit = reference.needed();
    constexpr std::int32_t untouched = 0x5eed;
    std::int32_t got = untouched;
    const bool gotOk = readWith(*in, form, got);
    if (gotOk != ok)
      fuzz::fail("read %d (\"%s\") %s where it should %s", read, name(form),
                 gotOk ? "succeeded" : "failed", ok ? "succeed" : "fail");
    if (ok && got != expected)
      fuzz::fail("read %d (\"%s\") gave %d instead of %d", read, name(form), got, expected);
    if (!ok && got != untouched) fuzz::fail("failed read %d changed its variable", read);
    if (in->failed() != reference.failed())
      fuzz::fail("after read %d the reader says it %s", read,
                 in->failed() ? "failed" : "has not failed");
    if (feed.lookedAt() != reference.needed())
      fuzz::fail("read %d (\"%s\") looked at %zu bytes%s where it needs %zu", read, name(form),
                 feed.served, feed.endSeen ? " and the end" : "", reference.needed());
    if (!ok) ++failures;
  }
  fuzz::feed = nullptr;
  return 0;
}
