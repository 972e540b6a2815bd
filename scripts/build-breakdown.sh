#!/usr/bin/env bash
# Where the build's time goes: builds a fresh clone of HEAD in a scratch folder as `make build` does, but
# without the compiler cache and with every compiler and linker call timed, then prints the CPU time per
# target and the slowest calls. `scripts/build-breakdown.sh [TARGET]` builds only TARGET (and what it
# needs). The packages must be installed (`make deps`); the whole build takes about 7 minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$(pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tombolix-build-breakdown.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Each call appends "<output file> <user + system seconds>" to $scratch/calls.
cat >"$scratch/timed-call" <<EOF
#!/usr/bin/env bash
output=unknown previous=
for argument in "\$@"; do [ "\$previous" = -o ] && output=\$argument; previous=\$argument; done
TIMEFORMAT='%U %S'
exec 4>&2
{ time "\$@" 2>&4; } 2>"$scratch/time.\$\$"
status=\$?
read -r user system <"$scratch/time.\$\$"
rm -f "$scratch/time.\$\$"
echo "\$output \$(awk -v u="\$user" -v s="\$system" 'BEGIN { print u + s }')" >>"$scratch/calls"
exit \$status
EOF
chmod +x "$scratch/timed-call"

git clone -q "$source" "$scratch/clone"
# The flags of `make configure`, read from the Makefile so the two cannot drift apart.
flags=$(make -s -C "$source" --no-print-directory -f - print-flags <<'EOF'
include Makefile
print-flags:
	@echo '$(RELEASE_FLAGS) $(REQUIRED_PARTS)'
EOF
)
eval "cmake -S '$scratch/clone' -B '$scratch/clone/build' $flags -DTOMBOLIX_BENCHMARKS=ON -DTOMBOLIX_CCACHE=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER='$scratch/timed-call' -DCMAKE_CXX_LINKER_LAUNCHER='$scratch/timed-call'" >/dev/null
TIMEFORMAT='%R %U %S'
{ time cmake --build "$scratch/clone/build" -j"${JOBS:-2}" ${1:+--target "$1"} >"$scratch/log" 2>&1; } 2>"$scratch/total" || {
  tail -n 40 "$scratch/log" >&2
  exit 1
}

read -r wall user system <"$scratch/total"
echo "HEAD $(git rev-parse --short HEAD), $(nproc) cores: ${wall%.*} s wall, $(awk -v u="$user" -v s="$system" \
  'BEGIN { printf "%.0f", u + s }') s CPU in all (the build's own steps, moc and cmake included)"
# The target is the folder CMake compiles it in (…/CMakeFiles/<target>.dir/…); a linker call names its output.
awk '{
  target = $1
  if (match(target, /CMakeFiles\/[^\/]+\.dir\//)) { target = substr(target, RSTART + 11, RLENGTH - 16); kind = "compile" }
  else { n = split(target, parts, "/"); target = parts[n]; kind = "link" }
  cpu[kind " " target] += $2; calls[kind " " target]++; all += $2
} END {
  printf "compiler and linker calls: %.0f s CPU\n", all
  fflush()
  for (k in cpu) printf "%8.1f s %4d calls  %s\n", cpu[k], calls[k], k | "sort -rn"
  close("sort -rn")
}' "$scratch/calls"
echo "slowest calls:"
sort -k2 -rn "$scratch/calls" | head -n 15 | awk '{ printf "%8.1f s  %s\n", $2, $1 }'
