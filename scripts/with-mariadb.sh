#!/usr/bin/env bash
# Runs a command with a private MariaDB server for the SQL tests:
#   scripts/with-mariadb.sh COMMAND [ARGS...]
# The server lives in a fresh temporary folder, listens only on a unix socket
# there (no network), holds the databases vornbd, vornbdi and vornbdp with the
# tables the tests use, and a test account with a password made for this run.
# The command sees the connection settings in ZUN_DB_SOCKET, ZUN_DB_USER and
# ZUN_DB_PASSWORD, and ZUN_DB_TEST_SERVER=1, which is what lets the SQL tests
# run (without it they skip).  The server is stopped and the folder removed
# when the command ends, also when it fails.  Exits with the command's status.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi

PATH="$PATH:/usr/sbin:/usr/local/sbin"
for tool in mariadb-install-db mariadbd mariadb-admin; do
  command -v "$tool" >/dev/null || { echo "with-mariadb: $tool not found (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

tmp="$(mktemp -d /tmp/zun-mariadb.XXXXXX)"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill -TERM "$server_pid" 2>/dev/null || true
    for _ in $(seq 1 300); do
      kill -0 "$server_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(--user=root)  # mariadbd refuses to run as root otherwise

user="zuntest"
password="$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')"
socket="$tmp/mariadb.sock"

if ! mariadb-install-db --no-defaults --datadir="$tmp/data" "${as_user[@]}" --skip-test-db \
       --auth-root-authentication-method=socket >"$tmp/install.log" 2>&1; then
  echo "with-mariadb: mariadb-install-db failed:" >&2
  cat "$tmp/install.log" >&2
  exit 1
fi

# Run once at start-up with full rights, before the server takes connections:
# one statement per line.  Text columns are 8-bit (latin1 is code page 1252 in
# MariaDB) with a binary collation, so words compare exactly as written.
word="VARCHAR(100) CHARACTER SET latin1 COLLATE latin1_bin"
{
  echo "CREATE USER '$user'@'localhost' IDENTIFIED BY '$password';"
  for db in vornbd vornbdi vornbdp; do
    echo "CREATE DATABASE $db CHARACTER SET latin1 COLLATE latin1_bin;"
    echo "GRANT ALL PRIVILEGES ON $db.* TO '$user'@'localhost';"
  done
  for db in vornbd vornbdi; do
    echo "CREATE TABLE $db.oriflex (IdOri INT NOT NULL, Flexio INT NOT NULL, VeuOri $word NOT NULL, PRIMARY KEY (IdOri, Flexio), KEY (VeuOri)) ENGINE=InnoDB;"
    echo "CREATE TABLE $db.metabas (IdMeta INT NOT NULL PRIMARY KEY, IdOri INT NOT NULL, Part INT NOT NULL DEFAULT 0, TipoVb INT NOT NULL DEFAULT 0, ModelVb INT NULL, Registre $word NULL, KEY (IdOri)) ENGINE=InnoDB;"
    echo "CREATE TABLE $db.metaflex (IdMeta INT NOT NULL, Flexio INT NOT NULL, Veu $word NOT NULL, PRIMARY KEY (IdMeta, Flexio), KEY (Veu)) ENGINE=InnoDB;"
  done
  echo "CREATE TABLE vornbdp.personal (VeuPersonal $word NOT NULL PRIMARY KEY) ENGINE=InnoDB;"
  echo "CREATE TABLE vornbdp.temporal (VeuTemporal $word NOT NULL PRIMARY KEY) ENGINE=InnoDB;"
  for t in personaltrad personaltradi temporaltrad temporaltradi; do
    echo "CREATE TABLE vornbdp.$t (VeuOri $word NOT NULL PRIMARY KEY, VeuMeta $word NOT NULL) ENGINE=InnoDB;"
  done
} >"$tmp/init.sql"

mariadbd --no-defaults --datadir="$tmp/data" "${as_user[@]}" --socket="$socket" --skip-networking \
  --pid-file="$tmp/mariadb.pid" --log-error="$tmp/error.log" --init-file="$tmp/init.sql" \
  --innodb-buffer-pool-size=32M --innodb-log-file-size=16M --skip-log-bin --open-files-limit=1024 --max-connections=50 --table-open-cache=200 \
  --character-set-server=latin1 --collation-server=latin1_bin &
server_pid=$!

ready=""
for _ in $(seq 1 300); do  # up to 30 s
  if ! kill -0 "$server_pid" 2>/dev/null; then break; fi
  if [ -S "$socket" ] &&
     mariadb-admin --no-defaults --socket="$socket" --user="$user" --password="$password" \
       --connect-timeout=2 ping >/dev/null 2>&1; then
    ready=1
    break
  fi
  sleep 0.1
done
if [ -z "$ready" ]; then
  echo "with-mariadb: the server did not start:" >&2
  cat "$tmp/error.log" >&2 || true
  exit 1
fi

# The command talks to this server only: settings of another installation
# are not passed on.
unset ZUN_DB_HOST ZUN_DB_PORT ZUN_DB_CONFIG
export ZUN_DB_SOCKET="$socket" ZUN_DB_USER="$user" ZUN_DB_PASSWORD="$password" ZUN_DB_TEST_SERVER=1

status=0
"$@" || status=$?
exit "$status"
