#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: once in the
# normal build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
bash "$root/scripts/deps.sh"
# The layout of the code, before anything is built.
bash "$root/scripts/format.sh" --check

# A tree that scripts/run.sh began gets its tests now.
bash "$root/scripts/build.sh" "$root/build" -DBUILD_TESTING=ON
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
# The same build installed, validated and packaged as a Debian package.
bash "$root/scripts/paket.sh" "$root/build"

# A short redraw benchmark run: its figures are printed, never judged here.
if [ -x "$root/build/bench/lumirax_bench" ]; then
  # Google Benchmark 1.8 and later want the unit on the time; 1.7 takes a plain number.
  dauer=0.2
  "$root/build/bench/lumirax_bench" --help 2>&1 | grep -q 'min_time=`<integer>x` OR `<float>s`' && dauer=0.2s
  "$root/build/bench/lumirax_bench" --benchmark_min_time=$dauer || echo "redraw benchmark did not complete"
fi

# No strict_string_checks: libxkbcommon-x11 hands strndup a counted name
# without a terminating NUL, which that option reports as an overflow, so the
# window could not start under the sanitizer on a real X display.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash "$root/scripts/build.sh" "$root/build-asan" -DLUMIRAX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

# The browser build and its test in Debian's chromium (scripts/web-test.sh):
# with Qt for WebAssembly not yet in the cache 16 minutes on this machine,
# within CI's time with the rest; LUMIRAX_OHNE_BROWSER=1 leaves it out.
if [ "${LUMIRAX_OHNE_BROWSER:-}" != 1 ]; then
  bash "$root/scripts/web-test.sh"
fi
