# Front door. make build: both trees; make test: builds and every test;
# make run: builds the program and starts it; make install / uninstall
# (PREFIX, DESTDIR): the program with a launcher, menu entry and icon;
# make dist: the zip for Windows users; make screenshots: the pictures in
# docs/. Each first runs tools/bootstrap.
BUILD  := build
PREFIX ?= /usr/local
DESTDIR ?=
JOBS   ?= $(shell nproc)
CMAKE  := cmake
CTEST  := ctest --output-on-failure

.PHONY: all build run test bootstrap native asan win32 program install uninstall dist screenshots clean

all: build

bootstrap:
	@sh tools/bootstrap

native: bootstrap
	@$(CMAKE) -S . -B $(BUILD)/native -DCMAKE_BUILD_TYPE=Release >/dev/null
	@$(CMAKE) --build $(BUILD)/native -j $(JOBS)

asan: bootstrap
	@$(CMAKE) -S . -B $(BUILD)/asan -DCMAKE_BUILD_TYPE=Debug -DLUMEVRA_SANITIZE=ON >/dev/null
	@$(CMAKE) --build $(BUILD)/asan -j $(JOBS)

win32: bootstrap
	@$(CMAKE) -S . -B $(BUILD)/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >/dev/null
	@$(CMAKE) --build $(BUILD)/win32 -j $(JOBS)
	@echo "built $(BUILD)/win32/lumevra.exe"

build: native win32

test: native asan win32
	@echo "== native unit tests"
	@cd $(BUILD)/native && $(CTEST) -j $(JOBS)
	@echo "== native unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
	@cd $(BUILD)/asan && ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 $(CTEST) -j $(JOBS)
	@echo "== Win32 tests under Wine"
	@cd $(BUILD)/win32 && $(CTEST)

# The executable alone, with CMake's progress lines and nothing more.
program: bootstrap
	@$(CMAKE) -S . -B $(BUILD)/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >/dev/null
	@MAKEFLAGS=--no-print-directory $(CMAKE) --build $(BUILD)/win32 -j $(JOBS) --target lumevra

run: program
	@sh tools/run $(BUILD)

install: program
	@PREFIX="$(PREFIX)" DESTDIR="$(DESTDIR)" sh tools/install install $(BUILD)/win32/lumevra.exe

uninstall:
	@PREFIX="$(PREFIX)" DESTDIR="$(DESTDIR)" sh tools/install uninstall

dist: program
	@MAKEFLAGS=--no-print-directory $(CMAKE) --build $(BUILD)/win32 --target dist

screenshots: bootstrap
	@$(CMAKE) -S . -B $(BUILD)/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >/dev/null
	@MAKEFLAGS=--no-print-directory $(CMAKE) --build $(BUILD)/win32 -j $(JOBS) --target lumevra lumevra_probe
	@sh tools/screenshots $(BUILD)

clean:
	rm -rf $(BUILD)
