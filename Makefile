# make run: install what is missing, build, start the program.
# make test: install what is missing, build, run every test headless.

BUILD ?= build
PREFIX ?= /usr/local
CMAKE_FLAGS ?=
# CI sets WERROR=ON.
WERROR ?= OFF

BUILD_PACKAGES := cmake ninja-build g++ qt6-base-dev fonts-dejavu-core
# The real program under a private X server, read through AT-SPI, and the
# validators for the installed desktop files.
TEST_PACKAGES := $(BUILD_PACKAGES) xvfb xauth openbox xdotool x11-utils dbus dbus-x11 \
	at-spi2-core python3-pyatspi gir1.2-atspi-2.0 desktop-file-utils appstream

.PHONY: all deps deps-test build run test install format clean

all: build

deps:
	tools/install-deps $(BUILD_PACKAGES)

deps-test:
	tools/install-deps $(TEST_PACKAGES)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DVALTRENA_WERROR=$(WERROR) $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	./$(BUILD)/valtrena

test: deps-test $(BUILD)/build.ninja
	cmake --build $(BUILD)
	ctest --test-dir $(BUILD) --output-on-failure

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)
