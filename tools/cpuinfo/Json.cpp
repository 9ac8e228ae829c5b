/*
 * Builds and prints the tree declared in Json.h. Add and Push append to an object or array and
 * return a reference to the new child, so callers can fill nested values in place. Dump walks the
 * tree recursively, passing a depth that indents each nested level by two more spaces.
 */
#include "Json.h"

#include <cstdio>

namespace cpuinfo {
namespace {

void Quote(std::string& out, const std::string& s) {
  out += '"';
  // Bytes are read as unsigned so that those of 0x80 and up compare above 0x7E instead of going
  // negative.
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c > 0x7E) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

}  // namespace

Json& Json::Add(std::string key, Json value) {
  // std::get throws std::bad_variant_access when this is not an object, just as Push does for a
  // value that is not an array.
  auto& members = std::get<Object>(v_);
  members.emplace_back(std::move(key), std::move(value));
  // The returned reference holds only until another member is added to this object, since that can
  // move the vector.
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
    // The closing brace goes on its own line only after members, so an empty object prints as {}.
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
