# Sourced: the Wine environment every test and run uses. $1 is the build folder.
build_dir=${1:?build folder}
export WINEPREFIX=${OSTREL_WINEPREFIX:-$build_dir/wineprefix}
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=zh_CN.UTF-8
export LANG=zh_CN.UTF-8

# Makes the private prefix once; a crash must fail a test, not wait on a dialog.
ostrel_prepare_prefix() {
  if [ ! -f "$WINEPREFIX/.ostrel-ready" ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.ostrel-ready"
  fi
}

# Xvfb has no window manager, and Wine waits for one on every window it closes: tests say "unmanaged".
ostrel_managed_windows() {
  if [ "$1" = yes ]; then
    wine reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f >/dev/null 2>&1 || true
  else
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  fi
}

# Starts Xvfb on a free display unless one is given; sets OSTREL_XVFB_PID.
ostrel_start_display() {
  OSTREL_XVFB_PID=
  if [ -n "${OSTREL_USE_DISPLAY:-}" ]; then export DISPLAY=$OSTREL_USE_DISPLAY; return; fi
  local n
  for n in $(seq 91 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
    OSTREL_XVFB_PID=$!
    local i
    for i in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$OSTREL_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$OSTREL_XVFB_PID" 2>/dev/null; then export DISPLAY=":$n"; return; fi
  done
  echo "no free display for Xvfb" >&2
  return 1
}

ostrel_stop() {
  wineserver -k 2>/dev/null || true
  if [ -n "${OSTREL_XVFB_PID:-}" ]; then kill "$OSTREL_XVFB_PID" 2>/dev/null || true; fi
}
