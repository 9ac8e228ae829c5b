// zelvo-cpuinfo: prints what the library knows about every processor of this machine, or of a
// machine replayed from a raw CPUID dump.

#include <getopt.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "DumpFiles.h"
#include "Report.h"
#include "SimulatedMachine.h"
#include "Version.h"
#include "cpu/KelCpu40.h"
#include "platform/StandardDescriptors.h"
#include "platform/simulated/CpuidDump.h"

namespace {

constexpr int kExitFile = 1;  // a file, or the standard output, that cannot be read or written
constexpr int kExitUsage = 2;
constexpr int kExitSection = 1;  // a section failed; the report shows its error in its place

// Options without a short form take numbers past every character.
enum OptionId : int {
  kDump = 'd',
  kSave = 's',
  kJson = 'j',
  kHelp = 'h',
  kVersion = 'V',
  kClock = 256,
  kDirect,
  kNoSpeed,
  kNoLoad,
  kSystem,
  kOpenMetrics,
};

struct OptionRow {
  const char* name;
  int id;
  const char* value;  // the value's name in the usage; null for an option without one
  const char* help;
};

// Every option once: the parser's table, its short options and the usage come from these rows.
constexpr auto kOptions = std::to_array<OptionRow>({
    {"dump", kDump, "FILE", "replay a raw CPUID dump instead of this machine"},
    {"clock", kClock, "MHZ", "with --dump: the simulated time-stamp counter's rate"},
    {"save", kSave, "FILE", "write this machine's raw CPUID dump to FILE and stop"},
    {"direct", kDirect, nullptr, "ask the processors at every query instead of reading each once"},
    {"json", kJson, nullptr, "one JSON object instead of text"},
    {"openmetrics", kOpenMetrics, nullptr, "metrics in the Prometheus text format instead of text"},
    {"no-speed", kNoSpeed, nullptr, "skip the clock-speed measurement (about 200 ms a processor)"},
    {"no-load", kNoLoad, nullptr, "skip the processor load (two samples 500 ms apart; never with --dump)"},
    {"system", kSystem, nullptr, "add the system-information section"},
    {"help", kHelp, nullptr, "this text"},
    {"version", kVersion, nullptr, "the program's version"},
});
static_assert(kOptions.size() == 11, "kOptions has a row too many or too few");

const OptionRow* OptionWithId(int id) {
  for (const OptionRow& row : kOptions)
    if (row.id == id) return &row;
  return nullptr;
}

bool HasShortForm(const OptionRow& row) { return row.id < 256; }

std::string Usage() {
  std::string out =
      "Usage: zelvo-cpuinfo [options]\n"
      "Prints what Zelvo's CPU library knows about every processor.\n"
      "\n";
  for (const OptionRow& row : kOptions) {
    std::string left = HasShortForm(row) ? std::string("  -") + static_cast<char>(row.id) + ", " : "      ";
    left += std::string("--") + row.name;
    if (row.value) left += std::string(" ") + row.value;
    left.resize(std::max<size_t>(left.size() + 2, 22), ' ');
    out += left + row.help + '\n';
  }
  out +=
      "\n"
      "A FILE of - is the standard input for --dump and the standard output for --save.\n"
      "Long options take their value as --dump=FILE or --dump FILE; -- ends the options.\n";
  return out;
}

struct UsageError {
  std::string what;
};

struct Arguments {
  cpuinfo::ReportOptions report;
  std::optional<std::string> dump, save;
  std::optional<uint32_t> clockMhz;
  bool direct = false, help = false, version = false;
};

uint32_t ParseClock(const std::string& v) {
  uint32_t mhz = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), mhz);
  if (ec != std::errc() || end != v.data() + v.size() || mhz == 0 || mhz > 1000000)
    throw UsageError{"--clock needs a whole number of MHz from 1 to 1000000, not '" + v + "'"};
  return mhz;
}

// The option as the user wrote it, for a message: "--bogus" of "--bogus=1", or "-x".
std::string Written(const char* arg) {
  const std::string_view s = arg;
  return std::string(s.substr(0, s.find('=')));
}

Arguments Parse(int argc, char** argv) {
  std::array<option, kOptions.size() + 1> longOptions{};
  std::string shortOptions = ":";  // ':' first: a missing value is told apart from an unknown option
  for (size_t i = 0; i < kOptions.size(); ++i) {
    const OptionRow& row = kOptions[i];
    longOptions[i] = {row.name, row.value ? required_argument : no_argument, nullptr, row.id};
    if (HasShortForm(row)) {
      shortOptions += static_cast<char>(row.id);
      if (row.value) shortOptions += ':';
    }
  }
  Arguments a;
  opterr = 0;
  optind = 1;
  for (;;) {
    const int id = getopt_long(argc, argv, shortOptions.c_str(), longOptions.data(), nullptr);
    if (id == -1) break;
    // A long option's fault is in the argument getopt has just passed; a short one's is optopt.
    const char* at = argv[optind - 1];
    const bool longForm = std::string_view(at).starts_with("--");
    switch (id) {
      case '?':
        if (const OptionRow* row = OptionWithId(optopt); row && longForm)
          throw UsageError{std::string("--") + row->name + " takes no value"};
        throw UsageError{"unknown option '" +
                         (optopt && !longForm ? std::string("-") + static_cast<char>(optopt) : Written(at)) + "'"};
      case ':': {
        const OptionRow* row = OptionWithId(optopt);
        // MinGW's getopt_long answers ':' for a value given to an option that takes none.
        if (row && !row->value && longForm) throw UsageError{std::string("--") + row->name + " takes no value"};
        throw UsageError{(row ? std::string("--") + row->name : Written(at)) + " needs a value"};
      }
      case kDump:
        a.dump = optarg;
        break;
      case kSave:
        a.save = optarg;
        break;
      case kClock:
        a.clockMhz = ParseClock(optarg);
        break;
      case kDirect:
        a.direct = true;
        break;
      case kJson:
        a.report.json = true;
        break;
      case kOpenMetrics:
        a.report.metrics = true;
        break;
      case kNoSpeed:
        a.report.speed = false;
        break;
      case kNoLoad:
        a.report.load = false;
        break;
      case kSystem:
        a.report.system = true;
        break;
      case kHelp:
        a.help = true;
        break;
      case kVersion:
        a.version = true;
        break;
      default:
        throw UsageError{"unknown option '" + Written(at) + "'"};
    }
  }
  if (optind < argc) throw UsageError{"unexpected argument '" + std::string(argv[optind]) + "'"};
  if (a.clockMhz && !a.dump) throw UsageError{"--clock goes with --dump"};
  if (a.report.json && a.report.metrics) throw UsageError{"--json and --openmetrics: one format at a time"};
  if (a.direct && (a.dump || a.save))
    throw UsageError{"--direct reads this machine's processors: not with --dump or --save"};
  return a;
}

// Standard output and error through stdio: the program needs no C++ streams, whose start-up
// (the locale and its facets) would cost more than the whole report.
bool Print(std::FILE* to, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), to) == text.size() && std::fflush(to) == 0;
}

void Complain(std::string_view what) { Print(stderr, "zelvo-cpuinfo: " + std::string(what) + '\n'); }

int Save(const std::vector<zelvo::platform::CpuidTable>& tables, const std::string& path) {
  cpuinfo::SaveDumpFile(tables, path);
  if (cpuinfo::IsStandardOutput(path)) return 0;
  return Print(stdout, "Saved " + std::to_string(tables.size()) + " processor(s) to " + path + '\n') ? 0 : kExitFile;
}

}  // namespace

int main(int argc, char** argv) {
  zelvo::platform::OpenClosedStandardDescriptors();
  Arguments args;
  try {
    args = Parse(argc, argv);
  } catch (const UsageError& e) {
    Print(stderr, "zelvo-cpuinfo: " + e.what + "\n\n" + Usage());
    return kExitUsage;
  }
  if (args.help) return Print(stdout, Usage()) ? 0 : kExitFile;
  if (args.version) return Print(stdout, "zelvo-cpuinfo " ZELVO_VERSION "\n") ? 0 : kExitFile;

  try {
    // This machine's processors are read once, each under one pinning, and the report decodes
    // that capture as it decodes a dump; --direct leaves every query to the processors.
    std::vector<zelvo::platform::CpuidTable> tables;
    if (args.dump) {
      zelvo::platform::CpuidDumpContents dump = cpuinfo::ReadDumpFile(*args.dump);
      // A published report carries more than CPUID lines: say how much of it was passed over.
      if (dump.SkippedLines)
        Complain(*args.dump + ": skipped " + std::to_string(dump.SkippedLines) +
                 " lines that are no CPUID lines or headers, the first at line " +
                 std::to_string(dump.FirstSkippedLine));
      tables = std::move(dump.Processors);
    } else if (args.save || !args.direct) {
      tables = zelvo::platform::CaptureCpuidTables(zelvo::platform::CpuHost());
      // More processors than one capture can pin: the report asks them directly.
      if (!args.save && tables.size() < zelvo::platform::CpuHost().ProcessorCount()) tables.clear();
    }
    if (args.save) return Save(tables, *args.save);

    std::optional<cpuinfo::SimulatedMachine> machine;
    if (!tables.empty()) machine.emplace(std::move(tables), args.clockMhz.value_or(0));
    args.report.replay = args.dump.has_value();
    kelcpu::TKelCpuLibrary library;
    bool sectionFailed = false;
    if (!Print(stdout, cpuinfo::MakeReport(args.report, &sectionFailed))) {
      Complain("cannot write the report to the standard output");
      return kExitFile;
    }
    if (sectionFailed) return kExitSection;
  } catch (const std::exception& e) {
    Complain(e.what());
    return kExitFile;
  }
  return 0;
}
