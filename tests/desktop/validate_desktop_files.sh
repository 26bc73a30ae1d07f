#!/usr/bin/env bash
# Checks the files a desktop reads about the program: the desktop entry
# (desktop-file-validate) and the AppStream metainfo (appstreamcli, offline).
# The metainfo may carry one warning only: the id "tovari" is not a reverse
# domain name, since the project has no domain of its own.
#   validate_desktop_files.sh DATA_FOLDER
set -uo pipefail
data="${1:?usage: validate_desktop_files.sh DATA_FOLDER}"
status=0

if ! out="$(desktop-file-validate "$data/tovari.desktop" 2>&1)" || [ -n "$out" ]; then
  echo "desktop-file-validate tovari.desktop:"; echo "$out"; status=1
fi

out="$(appstreamcli validate --no-net --no-color "$data/tovari.metainfo.xml" 2>&1)"
rc=$?
issues="$(grep -E '^[EWI]: ' <<<"$out" || true)"
unexpected="$(grep -v ': cid-desktopapp-is-not-rdns ' <<<"$issues" || true)"
# 0: clean; 3: warnings only (then the one allowed above); anything else
# means the validator did not run.
if [ -n "$unexpected" ] || { [ "$rc" -ne 0 ] && [ "$rc" -ne 3 ]; }; then
  echo "appstreamcli validate tovari.metainfo.xml:"; echo "$out"; status=1
fi
# The metainfo and the desktop entry name the same program.
if ! grep -q '<launchable type="desktop-id">tovari.desktop</launchable>' "$data/tovari.metainfo.xml"; then
  echo "the metainfo does not launch tovari.desktop"; status=1
fi
exit "$status"
