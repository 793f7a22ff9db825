# The front door. Each target installs what is missing and builds before it does its own work.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD = build/$(PRESET)
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')

.PHONY: run test build bench format check packages clean

run: build
	$(BUILD)/quellbrook

test: build
	ctest --preset $(PRESET) -j $(JOBS)

build: packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

bench: build
	$(BUILD)/quellbrook-bench

format: packages
	@clang-format -i $(SOURCES)

check: packages
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/check-floors

packages:
	@scripts/install-packages

clean:
	rm -rf build
