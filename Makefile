# Zerbin: the two everyday commands and the benchmarks. Each installs what is missing first.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Builds everything, the demo title included, and starts the title on it (ZERBIN_ARGS, e.g. --window).
run: build
	@$(BUILD)/zerbin --data $(BUILD)/title $(ZERBIN_ARGS)

bench: build
	@bench/run $(BUILD)

clean:
	rm -rf $(BUILD)
