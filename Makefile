# Every target installs what is missing, configures and builds first.
# make run ARGS="--camera 1" hands options to the program.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run test bench build program configure install package deps assets screenshots clean

run: program
	./$(BUILD)/corvana $(ARGS)

test: build
	cd $(BUILD) && xvfb-run -a -s "-screen 0 1920x1080x24" \
		ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/corvana_bench --benchmark_counters_tabular=true

# Everything: the program, the tests and the benchmarks.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program and what its installation needs, nothing else.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target corvana corvana_docs

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

install: program
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, written to $(BUILD)/corvana_<version>_<arch>.deb.
package: program
	cd $(BUILD) && cpack -G DEB

deps:
	scripts/install-deps

assets:
	scripts/make-assets

screenshots: program
	scripts/screenshots $(BUILD)

clean:
	rm -rf $(BUILD)
