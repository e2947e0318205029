#!/usr/bin/env python3
"""What a blind user hears: starts LUMIRAX with the Orca screen reader and checks what Orca speaks.

usage: sprachpruefung.py PROGRAM            run the checks, exit 0 (passed), 1 (failed) or 77 (skipped)
       sprachpruefung.py PROGRAM --sitzung  start everything, then read key lists (xdotool words) from
                                            standard input, one per line, and print what was spoken

Everything runs privately: an X server (Xvfb) with a window manager (openbox), a D-Bus session bus, the
AT-SPI bus and registry, the program with Qt's AT-SPI bridge switched on, and Orca writing what it speaks to
its debug log (its "SPEECH OUTPUT" lines; no sound is needed). Keys go to the program through xdotool.
Skipped, with the reason, where one of these programs is missing. Everything it starts is ended before it
returns.
"""
import os, re, select, shutil, signal, subprocess, sys, tempfile, time

BENOETIGT = ['Xvfb', 'openbox', 'dbus-daemon', 'xdotool', 'orca']
BUSDIENST = '/usr/libexec/at-spi-bus-launcher'
UEBERSPRUNGEN = 77

BUS_CONF = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={dir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

# Orca's settings for the run: speech on, nothing spoken that depends on the user's own preferences.
ORCA_SETTINGS = """{
    "general": {"enableSpeech": true, "enableBraille": false, "enableBrailleMonitor": false,
                "enableSpeechMonitor": false, "speechServerFactory": "orca.speechdispatcherfactory",
                "enableEchoByCharacter": false, "enableKeyEcho": false, "enablePrintableKeys": false,
                "enableModifierKeys": false, "enableNavigationKeys": false, "enableActionKeys": false,
                "enableFunctionKeys": false, "enableDiacriticalKeys": false, "enableTutorialMessages": false,
                "presentToolTips": false, "firstStart": false, "startingProfile": ["Default", "default"],
                "activeProfile": ["Default", "default"]},
    "keybindings": {}, "pronunciations": {},
    "profiles": {"default": {"profile": ["Default", "default"]}}
}
"""

# Orca 43 puts the voice right after the closing quote, 48 a blank before it.
SPRACHE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\[?\{|$)", re.M)


def orca_python():
    """The interpreter Orca's command names in its first line."""
    with open(shutil.which('orca')) as f:
        erste = f.readline()
    return erste[2:].split()[0] if erste.startswith('#!') else 'python3'


def zeile_lesen(fd, frist):
    puffer = b''
    ende = time.monotonic() + frist
    while time.monotonic() < ende and not puffer.endswith(b'\n'):
        bereit, _, _ = select.select([fd], [], [], max(0.0, ende - time.monotonic()))
        if not bereit:
            break
        stueck = os.read(fd, 256)
        if not stueck:
            break
        puffer += stueck
    return puffer.decode(errors='replace').strip()


def mit_mir_enden():
    """In a started child: the kernel ends it once this script is gone (Linux, PR_SET_PDEATHSIG)."""
    try:
        import ctypes
        ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)
    except Exception:
        pass


class Prozesse:
    """The processes of the run, each its own process group. Everything they start in turn (the AT-SPI
    registry, speech-dispatcher) inherits `marke` in its environment and is found by it."""

    def __init__(self, marke):
        self.gestartet, self.marke = [], marke.encode() + b'\0'

    def starten(self, befehl, env, **kw):
        # Each ends with this script, also when it is killed without a chance to clean up (a test timeout).
        p = subprocess.Popen(befehl, env=env, start_new_session=True, preexec_fn=mit_mir_enden, **kw)
        self.gestartet.append(p)
        return p

    def unsere(self):
        eltern, unsere = {}, {p.pid for p in self.gestartet if p.poll() is None}
        for d in os.listdir('/proc'):
            if not d.isdigit() or int(d) == os.getpid():
                continue
            try:
                with open(f'/proc/{d}/stat') as f:
                    st = f.read()
                if st[st.rindex(')') + 2] == 'Z':
                    continue
                eltern[int(d)] = int(st[st.rindex(')') + 2:].split()[1])
                with open(f'/proc/{d}/environ', 'rb') as f:
                    if self.marke in f.read():
                        unsere.add(int(d))
            except Exception:
                pass
        offen = list(unsere)
        while offen:
            q = offen.pop()
            for kind, elter in eltern.items():
                if elter == q and kind not in unsere:
                    unsere.add(kind)
                    offen.append(kind)
        return unsere

    def alle_beenden(self):
        for sig, warten in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 2.0)):
            pids = self.unsere()
            if not pids:
                break
            for p in reversed(self.gestartet):
                if p.poll() is None:
                    try:
                        os.killpg(p.pid, sig)
                    except Exception:
                        pass
            for q in pids:
                try:
                    os.kill(q, sig)
                except Exception:
                    pass
            t = time.monotonic()
            while time.monotonic() - t < warten and self.unsere():
                time.sleep(0.05)


# What Orca logs as it enters its event loop: 43 (Debian 12), 48 (Debian 13).
ORCA_BEREIT = ('ORCA: Starting registry', 'ORCA: Starting Atspi main event loop')


class Sitzung:
    """The program under Orca. `tasten` presses keys and returns what Orca spoke until it fell silent."""

    def __init__(self, programm):
        self.programm = os.path.abspath(programm)
        self.ordner = tempfile.mkdtemp(prefix='sprachpruefung.')
        self.prozesse = Prozesse(f'SPRACHPRUEFUNG_LAUF={self.ordner}')
        self.protokoll = os.path.join(self.ordner, 'orca.log')
        self.gelesen = 0

    def __enter__(self):
        try:
            self._starten()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        self.prozesse.alle_beenden()
        if os.environ.get('SPRACHPRUEFUNG_BEHALTEN'):
            print('kept:', self.ordner, file=sys.stderr)
        else:
            shutil.rmtree(self.ordner, ignore_errors=True)

    def _starten(self):
        r, w = os.pipe()
        marke = dict(os.environ, SPRACHPRUEFUNG_LAUF=self.ordner)
        self.prozesse.starten(['Xvfb', '-displayfd', str(w), '-screen', '0', '1920x1080x24', '-nolisten', 'tcp',
                               '-noreset'], env=marke, pass_fds=(w,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        os.close(w)
        nummer = zeile_lesen(r, 15)
        os.close(r)
        if not nummer.isdigit():
            raise RuntimeError('Xvfb gave no display number')
        env = {k: v for k, v in os.environ.items()
               if k not in ('AT_SPI_BUS_ADDRESS', 'NO_AT_BRIDGE', 'QT_QPA_PLATFORM', 'WAYLAND_DISPLAY',
                            'DBUS_SESSION_BUS_ADDRESS', 'QT_ACCESSIBILITY', 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON',
                            'SPEECHD_ADDRESS')}
        lauf = os.path.join(self.ordner, 'run')
        heim = os.path.join(self.ordner, 'home')
        os.mkdir(lauf, 0o700)
        os.mkdir(heim, 0o700)
        env.update(DISPLAY=':' + nummer, XDG_RUNTIME_DIR=lauf, HOME=heim, XDG_CONFIG_HOME=os.path.join(heim, '.config'),
                   XDG_DATA_HOME=os.path.join(heim, '.local', 'share'), GSETTINGS_BACKEND='memory',
                   SPRACHPRUEFUNG_LAUF=self.ordner, LANG='de_DE.UTF-8', LANGUAGE='de')
        conf = os.path.join(self.ordner, 'session.conf')
        with open(conf, 'w') as f:
            f.write(BUS_CONF.format(dir=self.ordner))
        r, w = os.pipe()
        self.prozesse.starten(['dbus-daemon', '--nofork', '--config-file=' + conf, f'--print-address={w}'],
                              env=env, pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        adresse = zeile_lesen(r, 15)
        os.close(r)
        if not adresse.startswith('unix:'):
            raise RuntimeError('the session bus gave no address')
        env['DBUS_SESSION_BUS_ADDRESS'] = adresse
        dienste = open(os.path.join(self.ordner, 'dienste.log'), 'w')
        self.prozesse.starten(['openbox', '--sm-disable'], env=env, stdout=dienste, stderr=dienste)
        self.prozesse.starten([BUSDIENST, '--launch-immediately', '--a11y=1'], env=env, stdout=dienste,
                              stderr=dienste)
        ende = time.monotonic() + 20
        a11y = ''
        while time.monotonic() < ende and not a11y.startswith('unix:'):
            q = subprocess.run(['dbus-send', '--session', '--print-reply=literal', '--reply-timeout=2000',
                                '--dest=org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus.GetAddress'],
                               env=env, capture_output=True, text=True, timeout=5)
            a11y = q.stdout.strip()
            if not a11y.startswith('unix:'):
                time.sleep(0.2)
        if not a11y.startswith('unix:'):
            raise RuntimeError('the AT-SPI bus did not come up')
        self.env = env
        einstellungen = os.path.join(heim, 'orca')
        os.makedirs(einstellungen)
        with open(os.path.join(einstellungen, 'user-settings.conf'), 'w') as f:
            f.write(ORCA_SETTINGS)
        orca_log = open(os.path.join(self.ordner, 'orca.stderr'), 'w')
        # Orca as its command starts it, with two changes: its debug file is written line by line, so what
        # it speaks is read while it runs; and it does not look for other Orcas of this user (it finds them
        # with pgrep across the whole machine and then refuses to start), since this one has a session and
        # an AT-SPI bus of its own and meets no other.
        start = ('import builtins, runpy, subprocess, sys\n'
                 'offen = builtins.open\n'
                 'def zeilenweise(datei, art="r", *a, **k):\n'
                 '    if datei == sys.argv[-1] and "w" in art: return offen(datei, art, 1)\n'
                 '    return offen(datei, art, *a, **k)\n'
                 'builtins.open = zeilenweise\n'
                 'prozess = subprocess.Popen\n'
                 'def ohne_suche(befehl, *a, **k):\n'
                 '    if isinstance(befehl, str) and befehl.startswith("pgrep ") and befehl.endswith(" orca"):\n'
                 '        befehl = "true"\n'
                 '    return prozess(befehl, *a, **k)\n'
                 'subprocess.Popen = ohne_suche\n'
                 'runpy.run_path(shutil_which, run_name="__main__")\n').replace('shutil_which',
                                                                           repr(shutil.which('orca')))
        self.orca = self.prozesse.starten([orca_python(), '-c', start, '--user-prefs', einstellungen,
                                           '--debug-file', self.protokoll],
                                          env=env, stdout=orca_log, stderr=orca_log, stdin=subprocess.DEVNULL)
        # Orca listens once it has started its AT-SPI event loop; it logs that just before, in words that
        # changed over its releases.
        def laeuft():
            roh = self._roh()
            return any(m in roh for m in ORCA_BEREIT)
        ende = time.monotonic() + 40
        while time.monotonic() < ende and not laeuft():
            if self.orca.poll() is not None:
                raise RuntimeError('Orca ended')
            time.sleep(0.2)
        if not laeuft():
            raise RuntimeError('Orca did not start')
        penv = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_ACCESSIBILITY='1', QT_QPA_PLATFORM='xcb')
        plog = open(os.path.join(self.ordner, 'programm.log'), 'w')
        self.prog = self.prozesse.starten([self.programm], env=penv, stdout=plog, stderr=plog,
                                          stdin=subprocess.DEVNULL)
        # The main window is maximized and has the focus once Orca has named it.
        self.anfang = self.warten_auf(lambda t: any('LUMIRAX' in z for z in t), 40,
                                      'Orca never spoke the main window')
        self.anfang += self.stille()

    def _roh(self):
        try:
            with open(self.protokoll, errors='replace') as f:
                return f.read()
        except FileNotFoundError:
            return ''

    def gesprochen(self):
        """What Orca spoke since the last call."""
        try:
            with open(self.protokoll, errors='replace') as f:
                f.seek(self.gelesen)
                neu = f.read()
                self.gelesen = f.tell()
        except FileNotFoundError:
            return []
        # A blank that keeps a number and its unit together is a blank to the listener.
        return [m.group(1).replace('\u00a0', ' ') for m in SPRACHE.finditer(neu)]

    def warten_auf(self, bedingung, frist, fehler):
        gesammelt = []
        ende = time.monotonic() + frist
        while time.monotonic() < ende:
            gesammelt += self.gesprochen()
            if bedingung(gesammelt):
                return gesammelt
            if self.orca.poll() is not None:
                raise RuntimeError('Orca ended')
            time.sleep(0.1)
        raise RuntimeError(f'{fehler}; spoken: {gesammelt}')

    def stille(self, ruhe=1.2, frist=15):
        """Collects what is spoken until nothing more has been for `ruhe` seconds."""
        gesammelt, letzte = [], time.monotonic()
        ende = time.monotonic() + frist
        while time.monotonic() < ende:
            neu = self.gesprochen()
            if neu:
                gesammelt += neu
                letzte = time.monotonic()
            elif time.monotonic() - letzte >= ruhe:
                break
            time.sleep(0.1)
        return gesammelt

    def tasten(self, *tasten, abstand_ms=150, ruhe=1.2, bis=None, frist=15):
        """Presses the keys and returns what was spoken until it fell silent; with `bis`, first until what
        was spoken satisfies it (at most `frist` seconds), so a slow, loaded machine is waited for."""
        self.stille(0.3, 3)
        subprocess.run(['xdotool', 'key', '--delay', str(abstand_ms), *tasten], env=self.env, check=True,
                       timeout=60)
        gesammelt = []
        if bis is not None:
            ende = time.monotonic() + frist
            while time.monotonic() < ende and not bis(gesammelt):
                gesammelt += self.gesprochen()
                time.sleep(0.1)
        return gesammelt + self.stille(ruhe)

    def schreiben(self, text):
        self.stille(0.3, 3)
        subprocess.run(['xdotool', 'type', '--delay', '120', text], env=self.env, check=True, timeout=60)
        return self.stille()


# ---------------------------------------------------------------- the checks -----------------------------

def enthaelt(gesprochen, *teile):
    """Whether one utterance holds every part."""
    return any(all(t in z for t in teile) for z in gesprochen)


def pruefungen(s):
    """The checks, each on what Orca spoke after some keys. Expected numbers worked out by hand: at 45.1° and
    1.50 the refraction angle is asin(sin 45.1° / 1.5) = 28.18°, at 45.0° and 1.51 it is 27.92°; the critical
    angle of n = 0.69 is asin 0.69 = 43.63°, and 43.6° still refracts (sin 43.6° / 0.69 = 0.99946 < 0.9999)."""
    bericht, gut = [], True

    def pruefen(was, gesprochen, bedingung):
        nonlocal gut
        ok = bool(bedingung(gesprochen))
        gut &= ok
        bericht.append(('ok     ' if ok else 'FEHLER ') + f'{was}: {gesprochen}')

    def vor(g, erstes, zweites):
        """Whether an utterance holding `erstes` comes before one holding `zweites`."""
        i = next((k for k, z in enumerate(g) if erstes in z), None)
        j = next((k for k, z in enumerate(g) if zweites in z), None)
        return i is not None and j is not None and i < j

    # The program starts with the focus on the angle scrollbar.
    pruefen('start: the angle scrollbar and its value', s.anfang, lambda g: enthaelt(g, 'Einfallswinkel', '45.0'))
    schritt = s.tasten('Down', bis=lambda g: enthaelt(g, 'Brechungswinkel'))
    pruefen('angle step: the value as shown, then the settled readouts', schritt,
            lambda g: g and g[0] == '45.1' and not any('451' in z for z in g) and
            enthaelt(g, 'Einfallswinkel 45.1 °, Brechungswinkel 28.2 °', 'Reflexionsgrad') and vor(g, '45.1', 'Brech'))
    # 8 steps 40 ms apart: the readouts not after every step. A loaded machine may stall the program for
    # longer than the settling time within the burst, so one extra announcement is allowed.
    wiederholung = s.tasten(*['Down'] * 8, abstand_ms=40, ruhe=1.5,
                            bis=lambda g: enthaelt(g, 'Einfallswinkel 45.9 °, Brechungswinkel'))
    pruefen('key repeat: every value, the readouts once at its end', wiederholung,
            lambda g: 1 <= sum('Brechungswinkel' in z for z in g) <= 2 and
            enthaelt(g, 'Einfallswinkel 45.9 °, Brechungswinkel') and g[-1].find('Brechungswinkel') > 0)
    s.tasten(*['Up'] * 9, abstand_ms=40)
    fokus = s.tasten('Tab', bis=lambda g: enthaelt(g, 'Relative Brechzahl'))
    pruefen('focus on the index scrollbar', fokus, lambda g: enthaelt(g, 'Relative Brechzahl', '1.50'))
    schritt = s.tasten('Right', bis=lambda g: enthaelt(g, 'Brechungswinkel'))
    pruefen('index step: the value as shown, then the settled readouts', schritt,
            lambda g: g and g[0] == '1.51' and not any('151' in z for z in g) and
            enthaelt(g, 'Relative Brechzahl 1.51, Brechungswinkel 27.9 °'))
    s.tasten('Left')
    s.tasten('shift+Tab')
    # Extras, Kurven: the plot takes the focus; a cursor step speaks the angle and the four values.
    s.tasten('alt+x')
    geoeffnet = s.tasten('k', ruhe=2.0, bis=lambda g: enthaelt(g, 'Einfallswinkel 45.0 °: R'))
    pruefen('Kurven opened: a window, the focus on the plot with the values at the cursor', geoeffnet,
            lambda g: enthaelt(g, 'Kurven', 'Rahmen') and enthaelt(g, 'Einfallswinkel 45.0 °: R⊥ 0.0920'))
    schritt = s.tasten('Right', ruhe=1.5, bis=lambda g: enthaelt(g, 'Einfallswinkel 45.1 °: R'))
    pruefen('Kurven cursor step', schritt,
            lambda g: enthaelt(g, 'Einfallswinkel 45.1 °: R⊥ ', ', R∥ ', ', R ', ', T 0.9496'))
    s.tasten('Escape')
    # Extras, Stoffe: Quarzglas → Luft, then the critical angle.
    s.tasten('alt+x')
    s.tasten('s', ruhe=2.0, bis=lambda g: enthaelt(g, 'Stoffe und'))
    gewaehlt = s.tasten(*['Down'] * 8, abstand_ms=60, ruhe=1.5, bis=lambda g: enthaelt(g, 'Eingestellt'))
    pruefen('Stoffe: Quarzglas → Luft chosen, what it set said once', gewaehlt,
            lambda g: 1 <= sum('Eingestellt' in z for z in g) <= 2 and
            'Eingestellt: Rel. Brechzahl 0.69' in [z for z in g if 'Eingestellt' in z][-1])
    grenz = s.tasten('alt+g', ruhe=1.5, bis=lambda g: enthaelt(g, 'Grenzwinkel bei'))
    pruefen('Stoffe: Grenzwinkel einstellen', grenz,
            lambda g: enthaelt(g, 'Grenzwinkel bei Rel. Brechzahl 0.69: genau 43.63 °, eingestellt 43.7 °',
                               'Totalreflexion'))
    # Another colour, from the colour box: the colour and what it set, not a row of the list.
    s.tasten('alt+w', bis=lambda g: enthaelt(g, 'Wellenlänge'))
    farbe = s.tasten('Up', ruhe=1.5, bis=lambda g: enthaelt(g, 'Benachrichtigung Wellenlänge'))
    pruefen('Stoffe: another colour', farbe,
            lambda g: enthaelt(g, 'Wellenlänge 587.6 nm', 'Eingestellt: Rel. Brechzahl 0.69') and
            not any(': n = ' in z and 'Eingestellt' not in z for z in g))
    return gut, bericht


def fehlende():
    fehlt = [p for p in BENOETIGT if shutil.which(p) is None]
    if not os.path.exists(BUSDIENST):
        fehlt.append(BUSDIENST)
    return fehlt


# The Orca releases whose speech this check has been seen to pass with: 43 (Debian 12) and 48 (Debian 13). Another
# release may start, log or speak differently; the check then says so instead of failing.
GEPRUEFTE_ORCA = ('43', '48')


def orca_hauptversion():
    try:
        aus = subprocess.run(['orca', '--version'], capture_output=True, text=True, timeout=20).stdout
    except (OSError, subprocess.SubprocessError):
        return ''
    m = re.search(r'(\d+)\.\d+', aus)
    return m.group(1) if m else ''


def main(argv):
    if len(argv) < 1:
        print(__doc__)
        return 2
    fehlt = fehlende()
    if fehlt:
        print('skipped: missing ' + ', '.join(fehlt) + ' (scripts/packages.txt lists them)')
        return UEBERSPRUNGEN
    version = orca_hauptversion()
    if version not in GEPRUEFTE_ORCA and '--sitzung' not in argv[1:]:
        print(f'skipped: Orca {version or "(version unknown)"} is not among the releases this check reads '
              f'({", ".join(GEPRUEFTE_ORCA)}); this check is not known to pass with it (see GEPRUEFTE_ORCA)')
        return UEBERSPRUNGEN
    try:
        with Sitzung(argv[0]) as s:
            if '--sitzung' in argv[1:]:
                print('ready', flush=True)
                for zeile in sys.stdin:
                    worte = zeile.split()
                    if not worte:
                        continue
                    if worte[0] == 'type':
                        gesprochen = s.schreiben(zeile[len('type '):].rstrip('\n'))
                    else:
                        gesprochen = s.tasten(*worte)
                    for z in gesprochen:
                        print('  ' + z, flush=True)
                    print('.', flush=True)
                return 0
            gut, bericht = pruefungen(s)
    except RuntimeError as e:
        print(f'FEHLER: {e}')
        return 1
    print('\n'.join(bericht))
    return 0 if gut else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
