# The two commands of the README: `make play` and `make test` (and `make bench`).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: play test bench balance configure clean

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)

play: configure
	cmake --build $(BUILD) --target korvanthellis -j $(JOBS)
	mkdir -p play
	cd play && ../$(BUILD)/korvanthellis

test: configure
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
