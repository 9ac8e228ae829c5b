/*
 * Collapses runs of blanks, one pass for each k from 10 down to 2. For example, 12 blanks become 3
 * after the k = 10 pass and 1 after the k = 3 pass.
 */
#include "app/TidyProcessorName.h"

namespace zelvo {

std::string TidyProcessorName(std::string name) {
  for (std::size_t k = 10; k >= 2; --k) {
    const std::string run(k, ' ');
    std::string out;
    out.reserve(name.size());
    std::size_t from = 0;
    for (std::size_t at = name.find(run); at != std::string::npos; at = name.find(run, from)) {
      out.append(name, from, at - from);
      out += ' ';
      from = at + k;
    }
    out.append(name, from, std::string::npos);
    name = std::move(out);
  }
  return name;
}

}  // namespace zelvo
