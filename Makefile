# The front door. Each target installs what is missing and builds before it does its own work.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD = build/$(PRESET)
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')
PREFIX ?= /usr/local

# The cross build compares its replies with those of the host's own build, which it builds as well.
ifeq ($(PRESET),arm64)
HOST_BUILD = host-build
endif

.PHONY: run test build host-build bench format check packages install package clean

run: build
	$(BUILD)/quellbrook

test: build $(HOST_BUILD)
	ctest --preset $(PRESET) -j $(JOBS) $(CTEST_ARGS)

build: packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

host-build:
	@$(MAKE) --no-print-directory build PRESET=release

bench: build
	$(BUILD)/quellbrook-bench

format: packages
	@clang-format -i $(SOURCES)

check: packages
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/check-floors

packages:
	@scripts/install-packages $(filter arm64,$(PRESET))

# Installs the game below $(DESTDIR)$(PREFIX).
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# Debian packages of the game for both processors, in build/packages.
package:
	@scripts/install-packages arm64 package
	@$(MAKE) --no-print-directory build PRESET=release
	@$(MAKE) --no-print-directory build PRESET=arm64
	scripts/make-deb build/release build/packages
	scripts/make-deb build/arm64 build/packages

clean:
	rm -rf build
