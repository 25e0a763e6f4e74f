# The front door: every target installs what is missing, then hands over to CMake.
JOBS ?= $(shell nproc)

.PHONY: deps run test bench package format clean

deps:
	@bash scripts/install-deps.sh

run: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target dayvane
	./build/release/src/app/dayvane

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DDAYVANE_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target dayvane_bench
	./build/release/bench/dayvane_bench

# The Debian package from the release build: build/release/dayvane_<version>_<arch>.deb.
package: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target dayvane
	cd build/release && cpack --config CPackConfig.cmake

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
