# The report tool as a user runs it: every reference dump reads, bad input is a clear error.

function(run expect_code)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "\r\n" "\n" out "${out}")  # Windows writes its line ends
  string(REPLACE "\r\n" "\n" err "${err}")
  if(NOT code EQUAL expect_code)
    message(FATAL_ERROR "zelvo-cpuinfo ${ARGN}: exit ${code}, expected ${expect_code}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_match text regex what)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${what}: expected /${regex}/ in:\n${text}")
  endif()
endfunction()

# This machine.
run(0 --json --no-speed --no-load)
# The JSON report puts one member a line; [ \n]* stands for the line breaks and the indent.
expect_match("${out}" "^\\{[ \n]*\"processorCount\": \\{[ \n]*\"available\": [1-9]" "this machine")
expect_match("${out}" "\"cpuid\": \\{[ \n]*\"standard\": \\{[ \n]*\"available\": true" "this machine")

# Every reference dump names a vendor for every processor.
foreach(name ${REFERENCE_DUMPS})
  set(dump ${DUMPS}/${name}.txt)
  if(NOT EXISTS ${dump})
    message(FATAL_ERROR "missing test data: ${dump}")
  endif()
  run(0 --dump ${dump} --no-speed --no-load)
  expect_match("${out}" "Vendor: +[A-Za-z]" "${dump}")
  expect_match("${out}" "Name: +[A-Za-z]" "${dump}")
  run(0 --dump ${dump} --json --no-speed --no-load)
  expect_match("${out}" "\"vendor\": \\{[ \n]*\"index\": [1-9]" "${dump}")
endforeach()

# Bad options and files.
run(2 --bogus)
expect_match("${err}" "unknown option '--bogus'" "unknown option")
run(2 --dump)
expect_match("${err}" "--dump needs a value" "missing value")
run(2 --clock 100)
expect_match("${err}" "--clock goes with --dump" "clock without dump")
run(1 --dump /nonexistent/x.txt)
expect_match("${err}" "/nonexistent/x.txt: cannot open the file" "missing file")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/empty-dump.txt "")
run(1 --dump ${CMAKE_CURRENT_BINARY_DIR}/empty-dump.txt)
expect_match("${err}" "empty-dump.txt: the file is empty" "empty file")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/cut-dump.txt "CPUID 00000000: 00000001-756E6547-6C65\n")
run(1 --dump ${CMAKE_CURRENT_BINARY_DIR}/cut-dump.txt)
expect_match("${err}" "cut-dump.txt:1: malformed leaf line" "truncated file")

# A report that cannot be written is an error, not a success.
execute_process(COMMAND ${TOOL} --no-speed --no-load OUTPUT_FILE /dev/full RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "cannot write the report to the standard output")
  message(FATAL_ERROR "a full standard output: exit ${code}, expected 1 and a message\n${err}")
endif()

# Some virtual machines move their processors between the host's between two runs, and CPUID
# then gives other APIC ids: two live reports are compared up to three times, and a real
# difference stays in all three.
# A saved dump replays to the same report.
foreach(try 1 2 3)
  run(0 --save ${CMAKE_CURRENT_BINARY_DIR}/saved-dump.txt)
  run(0 --json --no-speed --no-load)
  set(live "${out}")
  run(0 --dump ${CMAKE_CURRENT_BINARY_DIR}/saved-dump.txt --json --no-speed --no-load)
  if(live STREQUAL out)
    break()
  elseif(try EQUAL 3)
    message(FATAL_ERROR "saved dump replays differently:\n${live}\n${out}")
  endif()
endforeach()

# The report decoded from one capture of this machine equals the one that asks the processors
# at every query, as text and as JSON.
foreach(format "" --json)
  foreach(try 1 2 3)
    run(0 ${format} --no-speed --no-load)
    set(captured "${out}")
    run(0 --direct ${format} --no-speed --no-load)
    if(captured STREQUAL out)
      break()
    elseif(try EQUAL 3)
      message(FATAL_ERROR "the captured and the direct report ${format} differ:\n${captured}\n${out}")
    endif()
  endforeach()
endforeach()
run(2 --direct --dump ${CMAKE_CURRENT_BINARY_DIR}/saved-dump.txt)
expect_match("${err}" "--direct reads this machine's processors" "direct with a dump")

# The system section.
run(0 --system --no-speed --no-load)
expect_match("${out}" "TotalPhysMemory: +[0-9]+" "system section")
run(0 --json --system --no-speed --no-load)
expect_match("${out}" "\"system\": \\{.*\"Platform\": \"${PLATFORM}\"" "system section as JSON")

# expect_in_dump DUMP REGEX: the text report of a reference dump matches.
function(expect_in_dump dump regex)
  if(NOT EXISTS ${DUMPS}/${dump})
    message(FATAL_ERROR "missing test data: ${DUMPS}/${dump}")
  endif()
  run(0 --dump ${DUMPS}/${dump} --no-speed --no-load)
  expect_match("${out}" "${regex}" "${dump}")
endfunction()

# Level-2 caches from leaf-2 descriptors of real processors.
expect_in_dump(intel-pentium-ii-dixon.txt "Level 2: +256.0 Kb, 4-Way, 32-byte lines")
expect_in_dump(intel-celeron-coppermine.txt "Level 2: +128.0 Kb, 4-Way, 32-byte lines")
expect_in_dump(intel-pentium-iii-katmai-dual.txt "Level 2: +512.0 Kb, 4-Way, 32-byte lines")

# Processors without a brand string are named from the model tables.
expect_in_dump(intel-pentium-ii-dixon.txt "Name: +Intel Mobile Pentium II  \\(from the model tables\\)")
expect_in_dump(intel-celeron-coppermine.txt "Name: +Intel Celeron  \\(from the model tables\\)")
expect_in_dump(intel-pentium-iii-katmai-dual.txt "Name: +Intel Pentium III  \\(from the model tables\\)")
expect_in_dump(amd-k5-pr100.txt "Name: +AMD K5  \\(from the model tables\\)")

# The load: one whole percentage per processor, total last.
run(0 --json --no-speed)
expect_match("${out}" "\"load\": \\[[ \n]*-?[0-9]+(,[ \n]*-?[0-9]+)*[ \n]*\\][ \n]*}" "load")

# A replayed Athlon XP at a simulated 1800 MHz is rated; serial numbers show where the processor has one.
run(0 --dump ${DUMPS}/amd-athlon-xp-2200+.txt --clock 1800)
# The measurement truncates, and a busy machine can delay the second reading a little.
expect_match("${out}" "Speed: +1.8 Ghz \\(measured 1(79[0-9]|800) MHz\\), rated 2200\\+" "rating")
run(0 --dump ${DUMPS}/intel-pentium-iii-katmai-dual.txt --json --no-speed)
expect_match("${out}" "\"serial\": \\{[ \n]*\"available\": true,[ \n]*\"text\": \"0000-0000-0000-6778-4CEC-C782\"" "serial")
run(2 --clock 0 --dump x)
