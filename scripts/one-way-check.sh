#!/usr/bin/env bash
# Checks that the game's code keeps the README's "One way to do each common thing" where a text
# search can tell: every error and warning line goes through the checks of engine/core/Check.hpp
# with the file's tag, the tag list there names exactly the tags in use, only app/ makes and
# installs the stand-in services, and no object is switched off to set fields before Awake.
# Prints each offending line and exits 1; CI runs it (and CTest).
set -uo pipefail
cd "$(dirname "$0")/.."
src=(app engine framework game sdk)
failed=0
fail() {
    echo "one-way check: $1" >&2
    [ -n "${2:-}" ] && printf '%s\n' "$2" | sed 's/^/    /' >&2
    failed=1
}

# Error and warning lines carry their subsystem's tag and their place: FG_LOG_ERROR/WARNING,
# FG_FAIL_IF, FG_WARN_IF. Only the log itself calls its writers.
raw=$(grep -rnE 'Log::(Error|Warning)f?\(' "${src[@]}" --include='*.cpp' --include='*.hpp' |
      grep -vE '^engine/core/Log\.(cpp|hpp):')
[ -n "$raw" ] && fail "error or warning lines written without a tag (use FG_LOG_ERROR/WARNING or FG_FAIL_IF with the file's kLogTag):" "$raw"

# The tag list of Check.hpp ("// Tags in use: a, b, c." over one or more comment lines) names
# every tag and no other.
listed=$(awk '/^\/\/ Tags in use:/ { on = 1; sub(/^\/\/ Tags in use:/, "") }
              on { sub(/^\/\//, ""); printf "%s", $0; if (/\.$/) exit }' engine/core/Check.hpp |
         tr -d ' .' | tr ',' '\n' | grep -v '^$' | sort -u)
[ -z "$listed" ] && fail "engine/core/Check.hpp has no \"// Tags in use: ...\" line"
used=$(grep -rhoE 'kLogTag\{"[a-z]+"\}' "${src[@]}" tests --include='*.cpp' --include='*.hpp' |
       sed -E 's/.*"([a-z]+)".*/\1/' | sort -u)
missing=$(comm -13 <(printf '%s\n' "$listed") <(printf '%s\n' "$used"))
stale=$(comm -23 <(printf '%s\n' "$listed") <(printf '%s\n' "$used"))
[ -n "$missing" ] && fail "tags in use that Check.hpp's tag list does not name:" "$missing"
[ -n "$stale" ] && fail "tags in Check.hpp's list that no file uses:" "$stale"

# A service (ads, analytics, remote settings) is chosen once, by app/: nothing else makes a
# stand-in or installs one.
standins=$(grep -rnE '(make_unique|make_shared)<([A-Za-z_]+::)*Simulated|new ([A-Za-z_]+::)*Simulated|[A-Za-z]+::Install\(' \
               engine framework game sdk --include='*.cpp' --include='*.hpp' |
           grep -vE '^[^:]+:[0-9]+:\s*void [A-Za-z]+::Install\(')
[ -n "$standins" ] && fail "a service made or installed outside app/:" "$standins"

# Fields that Awake reads are set through AddConfiguredComponent, never by switching the object
# off around AddComponent ("X->SetActive(false);" then "X->AddComponent<" within three lines).
offon=$(find "${src[@]}" \( -name '*.cpp' -o -name '*.hpp' \) -print0 | xargs -0 awk '
    FNR == 1 { off = "" }
    /[A-Za-z_]+->SetActive\(false\);/ {
        match($0, /[A-Za-z_]+->SetActive\(false\)/); off = substr($0, RSTART, RLENGTH)
        sub(/->SetActive\(false\)/, "", off); offLine = FNR; next
    }
    off != "" && FNR - offLine <= 3 && index($0, off "->AddComponent<") { print FILENAME ":" FNR ":" $0 }')
[ -n "$offon" ] && fail "an object switched off to set fields before Awake (use AddConfiguredComponent):" "$offon"

[ "$failed" = 0 ] && echo "one-way check: every file keeps the one way"
exit "$failed"
