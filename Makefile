# The front door: every target installs what is missing, then hands over to CMake.
JOBS ?= $(shell nproc)

.PHONY: deps run test soak bench format clean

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

soak: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DDAYVANE_SANITIZE=ON
	cmake --build build/test -j $(JOBS) --target soak

bench: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target dayvane_bench
	./build/release/bench/dayvane_bench

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
