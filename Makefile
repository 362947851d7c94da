# The two commands a user needs: `make run` starts the program, `make test` runs the tests.
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_GENERATOR := $(if $(shell command -v ninja 2>/dev/null),Ninja,Unix Makefiles)

.PHONY: all run test build build-test install package fuzz bench deps clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B build/release -G "$(CMAKE_GENERATOR)" -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build build/release -j $(JOBS)

run: build
	build/release/kurvino $(ARGS)

# The tests run on a build with AddressSanitizer and UndefinedBehaviorSanitizer; they never need a
# display. The window program is built too, for the checks of its command line and the install.
build-test: deps
	cmake -S . -B build/test -G "$(CMAKE_GENERATOR)" -DCMAKE_BUILD_TYPE=Debug \
	  -DKURVINO_SANITIZE=ON -DKURVINO_WITH_SDL=ON
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# A plain install into $(PREFIX); DESTDIR=/some/folder stages it there instead.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)" --strip

# The Debian package build/release/kurvino_VERSION_ARCH.deb, for apt-get install ./that.deb.
package: build
	cmake --build build/release --target package

# libFuzzer targets, built with clang. Run one with e.g. build/fuzz/fuzz/expr_fuzz -max_total_time=60
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G "$(CMAKE_GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKURVINO_FUZZ=ON -DKURVINO_WITH_SDL=OFF
	cmake --build build/fuzz -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G "$(CMAKE_GENERATOR)" -DCMAKE_BUILD_TYPE=Release -DKURVINO_BENCH=ON \
	  -DKURVINO_WITH_SDL=OFF
	cmake --build build/bench -j $(JOBS)
	build/bench/bench/kurvino_bench

clean:
	rm -rf build
