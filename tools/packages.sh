# Sourced: installs the Debian packages it is given that are not installed yet (apt, through sudo unless
# root). Quiet and quick when all are there.
ostrel_sudo() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

ostrel_install_missing() {
  local need_i386= p
  for p in "$@"; do [[ $p == *:i386 ]] && need_i386=1; done
  if [ -n "$need_i386" ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    ostrel_sudo dpkg --add-architecture i386
  fi
  # One query for all: a package dpkg does not know is missing too.
  local installed
  installed=$(dpkg-query -W -f='${db:Status-Status} ${binary:Package}\n' "$@" 2>/dev/null || true)
  local missing=() native
  native=$(dpkg --print-architecture)
  for p in "$@"; do
    # Packages that may be installed for several architectures at once carry the name of theirs.
    grep -qxF -e "installed $p" -e "installed $p:$native" <<<"$installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  ostrel_sudo apt-get update
  ostrel_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
