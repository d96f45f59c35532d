#!/usr/bin/env bash
# Runs a command with HOME (and the XDG folders under it) pointed at a fresh temporary folder
# that is removed afterwards, so that it never reads or writes the real home folder. The product
# resolves its folders when it loads, so the environment has to be right before the program
# starts. The shared folder of the factory content (the system's /opt) moves into the temporary
# folder too. The build runs its own tools that make the product's files through it (the test
# programs move their folders themselves, PrivateHome.cpp).
set -u
home="$(mktemp -d "${TMPDIR:-/tmp}/tsb-test-home.XXXXXX")"
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" TSB_COMMON_DATA_DIR="$home/common-data" "$@"
