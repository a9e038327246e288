# Shared by ./run, ./test and .ci/run; sourced, not run. Needs bash.
#
#   roz_install_packages       installs what .ci/packages lists and dpkg does not have yet
#   roz_build PRESET [ARGS]    configures (when needed) and builds a preset from CMakePresets.json
#   roz_binary_dir PRESET      the preset's build directory
#   roz_pg_start / roz_pg_stop a throw-away PostgreSQL server; start exports ROZ_TEST_PG

ROZ_ROOT=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)

roz_fail()
{
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    return 1
}

# Prints the listed packages that are not installed, one a line.
roz_missing_packages()
{
    local -a wanted=()
    local line
    while IFS= read -r line || [[ -n $line ]]; do
        line=${line%%#*}
        line=${line//[[:space:]]/}
        if [[ -n $line ]]; then
            wanted+=("$line")
        fi
    done <"$ROZ_ROOT/.ci/packages"

    # One dpkg-query for all of them, so that a run with nothing to install costs a few milliseconds.
    local -A installed=()
    local name status
    while read -r name status; do
        if [[ $status == installed ]]; then
            installed[$name]=1
        fi
    done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null)
    for name in "${wanted[@]}"; do
        if [[ -z ${installed[$name]:-} ]]; then
            printf '%s\n' "$name"
        fi
    done
}

roz_install_packages()
{
    command -v dpkg-query >/dev/null || roz_fail "dpkg-query not found: these scripts install Debian packages" || return
    local -a missing
    mapfile -t missing < <(roz_missing_packages)
    ((${#missing[@]})) || return 0

    local -a as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || roz_fail "missing packages and no sudo to install them: ${missing[*]}" || return
        as_root=(sudo)
    fi
    printf 'Installing %s\n' "${missing[*]}" >&2
    local log
    log=$(mktemp)
    if ! { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        roz_fail "package installation failed"
        return
    fi
    rm -f "$log"
}

roz_binary_dir()
{
    case $1 in
    release) printf '%s/build\n' "$ROZ_ROOT" ;;
    asan) printf '%s/build-asan\n' "$ROZ_ROOT" ;;
    *) roz_fail "unknown preset $1" ;;
    esac
}

roz_build()
{
    local preset=$1
    shift
    local dir
    dir=$(roz_binary_dir "$preset") || return
    # Once configured, ninja reruns CMake itself when a CMakeLists.txt changes; the presets it does not watch.
    if [[ ! -f $dir/build.ninja || ! -f $dir/CMakeCache.txt || $ROZ_ROOT/CMakePresets.json -nt $dir/CMakeCache.txt ]]; then
        local log
        log=$(mktemp)
        if ! (cd "$ROZ_ROOT" && cmake --preset "$preset" --log-level=WARNING) >"$log"; then
            cat "$log" >&2
            rm -f "$log"
            roz_fail "configuring preset $preset failed"
            return
        fi
        rm -f "$log"
    fi
    (cd "$ROZ_ROOT" && cmake --build --preset "$preset" "$@")
}

# A server of our own: a fresh directory under /tmp holds the cluster and the socket, no TCP, trust for
# everyone who can reach the socket, fsync off. PostgreSQL will not run as root, so under root the server
# runs as the postgres system user and the cluster's superuser is given our own user name.
ROZ_PG_DIR=
ROZ_PG_BIN=
ROZ_PG_PORT=5432
ROZ_PG_AS=()

roz_pg_as_owner()
{
    (cd "$ROZ_PG_DIR" && "${ROZ_PG_AS[@]}" "$@")
}

roz_pg_start()
{
    ROZ_PG_BIN=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
    [[ -x $ROZ_PG_BIN/initdb && -x $ROZ_PG_BIN/pg_ctl ]] ||
        roz_fail "no PostgreSQL server binaries in /usr/lib/postgresql/*/bin" || return

    local user
    user=$(id -un)
    ROZ_PG_DIR=$(mktemp -d /tmp/rozrachunki-pg.XXXXXX) || return
    ROZ_PG_AS=()
    if ((EUID == 0)); then
        id -u postgres >/dev/null 2>&1 || roz_fail "running as root needs the postgres system user" || return
        chown postgres: "$ROZ_PG_DIR"
        chmod 0711 "$ROZ_PG_DIR"
        if command -v runuser >/dev/null; then
            ROZ_PG_AS=(runuser -u postgres --)
        else
            ROZ_PG_AS=(setpriv --reuid=postgres --regid=postgres --init-groups --)
        fi
    fi

    if ! roz_pg_as_owner "$ROZ_PG_BIN/initdb" -D "$ROZ_PG_DIR/data" -U "$user" -A trust -E UTF8 \
        --locale=C.UTF-8 --no-sync >"$ROZ_PG_DIR/initdb.log" 2>&1; then
        cat "$ROZ_PG_DIR/initdb.log" >&2
        roz_fail "initdb failed"
        return
    fi
    if ! roz_pg_as_owner "$ROZ_PG_BIN/pg_ctl" -D "$ROZ_PG_DIR/data" -l "$ROZ_PG_DIR/server.log" -w -t 60 -s \
        -o "-p $ROZ_PG_PORT -k $ROZ_PG_DIR -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
        start; then
        cat "$ROZ_PG_DIR/server.log" >&2 2>/dev/null
        roz_fail "the PostgreSQL server did not start"
        return
    fi
    if ! "$ROZ_PG_BIN/createdb" -h "$ROZ_PG_DIR" -p "$ROZ_PG_PORT" -U "$user" rozrachunki_test; then
        roz_fail "could not create the test database"
        return
    fi
    export ROZ_TEST_PG="postgresql:///rozrachunki_test?host=$ROZ_PG_DIR&port=$ROZ_PG_PORT&user=$user"
}

# Safe to call more than once, and when the start failed halfway.
roz_pg_stop()
{
    [[ -n $ROZ_PG_DIR && -d $ROZ_PG_DIR ]] || return 0
    local pidfile=$ROZ_PG_DIR/data/postmaster.pid
    if [[ -f $pidfile ]]; then
        if ! roz_pg_as_owner "$ROZ_PG_BIN/pg_ctl" -D "$ROZ_PG_DIR/data" -m immediate -w -t 30 -s stop >/dev/null 2>&1; then
            local pid
            read -r pid <"$pidfile" && [[ $pid =~ ^[0-9]+$ ]] && kill -KILL "$pid" 2>/dev/null
        fi
    fi
    rm -rf -- "$ROZ_PG_DIR"
    ROZ_PG_DIR=
    unset ROZ_TEST_PG
}
