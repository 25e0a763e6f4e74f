# The front door: every target installs what is missing, then hands over to CMake.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

RELEASE ?= trixie
# The release build: the program alone, or with the benchmarks.
RELEASE_CONFIGURE = cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDAYVANE_BUILD_TESTS=OFF

.PHONY: run test soak bench fuzz package format format-check test-on-debian clean

run:
	@bash scripts/install-deps.sh run
	$(RELEASE_CONFIGURE) -DDAYVANE_BUILD_BENCH=OFF
	cmake --build build/release -j $(JOBS) --target dayvane
	./build/release/src/app/dayvane

test:
	@bash scripts/install-deps.sh test
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DDAYVANE_SANITIZE=ON -DDAYVANE_WERROR=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

soak:
	@bash scripts/install-deps.sh test
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DDAYVANE_SANITIZE=ON -DDAYVANE_WERROR=ON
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

# `make run`, `make package` and `make test` on a fresh Debian of a release, in a throwaway chroot.
test-on-debian:
	bash scripts/test-on-debian.sh $(RELEASE)

clean:
	rm -rf build
