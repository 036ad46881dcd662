#!/usr/bin/env bash
# Fails unless README.md's "Layout" section names, by its path in backquotes,
# every folder that holds a tracked file and every script in scripts/, .ci/
# and bench/run, and unless every folder or script it so names is there.
# Exits 77 (skipped) outside a git checkout, where no list of tracked files
# exists.
# Usage: check-readme-layout.sh REPOSITORY
set -euo pipefail
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: skipped"; exit 77; }

layout=$(awk '/^## / { in_layout = ($0 == "## Layout") } in_layout' README.md)
[ -n "$layout" ] || { echo "FAIL: README.md has no section \"## Layout\"" >&2; exit 1; }
# What it names in backquotes, one a line.
named=$(grep -o '`[^`]*`' <<<"$layout" | tr -d '`' | sort -u)

# Every folder with a tracked file below it, as "path/", and every script.
folders=$(git ls-files | awk -F/ '{ path = ""; for (i = 1; i < NF; i++) { path = path $i "/"; print path } }' | sort -u)
scripts=$(git ls-files scripts .ci bench/run)

status=0
while read -r path; do
    grep -qxF -- "$path" <<<"$named" || { echo "FAIL: README's layout does not name $path" >&2; status=1; }
done <<<"$folders"$'\n'"$scripts"
# A folder or script it names that is not there.
while read -r path; do
    case $path in
    */) grep -qxF -- "$path" <<<"$folders" ;;
    scripts/* | .ci/* | bench/run) grep -qxF -- "$path" <<<"$scripts" ;;
    esac || { echo "FAIL: README's layout names $path, which is not in the tree" >&2; status=1; }
done <<<"$named"
exit "$status"
