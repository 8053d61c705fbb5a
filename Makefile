# Zerbin: the everyday commands, the full test run and the benchmarks. Each installs what is missing first.
#   make check   build, then the plain test suite without the damaged-title runs (quick, for development)
#   make test    everything CI runs: the whole plain suite (damaged titles included), the whole suite again
#                under AddressSanitizer + UndefinedBehaviorSanitizer + LeakSanitizer, and every fuzz target
#                for FUZZ_SECONDS on its seed corpus, and the package installed into a scratch root and started
#   make soak    every screen opened and closed SOAK_CYCLES times, RSS compared between first and last cycle
#   make deb     the Debian package of the program and the demo title, in $(BUILD)/package
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
SOAK_CYCLES ?= 200

# ccache, when installed, keeps compiled objects across build folders and clones (paths taken relative to the
# project, so a fresh clone elsewhere hits the same entries; debug info does not bind an entry to its folder).
ifneq ($(shell command -v ccache 2>/dev/null),)
LAUNCHER = -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR = $(CURDIR)
export CCACHE_NOHASHDIR = 1
# Precompiled headers: ccache takes them only when told their time stamps and macros may be trusted.
export CCACHE_SLOPPINESS = pch_defines,time_macros,include_file_mtime,include_file_ctime
endif

# The sanitizer run: leaks are errors; the suppressions name only third-party libraries' own leaks.
# intercept_strndup=0: libxkbcommon-x11 (Qt's xcb keyboard set-up, so every test under an X server) calls strndup
# on a keymap name that is not NUL-terminated within its buffer with a bound beyond it, which the strict
# interceptor reports as an overflow at start-up; the rest of the string checks stay strict.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:intercept_strndup=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps configure build check test test-plain test-asan test-fuzz test-package deb soak run bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(LAUNCHER) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

check: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE damaged

test: test-plain test-asan test-fuzz test-package

test-plain: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Its own build folder, which builds its own demo title with the instrumented builder (the builder's hash
# covers its own binary, so the plain build's title is not taken over).
test-asan: build
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DZERBIN_SANITIZE=ON -DZERBIN_BENCH=OFF $(LAUNCHER) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

test-fuzz: build
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DZERBIN_FUZZ=ON -DZERBIN_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++ $(LAUNCHER) >/dev/null
	@FUZZ_JOBS=$(JOBS) BUILD_JOBS=$(JOBS) fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(BUILD)/title

# The package from the build folder as it stands (cpack only checks that it is built).
deb: build
	@cd $(BUILD) && cpack -G DEB

test-package: build
	@scripts/test-package $(BUILD)

soak: build
	@scripts/soak $(BUILD)/zerbin $(BUILD)/title $(SOAK_CYCLES)

# Builds everything, the demo title included, and starts the title on it (ZERBIN_ARGS, e.g. --window).
run: build
	@$(BUILD)/zerbin --data $(BUILD)/title $(ZERBIN_ARGS)

bench: build
	@bench/run $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
