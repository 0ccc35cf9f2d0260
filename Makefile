# Kestrune: `make play` builds and opens the game, `make test` builds with sanitizers and runs every test.
JOBS ?= $(shell nproc)

.PHONY: deps build play test bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build -j $(JOBS)

play: build
	./build/kestrune

test: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKESTRUNE_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS)

# After the benchmark table, start-up beside a bare SDL2 window, where an X server can be had (Xvfb).
bench: build
	./build/kestrune_bench
	@if command -v Xvfb >/dev/null; then bench/startup build/kestrune; else echo "bench/startup skipped: no Xvfb"; fi

clean:
	rm -rf build build-asan
