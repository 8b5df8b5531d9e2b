# The two commands of the README: `make play` and `make test` (and `make bench`,
# `make balance`, `make install` and `make package`).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=
SEED ?= 1

# What each command needs on a Debian machine; tools/ensure-packages installs
# whatever of it is missing (or says which command to run).
PLAY_PACKAGES = cmake g++ make libsqlite3-dev
TEST_PACKAGES = $(PLAY_PACKAGES) libgtest-dev
PACKAGE_PACKAGES = $(PLAY_PACKAGES) dpkg-dev

# `make install` puts the game under PREFIX (and DESTDIR, for a packager).
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: play test bench balance install package configure clean play-packages test-packages package-packages
# The packages are in place before anything is configured.
.NOTPARALLEL:

play-packages:
	@sh tools/ensure-packages $(PLAY_PACKAGES)

test-packages:
	@sh tools/ensure-packages $(TEST_PACKAGES)

package-packages:
	@sh tools/ensure-packages $(PACKAGE_PACKAGES)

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
	./$(BUILD)/tools/balance/kv_balance --seed $(SEED)

# The game and its manual page into PREFIX (under DESTDIR when set).
install: play-packages configure
	cmake --build $(BUILD) --target korvanthellis manual -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package: $(BUILD)/package/korvanthellis_<version>_<arch>.deb
package: package-packages configure
	cmake --build $(BUILD) --target korvanthellis manual -j $(JOBS)
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
