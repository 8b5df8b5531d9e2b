#!/bin/sh
# Installs the built game with DESTDIR into a scratch root and checks that every
# file lands under DESTDIR, in the places a packager expects, that the installed
# executable runs, and that the manual page renders without a warning.
#   tests/install/install_test.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="/kv-install-test-$$"          # a prefix that must stay untouched

fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR="$scratch/root" cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }
[ ! -e "$prefix" ] || fail "$prefix was written outside DESTDIR"

# Every installed path, as the manifest records it, lies under the prefix, and
# is found under DESTDIR.
while IFS= read -r path; do
  case "$path" in
    "$prefix"/*) [ -f "$scratch/root$path" ] || fail "not under DESTDIR: $path" ;;
    *) fail "installed outside the prefix: $path" ;;
  esac
done <"$build/install_manifest.txt"

expected="games/korvanthellis
share/doc/korvanthellis/LICENSE
share/doc/korvanthellis/README.md
share/doc/korvanthellis/changelog.gz
share/doc/korvanthellis/copyright
share/man/man6/korvanthellis.6.gz"
found=$(cd "$scratch/root$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$expected" ] || fail "installed files differ:
$found"

installed="$scratch/root$prefix/games/korvanthellis"
"$installed" --version | grep -q '^korvanthellis ' || fail "the installed game does not print its version"

# The manual page renders without a warning (groff's own check, every warning on).
warnings=$(gzip -dc "$scratch/root$prefix/share/man/man6/korvanthellis.6.gz" | groff -ww -z -man 2>&1) || true
[ -z "$warnings" ] || fail "the manual page has warnings:
$warnings"
gzip -dc "$scratch/root$prefix/share/man/man6/korvanthellis.6.gz" | grep -q "$("$installed" --version | cut -d' ' -f2)" ||
  fail "the manual page does not name the version the game prints"
echo "install test: passed"
