#!/usr/bin/env bash
# Runs a command beside a private CUPS server: its own configuration, spool and socket
# in a temporary folder, one queue "grocella" whose device is a file, made the default.
# The server keeps every job's document in its spool folder. The command sees
# CUPS_SERVER (the socket) and GROCELLA_CUPS_SPOOL (that folder: d00001-001 is the
# first job's document as the queue received it). Usage: private_cups.sh COMMAND [ARGS...]
set -euo pipefail
root=$(mktemp -d "${TMPDIR:-/tmp}/grocella-cups.XXXXXX")
chmod 755 "$root"
mkdir -p "$root"/{conf,spool/tmp,cache,state,log,out}
chmod 1777 "$root/out" "$root/spool/tmp"
socket=$root/cups.sock
user=$(id -un)
group=$(id -gn)
cat > "$root/conf/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
PreserveJobFiles Yes
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat > "$root/conf/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $root/conf
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
SystemGroup $group
CONF
if [ "$(id -u)" -ne 0 ]; then
  printf 'User %s\nGroup %s\n' "$user" "$group" >> "$root/conf/cups-files.conf"
fi
/usr/sbin/cupsd -f -c "$root/conf/cupsd.conf" -s "$root/conf/cups-files.conf" &
cupsd_pid=$!
cleanup() {
  kill "$cupsd_pid" 2>/dev/null || true
  wait "$cupsd_pid" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
export CUPS_SERVER=$socket
for _ in $(seq 100); do
  [ -S "$socket" ] && lpstat -r >/dev/null 2>&1 && break
  sleep 0.1
done
export GROCELLA_CUPS_SPOOL=$root/spool
lpadmin -p grocella -E -v "file://$root/out/queue.prn" 2>/dev/null
lpadmin -d grocella
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then cat "$root/log/error_log" 2>/dev/null || true; fi
exit "$status"
