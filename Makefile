# The whole set-up: `make run` builds and starts the application, `make test` builds
# and runs every test. Both install the Debian packages they need first.
BUILD ?= build
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
PACKAGES = cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev \
           fonts-dejavu-core xvfb xauth desktop-file-utils appstream dpkg-dev fakeroot file \
           pkg-config libglib2.0-dev cups poppler-utils chromium ccache clang-format \
           qt6-svg-dev libqt6svg6 libgumbo-dev nlohmann-json3-dev libqrencode-dev zbar-tools \
           syncthing dbus dbus-x11 at-spi2-core python3-pyatspi breeze-icon-theme \
           adwaita-icon-theme

# The browser tests' npm packages (puppeteer-core, driving the installed Chromium), from
# the committed lockfile. npm comes from Debian only where the machine has none. The
# fuzz build needs none of it.
NPM_TESTS = tests/browser/phone

.PHONY: deps configure build run test package bench clean format fuzz fuzz-deps screenshots

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
	@if [ -n "$(NPM_TESTS)" ]; then \
	  command -v npm >/dev/null 2>&1 || { $(SUDO) apt-get update && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends npm; }; \
	  if [ ! -d $(NPM_TESTS)/node_modules ] || \
	      [ $(NPM_TESTS)/package-lock.json -nt $(NPM_TESTS)/node_modules ]; then \
	    npm ci --prefix $(NPM_TESTS) --no-audit --no-fund; \
	  fi; \
	fi

# ccache, where the machine has it, makes rebuilds of unchanged sources cheap.
CCACHE := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CCACHE)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/app/grocella

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The Debian package, in $(BUILD)/: grocella_VERSION_ARCH.deb.
package: build
	cd $(BUILD) && cpack -G DEB

# Pictures of the windows, light and dark, at 100% and 200%, in docs/screenshots/.
screenshots: build
	cmake --build $(BUILD) --target screenshots

bench: build
	$(BUILD)/bench/run_benchmarks.sh $(BUILD)

# The libFuzzer build: its own folder, clang, everything instrumented. `make fuzz` runs
# each target for FUZZ_SECONDS, one process at a time, on the committed corpus plus what
# earlier runs found (kept in the build folder). Scratch files go to memory when it can.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_PACKAGES = clang libclang-rt-dev cmake make libgtest-dev libgmock-dev libbenchmark-dev
FUZZ_TMP := $(if $(wildcard /dev/shm),/dev/shm,/tmp)

fuzz-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)" NPM_TESTS=

fuzz: fuzz-deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DGROCELLA_FUZZ=ON -DGROCELLA_GUI=OFF $(CCACHE)
	cmake --build $(FUZZ_BUILD) --target fuzz_targets -j$(JOBS)
	@for f in $(FUZZ_BUILD)/fuzz/*_fuzz; do \
	  t=$$(basename $$f _fuzz); log=$(FUZZ_BUILD)/fuzz/$$t.log; \
	  mkdir -p $(FUZZ_BUILD)/fuzz/work/$$t; \
	  echo "== $$t ($(FUZZ_SECONDS) s)"; \
	  if ! TMPDIR=$(FUZZ_TMP) $$f -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=5 \
	      -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/fuzz/crash-$$t- \
	      $(FUZZ_BUILD)/fuzz/work/$$t fuzz/corpus/$$t >$$log 2>&1; then \
	    tail -40 $$log; exit 1; \
	  fi; \
	  grep number_of_executed_units $$log; \
	done

format:
	cmake --build $(BUILD) --target format

clean:
	rm -rf $(BUILD)
