# The front door: every target installs what is missing, then hands over to CMake.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: deps run test soak bench fuzz package format format-check clean

deps:
	@bash scripts/install-deps.sh

run: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target dayvane
	./build/release/src/app/dayvane

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DDAYVANE_SANITIZE=ON -DDAYVANE_WERROR=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

soak: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DDAYVANE_SANITIZE=ON -DDAYVANE_WERROR=ON
	cmake --build build/test -j $(JOBS) --target soak

bench: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target dayvane_benchmarks
	bash bench/run_benchmarks.sh build/release

# The Debian package from the release build: build/release/dayvane_<version>_<arch>.deb.
package: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target dayvane
	cd build/release && cpack --config CPackConfig.cmake

fuzz:
	@bash scripts/install-deps.sh fuzz
	cmake -S fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DDAYVANE_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build build/fuzz -j $(JOBS) --target fuzz

SOURCES = $(shell find src tests bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null)

format: deps
	clang-format -i $(SOURCES)

# Fails on any source that clang-format would change.
format-check: deps
	clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
