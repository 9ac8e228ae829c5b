# The Windows builds: i686 (compiled only: nothing here runs 32-bit Windows programs) and x86-64,
# whose tests and report tool run under wine64. Never the i386 architecture, never wine32.

ZELVO_WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 wine64 googletest
  binutils-mingw-w64-i686 icoutils wixl msitools unzip)
# The monitor under wine64 on a virtual X desktop with a tray host, driven like a user would.
ZELVO_WINDOWS_DESKTOP_PACKAGES=(xvfb xauth x11-utils openbox trayer xdotool imagemagick fonts-urw-base35)
ZELVO_WINE64=/usr/lib/wine/wine64
ZELVO_WINESERVER=/usr/lib/wine/wineserver64

# A prefix of our own under the build tree, no Mono or Gecko installer prompts, no debug chatter.
wine_environment() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  [ -d "$WINEPREFIX" ] || "$ZELVO_WINE64" wineboot --init >/dev/null 2>&1
}

# wine_on_display PREFIX: Wine's programs on the virtual desktop in $DISPLAY. A wineserver of the
# prefix still running from an earlier start (the tests, another desktop) would keep its desktop
# process and put the windows there, so it is ended first. With no window manager on the desktop,
# Wine draws the captions and frames itself. Wine has neither "Arial" nor "MS Sans Serif"; Nimbus
# Sans (Debian's fonts-urw-base35) has Helvetica's widths, close to both, where Wine's own
# fallback is far wider.
wine_on_display() {
  wine_environment "$1"
  "$ZELVO_WINESERVER" -k 2>/dev/null || true
  "$ZELVO_WINESERVER" -w 2>/dev/null || true
  "$ZELVO_WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  local face
  for face in Arial "MS Sans Serif"; do
    "$ZELVO_WINE64" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "Nimbus Sans" /f >/dev/null 2>&1
  done
}

# The imports of a shipped 32-bit program must all be in Windows XP: each one was checked and
# listed in tests/data/windows/ (i686-imports.txt for zelvo-cpuinfo.exe, i686-zelvo-imports.txt for
# zelvo.exe); a new one fails here until someone checks it.
check_xp_imports() {
  local exe=$1 listed=$2 found
  found=$(i686-w64-mingw32-objdump -p "$exe" | awk '
    /DLL Name:/ { dll = toupper($3); next }
    dll && /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ { print dll " " $3 }' | sort -u)
  if ! diff -u "$listed" <(echo "$found") >/dev/null; then
    echo "windows: the imports of $exe differ from $listed:" >&2
    diff -u "$listed" <(echo "$found") >&2 || true
    echo "windows: check each new entry exists on Windows XP, then list it" >&2
    return 1
  fi
  echo "windows: $(echo "$found" | wc -l) imports of the i686 $(basename "$exe"), all listed as present on Windows XP"
}

# The i686 floor is named on every compile: a tree configured before the toolchain named it keeps
# the old flags in its cache, so windows_stage starts such a tree afresh.
check_floor_flags() {
  local commands=$1/compile_commands.json total named
  total=$(grep -c '"command"' "$commands")
  named=$(grep '"command"' "$commands" | grep -c -- '-march=i686 -mno-mmx -mno-sse -mno-sse2') || true
  if [ "$total" -eq 0 ] || [ "$named" -ne "$total" ]; then
    echo "windows: $((total - named)) of $total i686 compiles do not set -march=i686 without MMX and SSE" >&2
    return 1
  fi
  echo "windows: all $total i686 compiles set -march=i686 -mno-mmx -mno-sse -mno-sse2"
}

# A shipped 32-bit program runs on every P6-class processor, the Pentium Pro included: its code
# holds no MMX, SSE or SSE2 instruction (CMOV and the P6 x87 instructions are allowed; the FXSR,
# fence and prefetch instructions came later, so they count too). MinGW's linker puts the
# constructor lists and the exception tables, which are data, at the end of .text: the disassembly
# stops there, at the address the program's debug file gives.
check_no_sse() {
  local exe=$1 symbols=$1.debug end found count
  end=$(i686-w64-mingw32-nm "$symbols" | awk '$3 == "__CTOR_LIST__" { print $1; exit }')
  [ -n "$end" ] || { echo "windows: no __CTOR_LIST__ in $symbols: cannot tell code from data" >&2; return 1; }
  found=$(i686-w64-mingw32-objdump -d --no-show-raw-insn -j .text --stop-address="0x$end" "$exe" | awk -F'\t' '
    NF >= 2 && $1 ~ /^ *[0-9a-f]+:$/ {
      ++count
      if ($2 ~ /%x?mm[0-9]/ || $2 ~ /^(ldmxcsr|stmxcsr|[slm]fence|clflush|prefetch|movnt|maskmovq|f?emms|fxsave|fxrstor)/)
        print $1 " " $2
    }
    END { print count > "/dev/stderr" }' 2>"$exe.count")
  count=$(cat "$exe.count")
  rm -f "$exe.count"
  if [ "${count:-0}" -lt 10000 ]; then
    echo "windows: only ${count:-0} instructions disassembled in $exe: the check saw no code" >&2
    return 1
  fi
  if [ -n "$found" ]; then
    echo "windows: $(basename "$exe") has MMX or SSE instructions, which a Pentium Pro lacks:" >&2
    echo "$found" | head -20 >&2
    return 1
  fi
  echo "windows: no MMX, SSE or SSE2 instruction in the $count instructions of the i686 $(basename "$exe")"
}

# Every reference dump's text report from the x86-64 program under wine64 must equal the Linux
# build's, line ends aside.
compare_dump_reports() {
  local windows_tool=$1 linux_tool=$2 dump name differ=0
  for dump in "$ZELVO_ROOT"/tests/data/cpuid-dumps/*.txt; do
    name=$(basename "$dump" .txt)
    for form in "" --json; do
      if ! diff -u <("$linux_tool" --dump "$dump" $form --no-speed --no-load) \
        <("$ZELVO_WINE64" "$windows_tool" --dump "$dump" $form --no-speed --no-load | tr -d '\r'); then
        echo "windows: $name${form:+ ($form)}: the Windows report differs from the Linux one" >&2
        differ=1
      fi
    done
  done
  [ "$differ" -eq 0 ] && echo "windows: every reference dump reports the same under wine64 as on Linux"
}

windows_stage() {
  local win32="$ZELVO_ROOT/build-win32" win64="$ZELVO_ROOT/build-win64"
  if [ -f "$win32/CMakeCache.txt" ] && ! grep -q -- '^CMAKE_CXX_FLAGS:STRING=.*-march=i686' "$win32/CMakeCache.txt"; then
    rm -f "$win32/CMakeCache.txt"
  fi
  build_tree "$win32" -DCMAKE_TOOLCHAIN_FILE="$ZELVO_ROOT/cmake/mingw-i686.cmake"
  check_floor_flags "$win32"
  check_no_sse "$win32/tools/zelvo-cpuinfo.exe"
  check_no_sse "$win32/app/win32/zelvo.exe"
  check_xp_imports "$win32/tools/zelvo-cpuinfo.exe" "$ZELVO_ROOT/tests/data/windows/i686-imports.txt"
  check_xp_imports "$win32/app/win32/zelvo.exe" "$ZELVO_ROOT/tests/data/windows/i686-zelvo-imports.txt"
  build_tree "$win64" -DCMAKE_TOOLCHAIN_FILE="$ZELVO_ROOT/cmake/mingw-x86_64.cmake"
  wine_environment "$win64/wine-prefix"
  ctest --test-dir "$win64" -j2 --output-on-failure
  # The Linux report tool and monitor to compare with; a no-op where the Linux suite has just
  # built them.
  ZELVO_TARGETS="zelvo-cpuinfo zelvo" build_tree "$ZELVO_ROOT/build"
  compare_dump_reports "$win64/tools/zelvo-cpuinfo.exe" "$ZELVO_ROOT/build/tools/zelvo-cpuinfo"
  bash "$ZELVO_ROOT/tests/windows/saved-files-check" "$win64/app/win32/zelvo.exe" "$ZELVO_ROOT/build/app/zelvo" \
    "$WINEPREFIX"
  bash "$ZELVO_ROOT/tests/windows/frame-drag-check" "$win64/app/win32/zelvo.exe" "$WINEPREFIX"
}
