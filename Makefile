# make run   builds and starts the game
# make test  builds and runs every test
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build web run test sanitize tsan fuzz bench install install-portable package clean

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The browser seat's page (HTML, JS, wasm) in $(BUILD)/web, which make
# package then carries. make test plays it in Chromium too once
# scripts/install-web-deps.sh has installed the browser.
web: configure
	@sh scripts/install-web-deps.sh --build-only
	@cmake --build $(BUILD) --target web-page

run: build
	$(BUILD)/bin/vakora-straatrijk

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The tests once more, under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVAKORA_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	UBSAN_OPTIONS=print_stacktrace=1 \
	    ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# The tests once more, under ThreadSanitizer: the network link's thread, the
# strong computer's thinking and the simulator's --jobs. A race fails its test.
tsan: deps
	@cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAKORA_SANITIZE=thread >/dev/null
	@cmake --build build-tsan -j $(JOBS)
	TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan.supp second_deadlock_stack=1" \
	    ctest --test-dir build-tsan --output-on-failure -j $(JOBS)

# make install [PREFIX=...] [DESTDIR=...]: the program in PREFIX/bin, its
# data in PREFIX/share/vakora-straatrijk, a menu entry, icons, a manual page.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The whole game in one folder, PREFIX/vakora-straatrijk, plus a menu entry.
install-portable: build
	cmake --install $(BUILD) --prefix $(PREFIX) --component portable
	cmake --install $(BUILD) --prefix $(PREFIX) --component portable-menu

# A Debian package and a portable archive, in $(BUILD).
package: build
	cd $(BUILD) && cpack

# Turns per second of the rules, one repaint of the board at 2560 x 1600,
# then start-up time and memory of the game beside a minimal Qt window; in a
# build folder of their own.
bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAKORA_BENCH=ON -DVAKORA_TESTS=OFF >/dev/null
	@cmake --build build-bench -j $(JOBS) --target vakora-rules-bench vakora-board-bench vakora-straatrijk vakora-web vakora-xmpp vakora-keyring vakora-minimal-window vakora-startup-driver vakora-data vakora-net-latency vakora-bench-free-port
	build-bench/bin/vakora-rules-bench
	build-bench/bin/vakora-board-bench
	sh bench/startup.sh build-bench 15
	bash bench/online.sh build-bench 50

fuzz: deps
	sh scripts/fuzz.sh

clean:
	rm -rf $(BUILD) build-sanitize build-tsan build-fuzz build-bench
