# Builds the libFuzzer targets with clang and, for each, replays its corpus and explores for a few
# seconds more. New inputs go to a scratch folder, so the checkout stays as it is.
fuzz_stage() {
  local seconds=${1:-10}
  local dir="$ZELVO_ROOT/build-fuzz"
  build_tree "$dir" -DZELVO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
  local target name scratch
  for target in "$dir"/fuzz/fuzz_*; do
    name=${target##*/fuzz_}
    scratch=$(mktemp -d)
    echo "fuzz: $name (corpus replay, then ${seconds}s)"
    "$target" -runs=0 "$ZELVO_ROOT/fuzz/corpus/$name" >/dev/null 2>&1 ||
      { "$target" -runs=0 "$ZELVO_ROOT/fuzz/corpus/$name"; rm -rf "$scratch"; return 1; }
    "$target" "$scratch" "$ZELVO_ROOT/fuzz/corpus/$name" -max_total_time="$seconds" -max_len=65536 \
      -print_final_stats=0 >"$scratch.log" 2>&1 || { cat "$scratch.log"; rm -rf "$scratch" "$scratch.log"; return 1; }
    rm -rf "$scratch" "$scratch.log"
  done
  echo "fuzz: no findings"
}
