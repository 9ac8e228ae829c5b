/*
 * Formats one 32-bit value as decimal, hex, size, frequency, four characters or version, with
 * format strings from the string table.
 */
#include "cpu/CpuNumber.h"

#include "cpu/tables/ValueTables.h"
#include "text/Format.h"
#include "text/StringTable.h"

namespace kelcpu {

std::string TCpuNumber::AsDecimal() const { return std::to_string(value_); }

Ref<ICpuWord> TCpuNumber::HighWord() const { return CpuWord(static_cast<uint16_t>(value_ >> 16)); }
Ref<ICpuWord> TCpuNumber::LowWord() const { return CpuWord(static_cast<uint16_t>(value_)); }

uint8_t TCpuNumber::SetBitCount() const {
  uint8_t n = 0;
  // Counts through Bit, one shared boolean per position, so nothing is allocated.
  for (uint32_t i = 0; i < 32; ++i) n += Bit(i)->Value() ? 1 : 0;
  return n;
}

Ref<ICpuBoolean> TCpuNumber::Bit(uint32_t index) const {
  // The index wraps modulo 32: Bit(33) reads bit 1.
  return CpuBoolean((value_ & (uint32_t{1} << (index % 32))) != 0);
}

std::string TCpuNumber::AsSize() const {
  // The first unit whose From the value reaches wins, so the table's order decides the unit; a
  // value below every From prints as bytes.
  for (const TSizeUnitInfo& u : SizeUnits)
    if (value_ >= u.From) return Format(LoadStr(u.Format), {static_cast<long double>(value_) / u.Divisor});
  return Format(LoadStr(StrId::FmtBytes), {int64_t{value_}});
}

std::string TCpuNumber::AsHex() const { return Format(LoadStr(StrId::FmtHex), {int64_t{value_}}); }

std::string TCpuNumber::AsFrequency() const {
  if (value_ < 1000) return Format(LoadStr(StrId::FmtMhz), {int64_t{value_}});
  // 999 prints as MHz; 2400 becomes 2.4 in the GHz format.
  return Format(LoadStr(StrId::FmtGhz), {static_cast<long double>(value_) / 1000.0L});
}

std::string TCpuNumber::AsCharacters() const {
  std::string s(4, '\0');
  // The low byte comes first: 0x44434241 reads "ABCD". Zero bytes stay in the string.
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((value_ >> (8 * i)) & 0xFF);
  return s;
}

std::string TCpuNumber::AsVersion() const {
  // 12345 splits into 12, 3 and 45: thousands, hundreds, and the last two digits.
  return Format(LoadStr(StrId::FmtVersion),
                {int64_t{value_ / 1000}, int64_t{(value_ % 1000) / 100}, int64_t{value_ % 100}});
}

}  // namespace kelcpu
