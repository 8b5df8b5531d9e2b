# The two commands of the README: `make play` and `make test` (and `make bench`).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=

# What each command needs on a Debian machine; tools/ensure-packages installs
# whatever of it is missing (or says which command to run).
PLAY_PACKAGES = cmake g++ make libsqlite3-dev
TEST_PACKAGES = $(PLAY_PACKAGES) libgtest-dev

.PHONY: play test bench balance configure clean play-packages test-packages
# The packages are in place before anything is configured.
.NOTPARALLEL:

play-packages:
	@sh tools/ensure-packages $(PLAY_PACKAGES)

test-packages:
	@sh tools/ensure-packages $(TEST_PACKAGES)

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)

play: play-packages configure
	cmake --build $(BUILD) --target korvanthellis -j $(JOBS)
	mkdir -p play
	cd play && ../$(BUILD)/korvanthellis

test: test-packages configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	cmake --build $(BUILD) --target kv_bench -j $(JOBS)
	cd $(BUILD) && ./bench/kv_bench

balance: configure
	cmake --build $(BUILD) --target kv_balance -j $(JOBS)
	./$(BUILD)/tools/balance/kv_balance

clean:
	rm -rf $(BUILD)
