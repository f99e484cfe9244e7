# Every target installs what is missing, configures and builds first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench build deps assets clean

run: build
	./$(BUILD)/corvana

test: build
	cd $(BUILD) && xvfb-run -a -s "-screen 0 1920x1080x24" \
		ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/corvana_bench --benchmark_counters_tabular=true

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

deps:
	scripts/install-deps

assets:
	scripts/make-assets

clean:
	rm -rf $(BUILD)
