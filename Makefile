# Front door. make build: both trees; make test: builds and every test;
# make run: builds the program and starts it; make install / uninstall
# (PREFIX, DESTDIR): the program with a launcher, menu entry and icon;
# make dist: the zip for Windows users; make screenshots: the pictures in
# docs/; make check-scripts: the long checks of the scripts themselves
# (tests/scripts). Each first runs tools/bootstrap. Every path is quoted: a
# clone may lie in a folder whose name holds spaces or '&'.
BUILD  := build
PREFIX ?= /usr/local
DESTDIR ?=
JOBS   ?= $(shell nproc)
# How many Wine sessions the Win32 tests run in at once: four, and one more
# than the cores on a machine of fewer than three (on two cores, four
# sessions only share the cores with more Wine processes, and the Win32
# tests take a quarter longer than in three).
WINE_SESSIONS ?= $(shell n=$(JOBS); if [ "$$n" -lt 3 ] 2>/dev/null; then echo $$((n + 1)); else echo 4; fi)
CMAKE  := cmake
CTEST  := ctest --output-on-failure
# The toolchain file counts only when the Win32 tree is first configured;
# on every later configure CMake would warn that it went unused.
WIN32_CONFIGURE := $(CMAKE) -S . -B "$(BUILD)/win32" --no-warn-unused-cli \
	-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DLUMEVRA_WINE_SESSIONS=$(WINE_SESSIONS)

# A tree's build runs as many jobs as it is given (-j JOBS), also where
# make test builds two trees at once: the jobserver of that make is not
# handed on to it, and its make is not told of one.
OWN_JOBS = MAKEFLAGS="$$(printf '%s' "$$MAKEFLAGS" | sed 's/ *--jobserver-[a-z]*=[^ ]*//g')"

.PHONY: all build run test test-steps test-start bootstrap native asan win32 fuzz-build fuzz program print-command install uninstall dist screenshots check-scripts clean

all: build

# What the bootstrap installs is what the targets asked for need: make run
# (and the other targets of the program alone) fewer packages than make
# build, and make test (and every other target) all of them.
RUN_GOALS := program run dist screenshots
BUILD_GOALS := all build native asan win32 print-command
GOALS := $(or $(MAKECMDGOALS),all)
BOOTSTRAP_FOR := $(if $(filter-out $(RUN_GOALS),$(GOALS)),$(if $(filter-out $(BUILD_GOALS),$(GOALS)),test,build),run)

bootstrap:
	@sh tools/bootstrap $(BOOTSTRAP_FOR)

native: bootstrap
	@$(CMAKE) -S . -B "$(BUILD)/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
	@$(OWN_JOBS) $(CMAKE) --build "$(BUILD)/native" -j $(JOBS) -- --no-print-directory

asan: bootstrap
	@$(CMAKE) -S . -B "$(BUILD)/asan" -DCMAKE_BUILD_TYPE=Debug -DLUMEVRA_SANITIZE=ON >/dev/null
	@$(OWN_JOBS) $(CMAKE) --build "$(BUILD)/asan" -j $(JOBS) -- --no-print-directory

win32: bootstrap
	@$(WIN32_CONFIGURE) >/dev/null
	@$(OWN_JOBS) $(CMAKE) --build "$(BUILD)/win32" -j $(JOBS) -- --no-print-directory
	@echo "built $(BUILD)/win32/lumevra.exe"

# The fuzz target needs clang: a tree of its own.
fuzz-build: bootstrap
	@$(CMAKE) -S tests/fuzz -B "$(BUILD)/fuzz" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@$(OWN_JOBS) $(CMAKE) --build "$(BUILD)/fuzz" -j $(JOBS) -- --no-print-directory

fuzz: fuzz-build
	@sh tests/fuzz/run "$(BUILD)/fuzz/settings_fuzzer" "$(BUILD)/fuzz/run" 1000000

# The trees and the benchmarks (bench/, not built by make test).
build: native win32
	@$(CMAKE) --build "$(BUILD)/native" -j $(JOBS) --target benchmarks -- --no-print-directory
	@$(CMAKE) --build "$(BUILD)/win32" -j $(JOBS) --target benchmarks -- --no-print-directory

# One test run of a build folder at a time (tools/test-run): a second one
# says which run it waits for, and starts, configures included, only once
# that one has ended.
test: bootstrap
	@sh tools/test-run "$(BUILD)" $(MAKE) --no-print-directory test-steps

# Before the builds (tools/test-run has ended what an earlier run of this
# build folder left running): the Wine prefixes (those of the tests'
# sessions, the one of 144 dots per inch, print mode's, where no session
# runs, and the 64-bit session's) are made in the background
# while the trees are built and the native tests run (a session's start
# waits for its prefix); that stops as soon as this make is gone. One
# prefix, wine-prefix, is made, and each session's is a clone of it that
# shares its files but the registry (tools/wine-env): six prefixes take
# the disk of about one. The 64-bit one is made from nothing, as its own.
WINE_SHARED_PREFIX := "$(BUILD)/win32/wine-prefix"
test-start: bootstrap
	@mkdir -p "$(BUILD)/win32"
	@tools/wine-session prepare --from $(WINE_SHARED_PREFIX) "$(BUILD)/win32/wine-session" 96 $$PPID >"$(BUILD)/win32/wine-prepare.log" 2>&1 </dev/null &
	@for n in $$(seq 2 $(WINE_SESSIONS)); do \
		tools/wine-session prepare --from $(WINE_SHARED_PREFIX) "$(BUILD)/win32/wine-session-$$n" 96 $$PPID >"$(BUILD)/win32/wine-prepare-$$n.log" 2>&1 </dev/null & \
	done
	@tools/wine-session prepare --from $(WINE_SHARED_PREFIX) "$(BUILD)/win32/wine-run-144/session" 144 $$PPID >"$(BUILD)/win32/wine-prepare-144.log" 2>&1 </dev/null &
	@tools/wine-session prepare --from $(WINE_SHARED_PREFIX) "$(BUILD)/win32/wine-print" 96 $$PPID >"$(BUILD)/win32/wine-prepare-print.log" 2>&1 </dev/null &
	@env wine_arch=win64 tools/wine-session prepare "$(BUILD)/win32/wine-session-x64" 96 $$PPID >"$(BUILD)/win32/wine-prepare-x64.log" 2>&1 </dev/null &

# The fuzz target's short run takes one core for about half a minute: it
# runs beside the Win32 tests, at the lowest priority, on what they leave
# idle while they wait on windows, and its report follows theirs; after a
# failed Win32 run the last lines name the entries that failed. The
# committed costs' note of a green run goes to the tree's suite-costs.log.
# The four trees are built two at a time, each with its JOBS: one tree's
# configure and links, which keep a core or two idle, overlap another's
# compiles; each tree's output comes whole once that tree is built.
test-steps: test-start
	@$(MAKE) --no-print-directory -j2 --output-sync=target native asan win32 fuzz-build
	@echo "== native unit tests"
	@cd "$(BUILD)/native" && $(CTEST) -j $(JOBS)
	@echo "== native unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
	@cd "$(BUILD)/asan" && ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 $(CTEST) -j $(JOBS)
	@echo "== Win32 tests under Wine"
	@(cd "$(BUILD)/fuzz" && exec nice -n 19 $(CTEST) >short-run.out 2>&1) & fuzz=$$!; \
	(cd "$(BUILD)/win32" && JOBS=$(JOBS) $(CTEST) -j $$(($(WINE_SESSIONS) + 1))); \
	wine=$$?; \
	[ $$wine -ne 0 ] || sh tools/suite-costs "$(BUILD)/win32" >"$(BUILD)/win32/suite-costs.log"; \
	echo "== fuzz target of settings and generation, short fixed-seed run (beside the Win32 tests)"; \
	wait $$fuzz; fuzzed=$$?; cat "$(BUILD)/fuzz/short-run.out"; \
	[ $$wine -eq 0 ] || { echo "== the Win32 entries that failed (their output is above):"; \
		sed 's/^[0-9]*:/    /' "$(BUILD)/win32/Testing/Temporary/LastTestsFailed.log" 2>/dev/null; }; \
	[ $$wine -eq 0 ] && exit $$fuzzed; exit $$wine

# The executable alone, with CMake's progress lines and nothing more.
program: bootstrap
	@$(WIN32_CONFIGURE) >/dev/null
	@MAKEFLAGS=--no-print-directory $(CMAKE) --build "$(BUILD)/win32" -j $(JOBS) --target lumevra

run: program
	@sh tools/run "$(BUILD)"

# The native print command, for make install.
print-command: bootstrap
	@$(CMAKE) -S . -B "$(BUILD)/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
	@MAKEFLAGS=--no-print-directory $(CMAKE) --build "$(BUILD)/native" -j $(JOBS) --target lumevra-print

install: program print-command
	@PREFIX="$(PREFIX)" DESTDIR="$(DESTDIR)" sh tools/install install "$(BUILD)/win32/lumevra.exe" "$(BUILD)/native/lumevra-print"

uninstall:
	@PREFIX="$(PREFIX)" DESTDIR="$(DESTDIR)" sh tools/install uninstall

dist: program
	@MAKEFLAGS=--no-print-directory $(CMAKE) --build "$(BUILD)/win32" --target dist

screenshots: bootstrap
	@$(WIN32_CONFIGURE) >/dev/null
	@MAKEFLAGS=--no-print-directory $(CMAKE) --build "$(BUILD)/win32" -j $(JOBS) --target lumevra lumevra_probe
	@sh tools/screenshots "$(BUILD)"

# Whole clones in odd folders, Ctrl+C at several moments, CI without make:
# too long for make test (tests/scripts/check-scripts says what it does).
check-scripts: bootstrap
	@sh tests/scripts/check-scripts

# A test run that was interrupted may leave its folder without write
# access behind (tests/wine/prepare-unwritable-folder); it is made
# writable first, so that the tree can be removed.
clean:
	@[ ! -d "$(BUILD)/win32/unwritable-folder" ] || chmod u+w "$(BUILD)/win32/unwritable-folder"
	rm -rf "$(BUILD)"
