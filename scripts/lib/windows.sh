# The Windows builds: i686 (compiled only: nothing here runs 32-bit Windows programs) and x86-64,
# whose tests and report tool run under wine64. Never the i386 architecture, never wine32.

ZELVO_WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 wine64 googletest
  binutils-mingw-w64-i686 icoutils wixl msitools)
# The monitor under wine64 on a virtual X desktop with a tray host, driven like a user would.
ZELVO_WINDOWS_DESKTOP_PACKAGES=(xvfb xauth x11-utils openbox trayer xdotool imagemagick fonts-urw-base35)
ZELVO_WINE64=/usr/lib/wine/wine64
ZELVO_WINESERVER=/usr/lib/wine/wineserver64

# A prefix of our own under the build tree, no Mono or Gecko installer prompts, no debug chatter,
# and no menu entries of the installed programs on this machine's own desktop.
wine_environment() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
  [ -d "$WINEPREFIX" ] && return 0
  # wineboot has failed once in a while without a word: a half-made prefix is made again once,
  # and a second failure shows what Wine said.
  local log try
  log=$(mktemp)
  for try in 1 2; do
    if "$ZELVO_WINE64" wineboot --init >"$log" 2>&1; then
      rm -f "$log"
      return 0
    fi
    "$ZELVO_WINESERVER" -k 2>/dev/null || true
    "$ZELVO_WINESERVER" -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
  done
  echo "windows: wineboot could not make the Wine prefix $WINEPREFIX:" >&2
  cat "$log" >&2
  rm -f "$log"
  return 1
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
  local commands total named
  # The compiler's commands; windres's make no code.
  commands=$(grep '"command"' "$1/compile_commands.json" | grep -v windres)
  total=$(grep -c . <<<"$commands")
  named=$(grep -c -- '-march=i686 -mno-mmx -mno-sse -mno-sse2' <<<"$commands") || true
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
  # Read to the end: an early exit would end nm by SIGPIPE, a failure under pipefail.
  end=$(i686-w64-mingw32-nm "$symbols" | awk '$3 == "__CTOR_LIST__" && !end { end = $1 } END { print end }')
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

# project_version TREE: the version CMake took from project(VERSION).
project_version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# A shipped program carries its icon, version information and manifest (wrestool lists them), is
# stripped, and names its debug file, which holds the debug information.
check_resources() {
  local exe=$1 version=$2 objdump=$3 list manifest strings kind item
  list=$(wrestool -l "$exe" 2>&1) || true
  for kind in "type=icon " "type=group_icon " "type=version " "--type=24 "; do
    grep -q -- "$kind" <<<"$list" || { echo "windows: no ${kind% } resource in $exe; wrestool lists:" >&2; echo "$list" >&2; return 1; }
  done
  manifest=$(wrestool -x --raw --type=24 "$exe")
  for item in 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' 'level="asInvoker"' 'true/pm' \
    'PerMonitorV2' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' '{e2011457-1546-43c5-a5fe-008deee3d3f0}'; do
    grep -qF "$item" <<<"$manifest" || { echo "windows: the manifest of $exe lacks $item" >&2; return 1; }
  done
  strings=$(wrestool -x --raw --type=16 "$exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -c '[:print:]' '\n')
  grep -qx "$version" <<<"$strings" || { echo "windows: the version information of $exe does not say $version" >&2; return 1; }
  if "$objdump" -h "$exe" | grep -q ' \.debug_'; then
    echo "windows: $exe still holds debug information" >&2
    return 1
  fi
  "$objdump" -h "$exe" | grep -q ' \.gnu_debuglink' && strings -a "$exe" | grep -qxF "$(basename "$exe").debug" &&
    "$objdump" -h "$exe.debug" | grep -q ' \.debug_info' ||
    { echo "windows: $exe names no debug file, or $exe.debug has no debug information" >&2; return 1; }
  echo "windows: $(basename "$exe") ($(($(stat -c %s "$exe") / 1024)) KB, stripped; debug information in" \
    "$(basename "$exe").debug) carries:"
  echo "$list" | sed -E 's/\[offset=[^]]*\]/[manifest]/; s/ offset=[^]]*//; s/^/  /'
}

# zip_contents ZIP: the names in a ZIP, sorted.
zip_contents() {
  cmake -E tar tf "$1" | sort
}

# check_zip ZIP NAME...: the ZIP holds exactly these names.
check_zip() {
  local zip=$1
  shift
  if ! diff -u <(printf '%s\n' "$@" | sort) <(zip_contents "$zip") >&2; then
    echo "windows: $zip holds other files than these (-) " >&2
    return 1
  fi
  echo "windows: $(basename "$zip") ($(($(stat -c %s "$zip") / 1024)) KB):"
  zip_contents "$zip" | sed 's/^/  /'
}

# The Windows downloads: CPack's portable ZIP (and one of the debug files) for both builds, and the
# x86-64 MSI, which is installed in a Wine prefix, started from its Start-menu entry's target and
# removed again, leaving nothing behind.
check_packages() {
  local win32=$1 win64=$2 version dir bits base
  version=$(project_version "$win64")
  for dir in "$win32" "$win64"; do
    rm -f "$dir"/zelvo-*.zip "$dir"/zelvo-*.msi
    (cd "$dir" && cpack >"$dir/cpack.log" 2>&1) || { cat "$dir/cpack.log" >&2; return 1; }
    bits=$([ "$dir" = "$win32" ] && echo 32 || echo 64)
    base=zelvo-$version-win$bits
    check_zip "$dir/$base.zip" "$base/LICENSE.txt" "$base/bin/" "$base/bin/zelvo.exe" "$base/bin/zelvo-cpuinfo.exe"
    check_zip "$dir/$base-debug.zip" "$base/bin/" "$base/bin/zelvo.exe.debug" "$base/bin/zelvo-cpuinfo.exe.debug"
  done
  check_msi "$win64/zelvo-$version-win64.msi" "$version"
}

# check_msi MSI VERSION: in the prefix of $WINEPREFIX.
check_msi() {
  local msi=$1 version=$2 drive=$WINEPREFIX/drive_c installed link target start f
  installed="$drive/Program Files/Zelvo"
  "$ZELVO_WINE64" msiexec /i "$(winepath_of "$msi")" /qn || { echo "windows: msiexec /i $msi failed" >&2; return 1; }
  for f in zelvo.exe zelvo-cpuinfo.exe LICENSE.txt; do
    [ -f "$installed/$f" ] || { echo "windows: the MSI did not install $f into C:\\Program Files\\Zelvo" >&2; return 1; }
  done
  # The entry is the all-users one on Windows; Wine puts it with the installing user's.
  link=$(find "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs" "$drive/users" -name Zelvo.lnk 2>/dev/null | head -1)
  [ -n "$link" ] || { echo "windows: the MSI made no Start-menu entry Zelvo.lnk" >&2; return 1; }
  target=$(strings -a "$link" | grep -m1 -E '^[A-Z]:\\.*\.exe$')
  start=$(strings -a -el "$link" | grep -m1 -E '^[A-Z]:\\.*\\$')
  [ "$target" = 'C:\Program Files\Zelvo\zelvo.exe' ] && [ "$start" = 'C:\Program Files\Zelvo\' ] ||
    { echo "windows: the Start-menu entry starts '$target' in '$start'" >&2; return 1; }
  (cd "$installed" && "$ZELVO_WINE64" ./zelvo-cpuinfo.exe --version | tr -d '\r' | grep -qx "zelvo-cpuinfo ${version%.*}") ||
    { echo "windows: the installed zelvo-cpuinfo.exe did not run" >&2; return 1; }
  echo "windows: the MSI installed zelvo.exe, zelvo-cpuinfo.exe and LICENSE.txt into C:\\Program Files\\Zelvo and" \
    "the Start-menu entry \"Zelvo\" ($target, started in $start); the installed zelvo-cpuinfo.exe runs"
  "$ZELVO_WINE64" msiexec /x "$(winepath_of "$msi")" /qn || { echo "windows: msiexec /x $msi failed" >&2; return 1; }
  if [ -e "$installed" ] || [ -e "$link" ] ||
    "$ZELVO_WINE64" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | grep -q 'Zelvo'; then
    echo "windows: msiexec /x left the folder, the Start-menu entry or the uninstall entry behind" >&2
    return 1
  fi
  echo "windows: msiexec /x removed the folder, the Start-menu entry and the uninstall entry"
}

# winepath_of PATH: the Windows name of a file of this machine.
winepath_of() {
  echo "Z:$(realpath "$1" | tr / '\\')"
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
  local exe version
  version=$(project_version "$win64")
  for exe in "$win32"/tools/zelvo-cpuinfo.exe "$win32"/app/win32/zelvo.exe; do
    check_resources "$exe" "$version" i686-w64-mingw32-objdump
  done
  for exe in "$win64"/tools/zelvo-cpuinfo.exe "$win64"/app/win32/zelvo.exe; do
    check_resources "$exe" "$version" x86_64-w64-mingw32-objdump
  done
  wine_environment "$win64/wine-prefix"
  # The Win32 parts' tests make windows, which Wine draws on an X display: the virtual desktop,
  # with the prefix's wineserver started again there (one left from making the prefix has none).
  (
    source "$ZELVO_ROOT/tools/virtual-desktop.sh"
    # Wine's processes go before the display they were drawing on.
    # Under set -e a failing command in the trap would become the subshell's status: none may fail.
    trap '"$ZELVO_WINESERVER" -k 2>/dev/null || true; "$ZELVO_WINESERVER" -w 2>/dev/null || true; stop_virtual_desktop' EXIT
    VD_PANEL=trayer start_virtual_desktop 1024x768
    wine_on_display "$WINEPREFIX"
    ctest --test-dir "$win64" -j2 --output-on-failure
  )
  check_packages "$win32" "$win64"
  # The Linux report tool and monitor to compare with; a no-op where the Linux suite has just
  # built them.
  ZELVO_TARGETS="zelvo-cpuinfo zelvo" build_tree "$ZELVO_ROOT/build"
  compare_dump_reports "$win64/tools/zelvo-cpuinfo.exe" "$ZELVO_ROOT/build/tools/zelvo-cpuinfo"
  bash "$ZELVO_ROOT/tests/app/windows/saved-files-check" "$win64/app/win32/zelvo.exe" "$ZELVO_ROOT/build/app/zelvo" \
    "$WINEPREFIX"
  bash "$ZELVO_ROOT/tests/app/windows/frame-drag-check" "$win64/app/win32/zelvo.exe" "$WINEPREFIX"
  bash "$ZELVO_ROOT/tests/app/windows/start-folder-check" "$win64/app/win32/zelvo.exe" "$WINEPREFIX"
  bash "$ZELVO_ROOT/tests/app/windows/data-folder-check" "$win64/app/win32/zelvo.exe" "$WINEPREFIX"
}
