// zelvo-cpuinfo: prints what the library knows about every processor of this machine, or of a
// machine replayed from a raw CPUID dump.

#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "Report.h"
#include "SimulatedMachine.h"
#include "Version.h"
#include "cpu/KelCpu40.h"
#include "platform/simulated/CpuidDump.h"

namespace {

constexpr int kExitFile = 1;  // a file, or the standard output, that cannot be read or written
constexpr int kExitUsage = 2;
constexpr int kExitSection = 1;  // a section failed; the report shows its error in its place

constexpr const char* kUsage =
    "Usage: zelvo-cpuinfo [options]\n"
    "Prints what Zelvo's CPU library knows about every processor.\n"
    "\n"
    "  --dump FILE   replay a raw CPUID dump instead of this machine\n"
    "  --clock MHZ   with --dump: the simulated time-stamp counter's rate\n"
    "  --save FILE   write this machine's raw CPUID dump to FILE and stop\n"
    "  --direct      ask the processors at every query instead of reading each once\n"
    "  --json        one JSON object instead of text\n"
    "  --no-speed    skip the clock-speed measurement (about 200 ms a processor)\n"
    "  --no-load     skip the processor load (two samples 500 ms apart; never with --dump)\n"
    "  --system      add the system-information section\n"
    "  --help        this text\n"
    "  --version     the program's version\n";

struct UsageError {
  std::string what;
};

struct Arguments {
  cpuinfo::ReportOptions report;
  std::optional<std::string> dump, save;
  std::optional<uint32_t> clockMhz;
  bool direct = false, help = false, version = false;
};

Arguments Parse(int argc, char** argv) {
  Arguments a;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError{std::string(arg) + " needs a value"};
      return argv[++i];
    };
    if (arg == "--dump") {
      a.dump = value();
    } else if (arg == "--save") {
      a.save = value();
    } else if (arg == "--clock") {
      const std::string v = value();
      uint32_t mhz = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), mhz);
      if (ec != std::errc() || end != v.data() + v.size() || mhz == 0 || mhz > 1000000)
        throw UsageError{"--clock needs a whole number of MHz from 1 to 1000000, not '" + v + "'"};
      a.clockMhz = mhz;
    } else if (arg == "--direct") {
      a.direct = true;
    } else if (arg == "--json") {
      a.report.json = true;
    } else if (arg == "--no-speed") {
      a.report.speed = false;
    } else if (arg == "--no-load") {
      a.report.load = false;
    } else if (arg == "--system") {
      a.report.system = true;
    } else if (arg == "--help" || arg == "-h") {
      a.help = true;
    } else if (arg == "--version") {
      a.version = true;
    } else {
      throw UsageError{"unknown option '" + std::string(arg) + "'"};
    }
  }
  if (a.clockMhz && !a.dump) throw UsageError{"--clock goes with --dump"};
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
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) zelvo::platform::WriteCpuidDump(out, tables);
  if (!out || !out.flush()) {
    Complain("cannot write " + path);
    return kExitFile;
  }
  return Print(stdout, "Saved " + std::to_string(tables.size()) + " processor(s) to " + path + '\n') ? 0 : kExitFile;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  try {
    args = Parse(argc, argv);
  } catch (const UsageError& e) {
    Print(stderr, "zelvo-cpuinfo: " + e.what + "\n\n" + kUsage);
    return kExitUsage;
  }
  if (args.help) return Print(stdout, kUsage) ? 0 : kExitFile;
  if (args.version) return Print(stdout, "zelvo-cpuinfo " ZELVO_VERSION "\n") ? 0 : kExitFile;

  try {
    // This machine's processors are read once, each under one pinning, and the report decodes
    // that capture as it decodes a dump; --direct leaves every query to the processors.
    std::vector<zelvo::platform::CpuidTable> tables;
    if (args.dump) {
      zelvo::platform::CpuidDumpContents dump = zelvo::platform::ReadCpuidDumpContents(*args.dump);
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
