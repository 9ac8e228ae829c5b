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
expect_match("${out}" "^\\{[ \n]*\"schemaVersion\": 1,[ \n]*\"processorCount\": \\{[ \n]*\"available\": [1-9]" "this machine")
expect_match("${out}" "\"cpuid\": \\{[ \n]*\"standard\": \\{[ \n]*\"available\": true" "this machine")

# Every reference dump names a vendor for every processor.
foreach(name ${REFERENCE_DUMPS})
  set(dump ${DUMPS}/${name}.txt)
  if(NOT EXISTS ${dump})
    message(FATAL_ERROR "missing test data: ${dump}")
  endif()
  run(0 --dump ${dump} --no-speed --no-load)
  expect_match("${out}" "Vendor: +[A-Za-z]" "${dump}")
  expect_match("${out}" "Name: +[A-Za-z0-9]" "${dump}")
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
expect_match("${err}" "/nonexistent/x.txt: No such file or directory" "missing file")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/empty-dump.txt "")
run(1 --dump ${CMAKE_CURRENT_BINARY_DIR}/empty-dump.txt)
expect_match("${err}" "empty-dump.txt: the file is empty" "empty file")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/cut-dump.txt "CPUID 00000000: 00000001-756E6547-6C65\n")
run(1 --dump ${CMAKE_CURRENT_BINARY_DIR}/cut-dump.txt)
expect_match("${err}" "cut-dump.txt:1: malformed leaf line" "truncated file")

# The command-line conventions: a value joined by '=' or apart, short options, '--'.
set(samuel ${DUMPS}/via-samuel.txt)
foreach(form "--dump=${samuel}" "--dump;${samuel}" "-d;${samuel}" "-jd${samuel}")
  run(0 ${form} --no-speed)
  expect_match("${out}" "(Vendor: +Via|\"id\": \"CentaurHauls)" "${form}")
endforeach()
# arguments|what standard error says, each with exit code 2
set(usage_cases
  "--bogus=3|unknown option '--bogus'"
  "-x|unknown option '-x'"
  "-d|--dump needs a value"
  "--json=1|--json takes no value"
  "stray|unexpected argument 'stray'"
  "-- --json|unexpected argument '--json'"
  "--json --openmetrics|--json and --openmetrics: one format at a time")
foreach(c ${usage_cases})
  string(REPLACE "|" ";" c "${c}")
  list(GET c 0 arguments)
  list(GET c 1 message)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  run(2 ${arguments})
  expect_match("${err}" "${message}" "${arguments}")
endforeach()
run(0 -V)
expect_match("${out}" "^zelvo-cpuinfo [0-9]" "-V")
run(0 -h)
expect_match("${out}" "-d, --dump FILE" "-h")

# A dump on the standard input: '-' and /dev/stdin, from a pipe.
foreach(name - /dev/stdin)
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${samuel} COMMAND ${TOOL} --dump ${name} --no-speed
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0 OR NOT out MATCHES "Vendor: +Via")
    message(FATAL_ERROR "--dump ${name} from a pipe: exit ${code}\n${out}\n${err}")
  endif()
endforeach()
if(PLATFORM STREQUAL "Linux")
  # `cpuid -r` (Debian: cpuid) piped in as it is.
  execute_process(COMMAND cpuid -r COMMAND ${TOOL} --dump - --no-speed
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0 OR NOT out MATCHES "Vendor: +[A-Za-z]")
    message(FATAL_ERROR "cpuid -r | zelvo-cpuinfo --dump - (is cpuid installed?): exit ${code}\n${out}\n${err}")
  endif()
endif()

# Bad dump files and save targets: each refused at once, naming the file and the system's reason.
set(work ${CMAKE_CURRENT_BINARY_DIR}/report-files)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/folder)
set(file_cases "--dump|${work}/none/x.txt|No such file or directory")
if(PLATFORM STREQUAL "Linux")
  execute_process(COMMAND mkfifo ${work}/fifo)
  # A sparse file: its size alone refuses it.
  execute_process(COMMAND truncate -s 200M ${work}/huge.txt)
  list(APPEND file_cases
    "--dump|${work}/folder|not a regular file"
    "--save|${work}/folder|not a regular file"
    "--save|${work}/none/x.txt|No such file or directory"
    "--dump|${work}/fifo|not a regular file"
    "--save|${work}/fifo|not a regular file"
    "--save|/dev/full|not a regular file"
    "--dump|${work}/huge.txt|the file is larger than 128 MiB")
endif()
foreach(c ${file_cases})
  string(REPLACE "|" ";" c "${c}")
  list(GET c 0 option)
  list(GET c 1 path)
  list(GET c 2 message)
  execute_process(COMMAND ${TOOL} ${option} ${path} --no-speed --no-load TIMEOUT 60
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${err}" "zelvo-cpuinfo: ${path}: ${message}" at)
  if(NOT code EQUAL 1 OR at EQUAL -1)
    message(FATAL_ERROR "${option} ${path}: exit ${code}, expected 1 and '${path}: ${message}'\n${out}\n${err}")
  endif()
endforeach()

# --save - writes the dump to the standard output, and nothing else.
run(0 --save -)
expect_match("${out}" "^------\\[ Logical CPU #0 \\]------\n" "--save -")
if(out MATCHES "Saved")
  message(FATAL_ERROR "--save - wrote its message into the dump:\n${out}")
endif()

if(PLATFORM STREQUAL "Linux")
  # Started with its standard output closed, the program's message never lands in the dump.
  execute_process(COMMAND sh -c "exec \"$0\" --save \"$1\" >&-" ${TOOL} ${work}/closed.txt
    RESULT_VARIABLE code ERROR_VARIABLE err)
  file(READ ${work}/closed.txt saved)
  if(NOT code EQUAL 0 OR saved MATCHES "Saved" OR NOT saved MATCHES "^------\\[ Logical CPU #0")
    message(FATAL_ERROR "--save with the standard output closed: exit ${code}\n${err}\n${saved}")
  endif()
  # A save that runs out of room (here a file-size limit, which the kernel answers as a full
  # disk) leaves the old dump whole.
  file(WRITE ${work}/old.txt "the old dump\n")
  execute_process(COMMAND sh -c "trap '' XFSZ; ulimit -f 2; exec \"$0\" --save \"$1\"" ${TOOL} ${work}/old.txt
    RESULT_VARIABLE code ERROR_VARIABLE err)
  file(READ ${work}/old.txt saved)
  if(NOT code EQUAL 1 OR NOT err MATCHES "${work}/old.txt: File too large" OR NOT saved STREQUAL "the old dump\n")
    message(FATAL_ERROR "--save past the size limit: exit ${code}, expected 1\n${err}\nthe file now:\n${saved}")
  endif()
  file(GLOB left ${work}/.old.txt.*)
  if(left)
    message(FATAL_ERROR "--save past the size limit left ${left}")
  endif()
endif()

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
