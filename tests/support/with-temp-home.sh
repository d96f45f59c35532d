#!/usr/bin/env bash
# Runs a test program with HOME (and the XDG folders under it) pointed at a fresh temporary
# folder that is removed afterwards, so that no test ever reads or writes the real home
# folder and parallel test processes never share one. The product resolves its folders when
# it loads, so the environment has to be right before the program starts. The shared folder of
# the factory content (the system's /opt) moves into the temporary folder too, so that no test
# reads or writes the system-wide one.
set -u
home="$(mktemp -d "${TMPDIR:-/tmp}/tsb-test-home.XXXXXX")"
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" TSB_COMMON_DATA_DIR="$home/common-data" "$@"
