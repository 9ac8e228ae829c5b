#include "Json.h"

#include <cstdio>
#include <string_view>

namespace cpuinfo {
namespace {

// The length of the well-formed UTF-8 sequence at the front of `s`, or 0: no overlong forms, no
// surrogates, nothing past U+10FFFF.
size_t Utf8SequenceLength(std::string_view s) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

void Quote(std::string& out, std::string_view s) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
  out += '"';
  while (!s.empty()) {
    const auto c = static_cast<unsigned char>(s.front());
    size_t used = 1;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (const size_t length = Utf8SequenceLength(s)) {
      out += s.substr(0, length);
      used = length;
    } else {
      out += kReplacement;
    }
    s.remove_prefix(used);
  }
  out += '"';
}

}  // namespace

Json& Json::Add(std::string key, Json value) {
  auto& members = std::get<Object>(v_);
  members.emplace_back(std::move(key), std::move(value));
  return members.back().second;
}

Json& Json::Push(Json value) {
  auto& items = std::get<Array>(v_);
  items.push_back(std::move(value));
  return items.back();
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out, 0);
  return out;
}

void Json::DumpTo(std::string& out, int depth) const {
  const auto newLine = [&out](int level) {
    out += '\n';
    out.append(static_cast<size_t>(level) * 2, ' ');
  };
  if (std::holds_alternative<std::nullptr_t>(v_)) {
    out += "null";
  } else if (auto* b = std::get_if<bool>(&v_)) {
    out += *b ? "true" : "false";
  } else if (auto* n = std::get_if<int64_t>(&v_)) {
    out += std::to_string(*n);
  } else if (auto* s = std::get_if<std::string>(&v_)) {
    Quote(out, *s);
  } else if (auto* o = std::get_if<Object>(&v_)) {
    out += '{';
    for (size_t i = 0; i < o->size(); ++i) {
      if (i) out += ',';
      newLine(depth + 1);
      Quote(out, (*o)[i].first);
      out += ": ";
      (*o)[i].second.DumpTo(out, depth + 1);
    }
    if (!o->empty()) newLine(depth);
    out += '}';
  } else if (auto* a = std::get_if<Array>(&v_)) {
    out += '[';
    for (size_t i = 0; i < a->size(); ++i) {
      if (i) out += ',';
      newLine(depth + 1);
      (*a)[i].DumpTo(out, depth + 1);
    }
    if (!a->empty()) newLine(depth);
    out += ']';
  }
}

}  // namespace cpuinfo
