BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test screenshot clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/tarvel $(ARGS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ctest --output-on-failure -j $(JOBS)

# Draws the README's example page in the program under Xvfb: doc/first-page.png.
screenshot: build
	bash scripts/install-deps.sh --screenshot
	bash scripts/screenshot.sh doc/first-page.png $(BUILD)

clean:
	rm -rf $(BUILD)
