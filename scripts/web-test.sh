#!/usr/bin/env bash
# The browser build's test: builds the site (scripts/web.sh), serves it on
# 127.0.0.1, and drives Debian's chromium through its DevTools protocol
# (playwright-core from npm, installed into build-web/browsertest) through
# web/browsertest.js: the window against the desktop program's under Xvfb,
# keys, the Extras windows and the book, the picture, table and worksheet
# downloads against the desktop's, the load time and the angle steps per
# second. Exits non-zero on any failure.
#   LUMIRAX_WEB_PORT   the port (default 8081)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
port=${LUMIRAX_WEB_PORT:-8081}
bash "$root/scripts/deps.sh" web
# The desktop tree with lumirax-export, which the comparisons need.
cmake --build "$root/build" --target lumirax lumirax-export lumirax_hilfe >/dev/null 2>&1 ||
  bash "$root/scripts/build.sh" "$root/build" -DBUILD_TESTING=OFF
bash "$root/scripts/web.sh"

# npm comes with Node.js where that is not Debian's own package.
if ! command -v npm >/dev/null; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends npm
fi
test=$root/build-web/browsertest
mkdir -p "$test"
# 1.61 is the last release that runs on Debian 12's Node.js (18); later ones
# want Node.js 20.
playwright=1.61.1
if [ "$(cd "$test" && node -p 'require("playwright-core/package.json").version' 2>/dev/null)" != "$playwright" ]; then
  (cd "$test" && npm install --no-audit --no-fund --silent --no-save "playwright-core@$playwright")
fi

aus=$(mktemp -d /tmp/lumirax-webtest.XXXXXX)
kinder=()
aufraeumen() { kill "${kinder[@]}" 2>/dev/null || true; wait "${kinder[@]}" 2>/dev/null || true; }
trap aufraeumen EXIT

# The desktop window under a display server without a window manager, which
# gives the window the whole screen without a frame, as the browser does, and
# with the keyboard focus, as the page gives it.
d=$((RANDOM % 400 + 100))
while [ -e "/tmp/.X$d-lock" ]; do d=$((RANDOM % 400 + 100)); done
Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
kinder+=($!)
sleep 1
# German as the page asks for it in a German browser, English as in an
# English one (the program's own choice for a browser asking for English);
# then the user's steps of the browser test's sequence NAME (xdotool's lines
# from web/browsertest.js --xdotool NAME), and the screen as desktop/NAME.png.
mkdir -p "$aus/desktop"
fenster_bild() { # NAME [program options]
  local name=$1
  shift
  DISPLAY=":$d" LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LANGUAGE= HOME="$aus" XDG_CONFIG_HOME= \
    "$root/build/app/lumirax" "$@" >/dev/null 2>&1 &
  local programm=$!
  sleep 3
  for w in $(DISPLAY=":$d" xdotool search --pid "$programm" 2>/dev/null); do
    DISPLAY=":$d" xdotool windowfocus "$w" 2>/dev/null || true
  done
  sleep 1
  local schritt
  while read -r -a schritt; do
    DISPLAY=":$d" xdotool "${schritt[@]}"
    sleep 0.3
  done < <(node "$root/web/browsertest.js" --xdotool "$name")
  sleep 0.7
  DISPLAY=":$d" import -window root "$aus/desktop/$name.png"
  kill "$programm"
  wait "$programm" 2>/dev/null || true
}
fenster_bild start
fenster_bild ansicht
fenster_bild start_en --language en
fenster_bild buch_en --language en
fenster_bild bild_en --language en

python3 "$root/web/serve.py" "$root/build-web/site" "$port" >/dev/null &
kinder+=($!)
# It answers once it has compressed the site.
for _ in $(seq 100); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done
NODE_PATH=$test/node_modules node "$root/web/browsertest.js" "http://127.0.0.1:$port/" \
  "$root/build/export/lumirax-export" "$aus/desktop" "$aus"
