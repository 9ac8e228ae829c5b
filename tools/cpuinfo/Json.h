#pragma once
// A small JSON tree that keeps the order its members were added in.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace cpuinfo {

class Json {
 public:
  using Object = std::vector<std::pair<std::string, Json>>;
  using Array = std::vector<Json>;

  Json() : v_(nullptr) {}
  Json(bool b) : v_(b) {}
  Json(int64_t n) : v_(n) {}
  Json(uint32_t n) : v_(static_cast<int64_t>(n)) {}
  Json(int n) : v_(static_cast<int64_t>(n)) {}
  Json(std::string s) : v_(std::move(s)) {}
  Json(const char* s) : v_(std::string(s)) {}

  static Json MakeObject() {
    Json j;
    j.v_ = Object{};
    return j;
  }
  static Json MakeArray() {
    Json j;
    j.v_ = Array{};
    return j;
  }

  // Adds a member to an object and returns it.
  Json& Add(std::string key, Json value);
  // Appends to an array and returns the element.
  Json& Push(Json value);

  // One member or element a line, indented two spaces a level, so that a diff of two reports
  // names the field that changed; an empty object or array stays on its line. Every byte outside
  // printable ASCII is written as \u00XX.
  std::string Dump() const;

 private:
  void DumpTo(std::string& out, int depth) const;
  std::variant<std::nullptr_t, bool, int64_t, std::string, Object, Array> v_;
};

}  // namespace cpuinfo
