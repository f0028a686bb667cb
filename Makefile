# make run: install what is missing, build, start the program.
# make test: install what is missing, build, run every test headless.
# make windows: valtrena.exe for 64-bit Windows, in a zip and an MSI in dist/.

BUILD ?= build
PREFIX ?= /usr/local
CMAKE_FLAGS ?=
# CI sets WERROR=ON.
WERROR ?= OFF

# qt6-base-private-dev: a widget test switches Qt's accessibility on, as a
# screen reader does. qt6-translations-l10n: Qt's Spanish catalogue, built
# into the program.
BUILD_PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-translations-l10n \
	fonts-dejavu-core
# The real program under a private X server, read through AT-SPI, and the
# validators for the installed desktop files.
FUZZ_PACKAGES := $(BUILD_PACKAGES) clang libclang-rt-dev
BENCH_PACKAGES := $(BUILD_PACKAGES) xvfb libx11-dev libxdamage-dev libxtst-dev libbenchmark-dev python3 tk
FUZZ_SECONDS ?= 30
TEST_PACKAGES := $(BUILD_PACKAGES) xvfb xauth openbox xdotool wmctrl x11-utils x11-apps dbus dbus-x11 \
	at-spi2-core python3-pyatspi gir1.2-atspi-2.0 desktop-file-utils appstream \
	orca speech-dispatcher procps
# The desktops' own window managers, for the placement run under each:
# GNOME's (headless, with its Xwayland), KDE Plasma's on X11 and on Wayland
# with its default frames, Xfce's, and MATE's with the settings it reads at
# start; GNOME's settings store, through which the magnifier run switches its
# magnifier on. With qt6-wayland, as Debian 13's Qt brings it, the program could
# run as a native Wayland client in the Wayland sessions. qt6-gtk-platformtheme:
# GNOME's Qt theme, which Qt's GUI library recommends, so students get it.
DESKTOP_PACKAGES := gnome-shell xwayland kwin-x11 kwin-wayland kwin-style-breeze xfwm4 \
	marco mate-settings-daemon-common qt6-wayland dconf-service dconf-gsettings-backend \
	libglib2.0-bin qt6-gtk-platformtheme
# What the placement run needs besides the window managers.
PLACEMENT_PACKAGES := $(BUILD_PACKAGES) xvfb xauth xdotool wmctrl x11-utils x11-apps dbus dbus-x11 procps
# The window managers of the placement run; empty for Debian 12's.
DESKTOPS ?=
# Debian 13's desktops as students get them: GNOME and KDE Plasma as
# Wayland sessions with qt6-wayland, and Xfce on X11; with the Qt themes
# each desktop brings: GNOME's, and KDE Plasma's with its Breeze style.
TRIXIE_DESKTOPS := gnome-shell kwin_wayland xfwm4
TRIXIE_DESKTOP_PACKAGES := gnome-shell xwayland kwin-wayland kwin-style-breeze qt6-wayland xfwm4 \
	qt6-gtk-platformtheme plasma-integration breeze
# The Orca run with Orca as in a GNOME Wayland session: GNOME's shell with
# its Xwayland and its settings store, through which the run reads mutter's
# focus window.
ORCA_WAYLAND_PACKAGES := orca speech-dispatcher xdotool x11-utils dbus procps gnome-shell xwayland \
	dconf-service dconf-gsettings-backend libglib2.0-bin qt6-gtk-platformtheme

# Cross-building for Windows: MinGW-w64, Debian's Qt source and host tools,
# the icon tools and the MSI maker. The Wine run needs the rest.
WINDOWS_PACKAGES := cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools \
	qt6-translations-l10n dpkg-dev python3 librsvg2-bin icoutils wixl
WINE_TEST_PACKAGES := wine wine64 fonts-wine locales xvfb xauth openbox xdotool x11-utils xclip icoutils msitools binutils
WINDOWS_BUILD ?= build-windows
VERSION := $(shell sed -n 's/^project.Valtrena VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

.PHONY: all deps deps-test deps-desktops build run test test-desktops test-orca-wayland test-trixie-desktops test-sanitize fuzz bench install package windows test-windows format format-check clean

all: build

deps:
	tools/install-deps $(BUILD_PACKAGES)

deps-test:
	tools/install-deps $(TEST_PACKAGES)

deps-desktops:
	tools/install-deps $(DESKTOP_PACKAGES)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DVALTRENA_WERROR=$(WERROR) $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	./$(BUILD)/valtrena

test: deps-test $(BUILD)/build.ninja
	cmake --build $(BUILD)
	ctest --test-dir $(BUILD) --output-on-failure

# The placement run alone, under DESKTOPS.
test-desktops:
	tools/install-deps $(PLACEMENT_PACKAGES) $(DESKTOP_PACKAGES)
	$(MAKE) $(BUILD)/build.ninja
	cmake --build $(BUILD) --target valtrena
	tests/e2e/desktops.sh $(BUILD)/valtrena $(DESKTOPS)

# The Orca run under gnome-shell with Orca a Wayland client, as in a GNOME
# Wayland session, and the program on Xwayland.
test-orca-wayland:
	tools/install-deps $(BUILD_PACKAGES) $(ORCA_WAYLAND_PACKAGES)
	$(MAKE) $(BUILD)/build.ninja
	cmake --build $(BUILD) --target valtrena
	tests/e2e/orca.sh $(BUILD)/valtrena gnome-shell wayland

# The placement run under Debian 13's desktops, and the Orca run in its GNOME
# Wayland session, in one fresh Debian 13 root (needs root and
# ../shared/fresh-root; runs the committed HEAD). The root is thrown away
# afterwards, so dpkg need not sync each file it unpacks, nor unpack manuals
# that nobody reads there.
test-trixie-desktops:
	bash ../shared/fresh-root trixie "printf '%s\n' force-unsafe-io 'path-exclude=/usr/share/man/*' \
		'path-exclude=/usr/share/doc/*' >/etc/dpkg/dpkg.cfg.d/throwaway-root && \
		VALTRENA_ALL_DESKTOPS=1 make test-desktops \
		DESKTOPS='$(TRIXIE_DESKTOPS)' DESKTOP_PACKAGES='$(TRIXIE_DESKTOP_PACKAGES)' WERROR=$(WERROR) && \
		make test-orca-wayland WERROR=$(WERROR)"

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps-test
	cmake -S . -B $(BUILD)-sanitize -G Ninja -DVALTRENA_SANITIZE=ON -DVALTRENA_WERROR=$(WERROR)
	cmake --build $(BUILD)-sanitize
	ctest --test-dir $(BUILD)-sanitize --output-on-failure

# Each libFuzzer target for FUZZ_SECONDS.
fuzz:
	tools/install-deps $(FUZZ_PACKAGES)
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DVALTRENA_FUZZ=ON \
		-DBUILD_TESTING=OFF -DVALTRENA_WERROR=$(WERROR)
	cmake --build $(BUILD)-fuzz --target fuzz_text_to_integer fuzz_text_to_real fuzz_real_round_trip
	tests/fuzz/run.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

bench:
	tools/install-deps $(BENCH_PACKAGES)
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVALTRENA_BENCH=ON \
		-DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench
	bench/run.sh $(BUILD)-bench

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, built the Debian way for the release at hand; its
# build dependencies come from debian/control. Leaves it in dist/.
package:
	tools/install-deps dpkg-dev lintian
	dpkg-checkbuilddeps 2>/dev/null || tools/install-deps --build-deps
	dpkg-buildpackage -us -uc -b
	mkdir -p dist
	mv ../valtrena_1.00-1_* ../valtrena-dbgsym_1.00-1_* dist/ 2>/dev/null || true
	ls dist

# The first time, this builds Qt for Windows (about half an hour on two
# cores) into a cache outside the tree; later runs reuse it.
windows:
	tools/install-deps $(WINDOWS_PACKAGES)
	tools/package-windows $(WINDOWS_BUILD) -DVALTRENA_WERROR=$(WERROR)

# The Windows build under Wine, the version record and the MSI.
test-windows: windows
	tools/install-deps $(WINE_TEST_PACKAGES)
	tests/windows/exe_file.sh $(WINDOWS_BUILD)/valtrena.exe
	tests/windows/wine_blackbox.sh $(WINDOWS_BUILD)/valtrena.exe
	tests/windows/msi_install.sh dist/valtrena-$(VERSION)-win64.msi

format:
	tools/install-deps clang-format
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check:
	tools/install-deps clang-format
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)
