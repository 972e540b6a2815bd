# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
THREADS_BUILD ?= build-threads
JOBS  ?= 2
DEMO  ?= $(BUILD)/demo

.PHONY: deps configure build run test test-sanitize test-threads bench package clean build-figures build-breakdown

deps:
	@scripts/install-deps.sh

# The window program and the tests are required here (a plain cmake skips what it cannot find): after
# install-deps.sh a missing package is an error, never a `make test` that quietly runs fewer tests.
REQUIRED_PARTS = -DTOMBOLIX_UI=ON -DTOMBOLIX_TESTS=ON

# Optimised, with line tables only: a backtrace or a sanitizer's report still names file and line, and the
# compiler and linker have far less to write than with full debug information.
RELEASE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"

configure: deps
	@cmake -S . -B $(BUILD) $(RELEASE_FLAGS) $(REQUIRED_PARTS) -DTOMBOLIX_BENCHMARKS=ON >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	@mkdir -p $(DEMO)
	@$(BUILD)/src/cli/tombolix-cli demo --folder $(DEMO)
	@mkdir -p $(DEMO)/land && cp assets/land/* $(DEMO)/land/
	@$(BUILD)/src/ui/tombolix --folder $(DEMO)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The whole suite again in $(SANITIZE_BUILD), built with gcc (clang 14 crashes on one test) under
# AddressSanitizer, LeakSanitizer and UBSan, benchmarks left out; any report fails its test.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DTOMBOLIX_SANITIZE=ON $(REQUIRED_PARTS) -DTOMBOLIX_BENCHMARKS=OFF >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	@cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j$(JOBS)

# The core and command-line tests again in $(THREADS_BUILD) under ThreadSanitizer (the settings analysis runs
# its steps on threads); the window is left out, any report fails its test.
test-threads: deps
	@cmake -S . -B $(THREADS_BUILD) -DCMAKE_CXX_COMPILER=g++ $(RELEASE_FLAGS) \
	  -DTOMBOLIX_TSAN=ON -DTOMBOLIX_UI=OFF -DTOMBOLIX_TESTS=ON -DTOMBOLIX_BENCHMARKS=OFF >/dev/null
	@cmake --build $(THREADS_BUILD) -j$(JOBS)
	@cd $(THREADS_BUILD) && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --output-on-failure -j$(JOBS)

# The Debian package of the build (build/tombolix_<version>_<arch>.deb).
package: build
	@cd $(BUILD) && cpack -G DEB

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD) $(THREADS_BUILD)

# How long a fresh clone takes to build and test with an empty compiler cache, and to rebuild after a change
# to one core file; FIGURES_ARGS=--ci times .ci/run too, with an empty and with a warm cache (about an hour).
build-figures: deps
	@scripts/build-figures.sh $(FIGURES_ARGS)

# Where a fresh build's time goes: CPU time per target and the slowest compiler calls (TARGET=name for one).
build-breakdown: deps
	@scripts/build-breakdown.sh $(TARGET)

# The fuzz targets (fuzz/) as libFuzzer programs, built with clang under AddressSanitizer and UBSan in
# $(FUZZ_BUILD); each runs FUZZ_SECONDS seconds, starting from its checked-in corpus, which is only read.
# New inputs go to $(FUZZ_BUILD)/corpus/<target>, crashes and the log to $(FUZZ_BUILD)/findings/<target>.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= convert_dates draw_file settings_file text_codec tip_file message_file command_line calculation list_file draw_answer draw_import quote_response click_script language_files

.PHONY: fuzz
fuzz:
	@scripts/install-deps.sh fuzz
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOMBOLIX_FUZZ=ON \
	  -DTOMBOLIX_UI=OFF -DTOMBOLIX_TESTS=OFF -DTOMBOLIX_BENCHMARKS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@failed=0; for t in $(FUZZ_TARGETS); do \
	  findings=$(FUZZ_BUILD)/findings/$$t; log=$$findings/fuzz.log; \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $$findings; \
	  if UBSAN_OPTIONS=print_stacktrace=1 $(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	       -artifact_prefix=$$findings/ $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t >$$log 2>&1; \
	  then result="no finding"; else result="FINDING, see $$log"; failed=1; fi; \
	  echo "$$t: $$(grep -oE '^#[0-9]+' $$log | tail -n1 | tr -d '#') executions, $$result"; \
	done; exit $$failed
