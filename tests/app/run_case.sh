#!/bin/sh
# run_case.sh STATUS PATTERN PROGRAM ARGS...: runs the program and passes when it
# exits with STATUS and its output (stdout and stderr) matches the extended
# regular expression PATTERN.
want=$1
pattern=$2
shift 2
out=$("$@" 2>&1)
got=$?
printf '%s\n' "$out" | tail -n 20
if [ "$got" != "$want" ]; then
  echo "run_case: exit status $got, expected $want"
  exit 1
fi
if ! printf '%s\n' "$out" | grep -Eq -- "$pattern"; then
  echo "run_case: output does not match: $pattern"
  exit 1
fi
