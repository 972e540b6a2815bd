#!/usr/bin/env bash
# Prints the build's figures as the README gives them, measured on a fresh clone of HEAD in a scratch folder
# with an empty compiler cache of its own (the user's cache and build folders are not touched):
#   make test            wall time; CPU time (user + system of every process) of the build and of the tests
#   one core file        `make build` again after a change to one core .cpp
# With --ci, also `.ci/run` in a second fresh clone with an empty cache, and in a third one with the cache
# the second left (a CI machine that has built the project before). The packages must be installed
# (`make deps`). Takes about 15 minutes on the 2-core machine, with --ci about an hour more.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$(pwd)
with_ci=false
[ "${1:-}" = --ci ] && with_ci=true

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tombolix-build-figures.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export CCACHE_DIR="$scratch/ccache"

fresh_clone() { git clone -q "$source" "$scratch/$1"; }
# Runs "$@" in folder $1 and sets wall and cpu (user + system of every process it started) in seconds; the
# command's output goes to $scratch/log.
timed() {
  local folder=$1 TIMEFORMAT='%R %U %S'
  shift
  { time (cd "$folder" && "$@" >>"$scratch/log" 2>&1); } 2>"$scratch/time" || {
    echo "failed: $* (the end of its output:)" >&2
    tail -n 40 "$scratch/log" >&2
    exit 1
  }
  read -r wall cpu < <(awk '{ printf "%.0f %.0f\n", $1, $2 + $3 }' "$scratch/time")
}
minutes() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

echo "HEAD $(git rev-parse --short HEAD), $(nproc) cores, $(g++ --version | head -n1)"
fresh_clone test
timed "$scratch/test" make build
build_wall=$wall build_cpu=$cpu
timed "$scratch/test" make test
echo "make test, empty cache:   $(minutes $((build_wall + wall))) wall" \
  "(build $(minutes "$build_wall") wall, $(minutes "$build_cpu") CPU; tests $(minutes "$wall") wall)"

# A change the cache has not seen: a comment at the end of a core file that every program links.
echo "// changed by build-figures" >>"$scratch/test/src/core/draws/draw_file.cpp"
timed "$scratch/test" make build
echo "one core .cpp changed:    $(minutes "$wall") wall, $(minutes "$cpu") CPU (make build)"

if $with_ci; then
  export CCACHE_DIR="$scratch/ccache-ci"
  fresh_clone ci-cold
  timed "$scratch/ci-cold" .ci/run
  echo ".ci/run, empty cache:     $(minutes "$wall")"
  fresh_clone ci-warm
  timed "$scratch/ci-warm" .ci/run
  echo ".ci/run, warm cache:      $(minutes "$wall")"
fi
