# SPDX-License-Identifier: GPL-3.0-or-later
# The front door: every target but the first installs what is missing, then hands over to CMake.
# The first, what a plain `make` does, builds the program and does nothing else.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

RELEASE ?= trixie
# The release build: the program alone, or with the benchmarks.
RELEASE_CONFIGURE = cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDAYVANE_BUILD_TESTS=OFF

# The sanitizer build of the tests; the benchmarks are built in the release tree instead.
# PRECOMPILED_HEADERS=OFF builds it without them, which shows that every source includes what it
# uses (CI builds so).
PRECOMPILED_HEADERS ?= ON
TEST_CONFIGURE = cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DDAYVANE_SANITIZE=ON \
	-DDAYVANE_WERROR=ON -DDAYVANE_BUILD_TESTS=ON -DDAYVANE_BUILD_BENCH=OFF \
	-DCMAKE_DISABLE_PRECOMPILE_HEADERS=$(if $(filter OFF,$(PRECOMPILED_HEADERS)),ON,OFF)
TIMED = bash scripts/timed.sh

.PHONY: build run test test-at-moments check-release soak bench fuzz package dist deb debian-checks \
	reprotest screenshots format format-check lint test-on-debian clean

# The release build of the two programs into build/release: nothing is installed or started.
build:
	$(RELEASE_CONFIGURE) -DDAYVANE_BUILD_BENCH=OFF
	cmake --build build/release -j $(JOBS) --target dayvane

run:
	@bash scripts/install-deps.sh run
	$(RELEASE_CONFIGURE) -DDAYVANE_BUILD_BENCH=OFF
	cmake --build build/release -j $(JOBS) --target dayvane
	./build/release/src/app/dayvane

test:
	@bash scripts/install-deps.sh test
	$(TIMED) "configure (test)" $(TEST_CONFIGURE)
	$(TIMED) "build (test)" cmake --build build/test -j $(JOBS)
	bash scripts/run-tests.sh build/test $(JOBS)

# The tests of the clock (every test that starts the real program, and dayvane-cal's of "today")
# once more at each of six moments of the year, the program's clock held there.
test-at-moments:
	@bash scripts/install-deps.sh test
	$(TEST_CONFIGURE)
	cmake --build build/test -j $(JOBS)
	bash scripts/at-held-moments.sh build/test $(JOBS)

# The release build's own checks: the benchmarks compile without a warning, and the tests that
# start the real program run against the release program, as users run it.
check-release:
	@bash scripts/install-deps.sh check-release
	$(TIMED) "configure (release)" $(RELEASE_CONFIGURE) -DDAYVANE_BUILD_BENCH=ON \
		-DDAYVANE_BENCH_WERROR=ON -DDAYVANE_PROGRAM_TESTS=ON
	$(TIMED) "build (release)" cmake --build build/release -j $(JOBS)
	bash scripts/run-tests.sh build/release $(JOBS)

soak:
	@bash scripts/install-deps.sh test
	$(TEST_CONFIGURE)
	cmake --build build/test -j $(JOBS) --target soak

bench:
	@bash scripts/install-deps.sh bench
	$(RELEASE_CONFIGURE) -DDAYVANE_BUILD_BENCH=ON
	cmake --build build/release -j $(JOBS) --target dayvane_benchmarks
	bash bench/run_benchmarks.sh build/release

# The Debian package from the release build: build/release/dayvane_<version>_<arch>.deb, checked
# by lintian.
package:
	@bash scripts/install-deps.sh package
	$(RELEASE_CONFIGURE) -DDAYVANE_BUILD_BENCH=OFF
	cmake --build build/release -j $(JOBS)
	cd build/release && cpack --config CPackConfig.cmake
	bash scripts/lint-package.sh build/release

# The release tarball from git: build/dist/dayvane-<version>.tar.xz, without debian/.
dist:
	bash scripts/dist.sh

# The Debian source package and binary packages, built by dpkg-buildpackage from that tarball
# and debian/: build/deb/.
deb:
	@bash scripts/install-deps.sh deb
	bash scripts/deb.sh

# The README's pictures of the main window, taken of the release program under Xvfb.
screenshots:
	@bash scripts/install-deps.sh screenshots
	$(RELEASE_CONFIGURE) -DDAYVANE_BUILD_BENCH=OFF
	cmake --build build/release -j $(JOBS) --target dayvane
	bash scripts/screenshots.sh main build/release/src/app/dayvane docs/screenshots

fuzz:
	@bash scripts/install-deps.sh fuzz
	cmake -S fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DDAYVANE_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build build/fuzz -j $(JOBS) --target fuzz

SOURCES = $(shell find src tests bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null)

format:
	@bash scripts/install-deps.sh format
	clang-format -i $(SOURCES)

# Fails on any source that clang-format would change.
format-check:
	@bash scripts/install-deps.sh format
	clang-format --dry-run --Werror $(SOURCES)

# shellcheck on every shell script that git lists and cppcheck's unused-function check of src/;
# make test runs them too.
lint:
	@bash scripts/install-deps.sh lint
	$(TIMED) "shellcheck" bash scripts/lint.sh shellcheck
	$(TIMED) "cppcheck" bash scripts/lint.sh cppcheck

# `make run`, `make package` and `make test` on a fresh Debian of a release, in a throwaway chroot,
# and Debian's own checks of the source package there (scripts/debian-package-checks.sh).
test-on-debian:
	JOBS=$(JOBS) bash scripts/test-on-debian.sh $(RELEASE)

# Debian's checks of the source package (sbuild, lintian, blhc, hardening-check, autopkgtest,
# piuparts), as root on a throwaway Debian system of the release: test-on-debian runs them in its
# chroot.
debian-checks:
	JOBS=$(JOBS) bash scripts/debian-package-checks.sh $(RELEASE)

# The same, with reprotest's two builds of the source package added to Debian's checks.
reprotest:
	DAYVANE_REPROTEST=1 JOBS=$(JOBS) bash scripts/test-on-debian.sh $(RELEASE)

clean:
	rm -rf build
