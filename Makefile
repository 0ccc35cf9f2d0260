# Kestrune: `make play` builds and opens the game, `make test` builds with sanitizers and runs every test.
# `make build` builds the game, its scripted driver (the same program) and the bot; the tests and the
# benchmarks, and the libraries only they need, come with `make test` and `make bench`.
JOBS ?= $(shell nproc)

.PHONY: deps build play test test-build bench torture soak fuzz monkey contact-sheet clean web serve-web bench-web

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build -j $(JOBS) --target kestrune kestrune-bot

play: build
	./build/kestrune

test: test-build web
	@cd build-asan && ctest --output-on-failure -j $(JOBS)

test-build:
	@bash scripts/install-deps.sh test
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKESTRUNE_SANITIZE=ON -DKESTRUNE_TESTS=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)

# Kills the real game at random instants on one data folder and checks the store after each kill.
KILLS ?= 1000
torture: test-build
	@cd build-asan && KESTRUNE_KILLS=$(KILLS) ctest -R KillAtAnyInstant -j 2 -V | grep -E '\[kills\]|tests passed|Failure|after '

# After the benchmark table, start-up beside a bare SDL2 window, where an X server can be had (Xvfb).
bench: build
	@bash scripts/install-deps.sh bench
	@cmake -S . -B build -DKESTRUNE_BENCH=ON >/dev/null
	@cmake --build build -j $(JOBS) --target kestrune_bench
	./build/kestrune_bench
	@if command -v Xvfb >/dev/null; then bench/startup build/kestrune; else echo "bench/startup skipped: no Xvfb"; fi

# Seeded games of every mode through the real scene, checked after every move.
GAMES ?= 200
soak: test-build
	@cd build-asan && KESTRUNE_SOAK_GAMES=$(GAMES) ./kestrune_tests --gtest_filter='Soak.*' | grep -E '\[soak\]|Failure|OK|FAILED|seed|replay'

# An optimised clang build with libFuzzer beside the g++ ones; each target runs FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz:
	@bash scripts/install-deps.sh fuzz
	@CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRUNE_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $(patsubst fuzz/%.cpp,fuzz_%,$(wildcard fuzz/*.cpp))
	@bash scripts/run-fuzz.sh $(FUZZ_SECONDS)

# Random input over every screen: headless for MONKEY_SECONDS of game time a seed, then the real window
# under Xvfb for MONKEY_SECONDS of wall time.
MONKEY_SECONDS ?= 60
monkey: test-build
	@cd build-asan && KESTRUNE_MONKEY_SECONDS=$$(( $(MONKEY_SECONDS) * 20 )) ./kestrune_tests --gtest_filter='Monkey.*' | grep -E '\[monkey\]|Failure|OK|FAILED|seed'
	@bash scripts/monkey-window.sh $(MONKEY_SECONDS) 1 build-asan/kestrune

# Every screen in both languages and both themes on one picture, the one the README shows.
contact-sheet: build
	@bash scripts/install-deps.sh contact-sheet
	@bash scripts/contact-sheet.sh build/kestrune docs/contact-sheet.png

# The browser build in build-web/: emscripten and the libraries built from Debian's sources (once, into a
# cache outside the checkout: scripts/web-deps.sh), then the game without threads.
export NODE_PATH := /usr/share/nodejs
web:
	@bash scripts/install-deps.sh web
	@deps=$$(JOBS=$(JOBS) bash scripts/web-deps.sh) && \
	  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DKESTRUNE_WEB_DEPS="$$deps" >/dev/null
	@cmake --build build-web -j $(JOBS)

# Serves the page's files of build-web/ (and nothing else there) with the right types; HOST=0.0.0.0 lets a
# phone on the same network open it.
HOST ?= 127.0.0.1
PORT ?= 8080
serve-web: web
	@/usr/bin/python3 scripts/serve-web.py --host $(HOST) --port $(PORT) build-web

bench-web:
	@bench/web

clean:
	rm -rf build build-asan build-fuzz build-web
