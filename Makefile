# Velmora: the two everyday commands are `make run` and `make test`.
JOBS ?= $(shell nproc)
PRESET ?= default

.PHONY: deps configure build run test screens bench asan test-asan clean format content

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@scripts/run-game

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

# The contact sheet: one PNG per field and per dialog under build/test-tmp/screens, their
# grids, and all of them in one picture, screens/all.png.
screens: build
	@ctest --preset $(PRESET) -R '^ContactSheet\.' --output-on-failure
	@tools/screens_grid.py build/test-tmp/screens/all.png build/test-tmp/screens/fields.png build/test-tmp/screens/dialogs.png

# Every generated content file, from its generator under tools/ (tools/gen_all.py lists them).
content:
	@python3 tools/gen_all.py

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

clean:
	rm -rf build

format:
	@git ls-files -- "*.h" "*.cpp" | grep -E "^(engine|game|app|tests|bench|tools)/" | xargs -P $(JOBS) -n 16 clang-format -i
