/*
 * Checks that the load sampler rejects damaged performance-data blocks with one exact message each
 * and keeps its last good sample. Each case takes a well-formed processor block of three instances
 * from ProcessorBlock, whose PerfObjectPlaces give the offsets of its object, counter definitions,
 * instances and counter blocks. It alters the block with Poke and returns the message built by
 * Outside or Short. The main test queues two good blocks, then the damaged one, then one more good
 * block, so loads can be checked before and after the failure.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SamplerMachine.h"
#include "cpu/KelCpu.h"
#include "cpu/ProcessorUsage.h"
#include "cpuload/LoadSampler.h"

using namespace kelcpu;
using namespace zelvo::testing;

namespace {

std::string Outside(const char* part, uint64_t offset, size_t size) {
  return "Malformed performance data: the " + std::string(part) + " at offset " + std::to_string(offset) +
         " lies outside the " + std::to_string(size) + " bytes returned";
}

std::string Short(const char* part, uint64_t offset, uint32_t length) {
  return "Malformed performance data: the " + std::string(part) + " at offset " + std::to_string(offset) +
         " gives a length of " + std::to_string(length) + ", shorter than the record itself";
}

// Alters a well-formed block of three instances and gives the error it must raise.
using Damage = std::function<std::string(std::vector<uint8_t>& block, const PerfObjectPlaces& at)>;

struct MalformedCase {
  const char* what;
  Damage damage;
};

// Field offsets inside the published records.
constexpr uint64_t kHeaderLength = 24, kNumObjectTypes = 28, kMonth = 38;
constexpr uint64_t kObjectTotal = 0, kObjectDefinition = 4, kObjectHeader = 8, kObjectTitle = 12, kNumInstances = 40;
constexpr uint64_t kCounterTitle = 4, kCounterOffset = 36;

// Offsets in the expected messages are computed in 64 bits, so a poked length near 2^32 added to a
// record's offset is expected as the full sum past the block, not a wrapped value.
const MalformedCase kCases[] = {
    {"block cut inside its header",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces&) {
       b.resize(40);
       return Outside("data block header", 0, 40);
     }},
    {"first object past the end",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces&) {
       Poke<uint32_t>(b, kHeaderLength, static_cast<uint32_t>(b.size() + 8));
       return Outside("object type", b.size() + 8, b.size());
     }},
    {"next object past the end",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces& at) {
       // Two object types and a title other than the processor object's make the parser step over
       // this object by its length to reach the next one.
       Poke<uint32_t>(b, kNumObjectTypes, 2);
       Poke<uint32_t>(b, at.Object + kObjectTitle, 2);
       Poke<uint32_t>(b, at.Object + kObjectTotal, 0xFFFFFFF0u);
       return Outside("object type", at.Object + 0xFFFFFFF0ull, b.size());
     }},
    {"object length shorter than an object",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces& at) {
       // A zero length would leave the next object at the same offset; with a count of a million,
       // the length check, not the count, has to end the walk.
       Poke<uint32_t>(b, kNumObjectTypes, 1000000);
       Poke<uint32_t>(b, at.Object + kObjectTitle, 2);
       Poke<uint32_t>(b, at.Object + kObjectTotal, 0);
       return Short("object type", at.Object, 0);
     }},
    {"counter definitions past the end",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces& at) {
       Poke<uint32_t>(b, at.Object + kObjectHeader, 0x80000000u);
       return Outside("counter definition", at.Object + 0x80000000ull, b.size());
     }},
    {"counter length shorter than a definition",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces& at) {
       // Retitled, the first definition is no longer the idle counter, so the parser has to step
       // over it by its zero length.
       Poke<uint32_t>(b, at.Counters[0] + kCounterTitle, 7);
       Poke<uint32_t>(b, at.Counters[0], 0);
       return Short("counter definition", at.Counters[0], 0);
     }},
    {"instances past the end",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces& at) {
       Poke<uint32_t>(b, at.Object + kObjectDefinition, static_cast<uint32_t>(b.size()));
       return Outside("instance definition", at.Object + b.size(), b.size());
     }},
    {"instance length past the end",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces& at) {
       // The instance's length ends far past the block, so the counter block that follows it is
       // the part reported outside.
       Poke<uint32_t>(b, at.Instances[0], 0xFFFFFFFFu);
       return Outside("counter block", at.Instances[0] + 0xFFFFFFFFull, b.size());
     }},
    {"instance length shorter than an instance",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces& at) {
       Poke<uint32_t>(b, at.Instances[1], 0);
       return Short("instance definition", at.Instances[1], 0);
     }},
    {"counter block length shorter than a block",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces& at) {
       Poke<uint32_t>(b, at.CounterBlocks[0], 2);
       return Short("counter block", at.CounterBlocks[0], 2);
     }},
    {"counter block length past the end",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces& at) {
       Poke<uint32_t>(b, at.CounterBlocks[0], 0x7FFFFFFFu);
       return Outside("instance definition", at.CounterBlocks[0] + 0x7FFFFFFFull, b.size());
     }},
    {"counter offset past the end",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces& at) {
       Poke<uint32_t>(b, at.Counters[0] + kCounterOffset, 0xFFFFFFF8u);
       return Outside("counter value", at.CounterBlocks[0] + 0xFFFFFFF8ull, b.size());
     }},
    {"last counter value straddling the end",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces& at) {
       // The counter offset applies to every instance: it puts the third instance's 8-byte value
       // at size - 4, running 4 bytes past the end, while the first two instances' values lie
       // earlier and pass.
       Poke<uint32_t>(b, at.Counters[0] + kCounterOffset, static_cast<uint32_t>(b.size() - 4 - at.CounterBlocks[2]));
       return Outside("counter value", b.size() - 4, b.size());
     }},
    {"fewer bytes returned than the records need",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces& at) {
       // Twelve bytes of the third counter block remain, and the expected offset puts its value 8
       // bytes in, so the 8-byte value is 4 bytes short.
       b.resize(at.CounterBlocks[2] + 12);
       return Outside("counter value", at.CounterBlocks[2] + 8, b.size());
     }},
    {"collection time not a date",
     [](std::vector<uint8_t>& b, const PerfObjectPlaces&) {
       Poke<uint16_t>(b, kMonth, 13);
       return std::string("Malformed performance data: the collection time is not a valid date");
     }},
};

TEST(MalformedData, RaisesAndKeepsTheLastGoodSample) {
  for (const MalformedCase& c : kCases) {
    SCOPED_TRACE(c.what);
    LoadMachine m;
    m.Registry().PushBlock(ProcessorBlock(kJune2003, {0, 0, 0}));
    m.Registry().PushBlock(ProcessorBlock(kJune2003 + kSecond, {kSecond / 4, kSecond / 2, kSecond * 3 / 8}));
    std::vector<PerfObjectPlaces> places;
    std::vector<uint8_t> bad = ProcessorBlock(kJune2003 + 2 * kSecond, {kSecond, kSecond, kSecond}, &places);
    const std::string expected = c.damage(bad, places[0]);
    m.Registry().PushBlock(bad);
    m.Registry().PushBlock(ProcessorBlock(kJune2003 + 3 * kSecond, {kSecond * 5 / 4, kSecond, kSecond}));
    TakeLoadSample();
    TakeLoadSample();

    // The two good samples are still in place: processor 0's idle moved 1/4 s in 1 s, giving 75,
    // and processor 2's moved 3/8 s, giving 62.5 truncated to 62.
    EXPECT_EQ(ErrorOf([] { TakeLoadSample(); }), expected);
    EXPECT_EQ(LoadInstanceCount(), 3);
    EXPECT_EQ(LoadPercentOf(ProcessorLoadFraction(0)), 75);
    EXPECT_EQ(LoadPercentOf(ProcessorLoadFraction(2)), 62);
    // The fourth block is measured from the second, over 2 s: processor 0's idle moved 1 s, giving
    // 50, and processor 1's moved 1/2 s, giving 75.
    TakeLoadSample();
    EXPECT_EQ(LoadPercentOf(ProcessorLoadFraction(0)), 50) << "measured from the last good sample";
    EXPECT_EQ(LoadPercentOf(ProcessorLoadFraction(1)), 75);
  }
}

TEST(MalformedData, InstanceCountBeyondTheDataIsNotAllocated) {
  LoadMachine m;
  std::vector<PerfObjectPlaces> places;
  std::vector<uint8_t> block = ProcessorBlock(kJune2003, {0, 0, 0}, &places);
  // An instance count needing far more data than the block holds fails at the block's end, and
  // LoadInstanceCount stays -1 because no sample was stored.
  Poke<int32_t>(block, places[0].Object + kNumInstances, 0x7FFFFFFF);
  m.Registry().PushBlock(block);
  EXPECT_EQ(ErrorOf([] { TakeLoadSample(); }), Outside("instance definition", block.size(), block.size()));
  EXPECT_EQ(LoadInstanceCount(), -1);
}

TEST(MalformedData, ObjectWithoutInstancesHasNoProcessorIndexes) {
  LoadMachine m;
  std::vector<PerfObjectPlaces> places;
  std::vector<uint8_t> block = ProcessorBlock(kJune2003, {0, 0}, &places);
  // -1 is the published count for an object without instances, which leaves no index in range, so
  // even index 0 is refused and the instance count is 0.
  Poke<int32_t>(block, places[0].Object + kNumInstances, -1);
  m.Registry().PushBlock(block);
  EXPECT_EQ(ErrorOf([] { ProcessorLoadPercent(0); }), "CPU index out of bounds");
  EXPECT_EQ(LoadInstanceCount(), 0);
}

}  // namespace
