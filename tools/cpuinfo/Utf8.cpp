/*
 * Checks one UTF-8 character at a time against the lead byte's range and tight second-byte bounds.
 * ValidUtf8 walks the string with that check, copying each well-formed character whole. It writes
 * U+FFFD for a byte that starts none and then moves on by one byte.
 */
#include "Utf8.h"

namespace cpuinfo {

size_t Utf8CharacterLength(std::string_view s) {
  if (s.empty()) return 0;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // A second byte below 0xA0 after 0xE0 would be an overlong form of a shorter character.
    if (lead == 0xE0) low = 0xA0;
    // A second byte above 0x9F after 0xED would encode a surrogate, U+D800 to U+DFFF.
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    // A second byte above 0x8F after 0xF4 would go past U+10FFFF.
    if (lead == 0xF4) high = 0x8F;
  } else {
    // This rejects continuation bytes 0x80 to 0xBF, overlong leads 0xC0 and 0xC1, and 0xF5 and
    // above as lead bytes.
    return 0;
  }
  // A character cut short by the end of the string counts as malformed.
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

std::string ValidUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  while (!s.empty()) {
    const size_t length = Utf8CharacterLength(s);
    if (length) {
      out += s.substr(0, length);
    } else {
      out += "\xEF\xBF\xBD";
    }
    // Skipping one byte on failure resynchronises: a truncated "\xE2\x82" yields two U+FFFD.
    s.remove_prefix(length ? length : 1);
  }
  return out;
}

}  // namespace cpuinfo
