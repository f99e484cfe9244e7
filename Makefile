# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every target installs what is missing for it (and only that), configures
# and builds first.
# make run ARGS="--camera 1" hands options to the program.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# What scripts/install-deps installs; a target's own value reaches the
# targets it depends on.
TASKS ?= build
# ccache, where it is installed, makes every rebuild and each build folder
# after the first much quicker; the test and packaging targets install it.
CCACHE = $$(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: run demo test sanitize bench fuzz build program configure install uninstall package deb deb-check deps assets screenshots clean

run: program
	./$(BUILD)/corvana $(ARGS)

# Corvana at work without a camera, on a recording drawn by demo/demo_scene.cpp,
# with a configuration folder of its own under $(BUILD)/demo.
demo: configure
	cmake --build $(BUILD) -j $(JOBS) --target corvana corvana-demo-recording
	demo/run $(BUILD)

test: TASKS = test
test: build
	cd $(BUILD) && xvfb-run -a -s "-screen 0 1920x1080x24" \
		ctest --output-on-failure -j $(JOBS)

# The unit tests under AddressSanitizer and UndefinedBehaviorSanitizer, in a
# build folder of their own; known leaks of libdbus and libusb are suppressed
# by name (tests/sanitizer/lsan.supp). OpenCV's gphoto2 camera backend is left
# out: it loads and unloads libgphoto2's port drivers while probing a file
# name, and what they leak can then be named by no library.
sanitize: TASKS = sanitize
sanitize: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANA_SANITIZE=ON $(CCACHE)
	cmake --build build-sanitize -j $(JOBS) --target unit_tests
	cd build-sanitize && \
		OPENCV_VIDEOIO_PRIORITY_GPHOTO2=0 \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		./unit_tests

bench: TASKS = bench
bench: build
	./$(BUILD)/corvana_bench --benchmark_counters_tabular=true

# FUZZ_SECONDS=600 make fuzz runs each target for ten minutes instead of one.
fuzz: TASKS = fuzz
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCORVANA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CCACHE)
	cmake --build build-fuzz -j $(JOBS)
	scripts/run-fuzz build-fuzz

# Everything: the program, the tests and the benchmarks.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program and what its installation needs, nothing else.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target corvana corvana_docs

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CCACHE)

install: program
	cmake --install $(BUILD) --prefix $(PREFIX)

# Removes what the last install from $(BUILD) put in place, as listed in
# install_manifest.txt, and then the program's own folders if they are empty.
# It builds nothing, so it runs as root after a `sudo cmake --install`.
MANIFEST = $(BUILD)/install_manifest.txt
uninstall:
	@test -f $(MANIFEST) || { echo "No $(MANIFEST): nothing was installed from $(BUILD)." >&2; exit 1; }
	xargs -r -d '\n' rm -fv -- < $(MANIFEST)
	sed -n 's|^\(.*/share/\(doc/\)\{0,1\}corvana\)/.*|\1|p' $(MANIFEST) | sort -u | \
		xargs -r -d '\n' -I{} find {} -depth -type d -empty -delete
	rm -f $(MANIFEST)

# The Debian package, written to $(BUILD)/corvana_<version>_<arch>.deb.
package: TASKS = package
package: program
	cd $(BUILD) && cpack -G DEB

# The package as a distribution builds it (debian/, dpkg-buildpackage), from a
# copy of the tree, written to $(BUILD)/debian-package/.
deb: TASKS = deb
deb: deps
	packaging/build-deb $(BUILD)/debian-package

# Both packages built and compared, lintian on the distribution's one, and
# (as root) that package installed, started from its menu entry and purged.
# It compiles the program a second time, so it runs from .ci/run, not ctest.
deb-check: TASKS = deb-check
deb-check: program
	tests/packaging/compare-packages $(BUILD)

# Said before anything is installed, so that a long first run is expected.
deps:
	@[ -e $(BUILD)/corvana ] || echo "The first build compiles the whole program (about 80 files): about 20 minutes on a busy 2-core machine, less with more cores. Later builds redo only what changed."
	scripts/install-deps $(TASKS)

assets:
	scripts/make-assets

screenshots: TASKS = screenshots
screenshots: program
	scripts/screenshots $(BUILD)

clean:
	rm -rf $(BUILD) build-fuzz build-sanitize
