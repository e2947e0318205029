// The browser build tested as a user would: Debian's chromium, driven through
// its DevTools protocol by playwright-core, opens the site that
// scripts/web-test.sh serves on 127.0.0.1, and the results are compared with
// the desktop program's.
// Run by scripts/web-test.sh:
//   node web/browsertest.js URL EXPORT_PROGRAM DESKTOP_DIR OUT_DIR
// DESKTOP_DIR holds the desktop window's screenshots, one per sequence of
// user actions below (NAME.png), each made by xdotool from
//   node web/browsertest.js --xdotool NAME
// Prints one line per check and "N passed, M failed"; exits 1 on a failure.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");

// What a user does, the same in the browser and, through xdotool, in the
// desktop window, whose screenshots the browser's must then equal. Positions
// are the window's at 1280 x 1024 (the panels' places, app/hauptform.cpp).
const Ablaeufe = {
  // The German window as it starts.
  start: [],
  // The Bild-Menü's buttons: turn about x twice and z, shift right and up,
  // zoom in; then the angle's and the index's scrollbar dragged by their
  // thumbs, and the mouse off to the picture (no button stays hovered).
  ansicht: [["klick", 600, 700], ["taste", "alt+b"], ["taste", "a"], ["klick", 1219, 848], ["klick", 1219, 848],
    ["klick", 1219, 896], ["klick", 1265, 953], ["klick", 1242, 929], ["klick", 1222, 1008],
    ["ziehen", 1247, 98, 1247, 140], ["ziehen", 1207, 237, 1240, 237], ["bewegen", 600, 700]],
  // The English window, and its book (the menu's "Theory / Help"), which the
  // browser shows over the whole page: the desktop's is given that place
  // ("fenster", only for xdotool).
  start_en: [],
  buch_en: [["klick", 600, 700], ["klick", 380, 8], ["warten", 1000], ["fenster"]],
  // Then its link "The picture", a page with pictures. A name in a sequence
  // is where the browser already is; the desktop, started anew, goes there.
  bild_en: ["buch_en", ["klick", 60, 560], ["warten", 700]],
};

const schritte = (name) => Ablaeufe[name].flatMap((s) => (typeof s === "string" ? schritte(s) : [s]));
if (process.argv[2] === "--xdotool") {
  for (const [art, ...w] of schritte(process.argv[3])) {
    if (art === "klick") console.log(`mousemove ${w[0]} ${w[1]} click 1`);
    else if (art === "bewegen") console.log(`mousemove ${w[0]} ${w[1]}`);
    else if (art === "taste") console.log(`key ${w[0]}`);
    else if (art === "warten") console.log(`sleep ${w[0] / 1000}`);
    else if (art === "fenster") console.log("getwindowfocus windowmove %@ 0 0 windowsize %@ 1280 1024");
    else if (art === "ziehen")
      console.log(`mousemove ${w[0]} ${w[1]} mousedown 1 mousemove ${w[0]} ${(w[1] + w[3]) >> 1} ` +
        `mousemove ${w[2]} ${w[3]} mouseup 1`);
  }
  process.exit(0);
}

const { chromium } = require("playwright-core");
const { execFileSync } = require("child_process");
const [url, exportProgramm, desktopOrdner, aus] = process.argv.slice(2);
const desktopBild = (name) => fs.readFileSync(path.join(desktopOrdner, name + ".png"));
let bestanden = 0;
let gescheitert = 0;
function pruefen(gut, was, warum = "") {
  if (gut) bestanden++;
  else gescheitert++;
  console.log(`${gut ? "ok" : "not ok"} - ${was}${!gut && warum ? ": " + warum : ""}`);
}
function exportieren(...args) {
  return execFileSync(exportProgramm, args, { env: { ...process.env, LC_ALL: "de_DE.UTF-8", LANG: "de_DE.UTF-8" } });
}

// The flags every run of the browser gets; a sandbox only where the user is
// not root, where chromium refuses it. Without a GPU, WebGL (which Qt draws
// the window with) needs the software renderer.
function startoptionen() {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return args;
}

async function browser_oeffnen(breite, hoehe, sprache) {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), "lumirax-chromium-"));
  const kontext = await chromium.launchPersistentContext(profil, {
    executablePath: process.env.LUMIRAX_CHROMIUM || "/usr/bin/chromium", headless: true, args: startoptionen(),
    viewport: { width: breite, height: hoehe }, locale: sprache, acceptDownloads: true,
  });
  // Qt from 6.5 on saves through the browser's own "save as" (the File
  // System Access API) where the browser has one, as Chromium does; a headless
  // browser cannot answer it, so the test stands in for the user and keeps
  // what Qt writes, as a download is kept elsewhere.
  await kontext.addInitScript(() => {
    window.lumiraxGespeichert = [];
    if (typeof window.showSaveFilePicker !== "function") return;
    window.showSaveFilePicker = async (optionen) => ({
      createWritable: async () => {
        const teile = [];
        return {
          write: async (teil) => { teile.push(new Uint8Array(teil.buffer ? teil : new Uint8Array(teil)).slice()); },
          close: async () => {
            const ganz = new Uint8Array(teile.reduce((n, t) => n + t.length, 0));
            let stelle = 0;
            for (const t of teile) { ganz.set(t, stelle); stelle += t.length; }
            let binaer = "";
            for (let i = 0; i < ganz.length; i += 0x8000) binaer += String.fromCharCode(...ganz.subarray(i, i + 0x8000));
            window.lumiraxGespeichert.push({ name: optionen.suggestedName, inhalt: btoa(binaer) });
          },
        };
      },
    });
  });
  const seite = kontext.pages()[0] || (await kontext.newPage());
  const fehler = [];
  seite.on("pageerror", (e) => fehler.push(e.message));
  seite.on("console", (m) => { if (/exec\(\) is not supported|Aborted|RuntimeError/.test(m.text())) fehler.push(m.text()); });
  return { kontext, seite, fehler, profil };
}

async function laden(seite) {
  const beginn = Date.now();
  await seite.goto(url);
  await seite.waitForFunction(() => document.getElementById("hinweis").style.display === "none", null,
    { timeout: 30000 });
  // Shown: the canvas has had a frame drawn after the program started.
  await seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  return Date.now() - beginn;
}

// Both PNGs decoded by the browser and compared pixel by pixel; the number of
// pixels that differ (in a channel by more than `stufen` levels), or -1 for
// different sizes.
async function unterschied(seite, png_a, png_b, ausschnitt = null, stufen = 0) {
  return seite.evaluate(async ([a, b, ausschnitt, stufen]) => {
    const lesen = async (b64) => {
      const bild = await createImageBitmap(await (await fetch("data:image/png;base64," + b64)).blob(),
        { colorSpaceConversion: "none", premultiplyAlpha: "none" });
      const c = new OffscreenCanvas(bild.width, bild.height);
      const g = c.getContext("2d", { colorSpace: "srgb" });
      g.drawImage(bild, 0, 0);
      return { w: bild.width, h: bild.height, d: g.getImageData(0, 0, bild.width, bild.height).data };
    };
    const x = await lesen(a);
    const y = await lesen(b);
    // Without a part: both whole, of the same size. With one ({x, y, w, h}
    // in a, and b's offset dx, dy): only that part.
    if (!ausschnitt && (x.w !== y.w || x.h !== y.h)) return -1;
    const t = ausschnitt || { x: 0, y: 0, w: x.w, h: x.h, dx: 0, dy: 0 };
    let n = 0;
    for (let j = t.y; j < t.y + t.h; j++)
      for (let i = t.x; i < t.x + t.w; i++) {
        const p = 4 * (j * x.w + i);
        const q = 4 * ((j + t.dy) * y.w + i + t.dx);
        if (Math.abs(x.d[p] - y.d[q]) > stufen || Math.abs(x.d[p + 1] - y.d[q + 1]) > stufen ||
            Math.abs(x.d[p + 2] - y.d[q + 2]) > stufen) n++;
      }
    return n;
  }, [png_a.toString("base64"), png_b.toString("base64"), ausschnitt, stufen]);
}

// A file the page hands over: as a download, or through the browser's
// "save as" (above), whichever the page takes.
async function herunterladen(seite, ausloesen) {
  const bisher = await seite.evaluate(() => window.lumiraxGespeichert.length);
  const download = seite.waitForEvent("download", { timeout: 20000 }).then(async (datei) => {
    const ziel = path.join(aus, datei.suggestedFilename());
    await datei.saveAs(ziel);
    return { name: datei.suggestedFilename(), inhalt: fs.readFileSync(ziel) };
  });
  const gespeichert = seite.waitForFunction((n) => window.lumiraxGespeichert.length > n, bisher, { timeout: 20000 })
    .then(() => seite.evaluate((n) => window.lumiraxGespeichert[n], bisher))
    .then((d) => ({ name: d.name, inhalt: Buffer.from(d.inhalt, "base64") }));
  const [datei] = await Promise.all([Promise.any([download, gespeichert]), ausloesen()]);
  download.catch(() => {});
  gespeichert.catch(() => {});
  return datei;
}

// A burst of angle steps (arrow keys on the focused angle scrollbar) and the
// time until the canvas has drawn the last of them: steps per second.
async function schritte_je_sekunde(seite, anzahl, taste) {
  return seite.evaluate(async ([anzahl, taste]) => {
    // Where the keyboard's events go: Qt 6.4 listens on its canvas, later
    // releases on the focused window's element inside the container's
    // shadow tree.
    let ziel = document.activeElement;
    while (ziel && ziel.shadowRoot && ziel.shadowRoot.activeElement) ziel = ziel.shadowRoot.activeElement;
    if (!ziel || ziel === document.body) ziel = document.getElementById("lumirax");
    const beginn = performance.now();
    for (let i = 0; i < anzahl; i++) {
      for (const art of ["keydown", "keyup"])
        ziel.dispatchEvent(new KeyboardEvent(art, { key: taste, code: taste, keyCode: taste === "ArrowDown" ? 40 : 38,
          which: taste === "ArrowDown" ? 40 : 38, bubbles: true, cancelable: true }));
    }
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    return anzahl / ((performance.now() - beginn) / 1000);
  }, [anzahl, taste]);
}

const warten = (ms) => new Promise((r) => setTimeout(r, ms));

// A sequence of Ablaeufe in the browser, with the pauses web-test.sh makes
// between xdotool's steps.
async function ablauf(seite, name) {
  for (const schritt of Ablaeufe[name]) {
    if (typeof schritt === "string") continue;
    const [art, ...w] = schritt;
    if (art === "klick") await seite.mouse.click(w[0], w[1]);
    else if (art === "bewegen") await seite.mouse.move(w[0], w[1]);
    else if (art === "taste") await seite.keyboard.press(w[0].replace(/^alt\+/, "Alt+"));
    else if (art === "warten") await warten(w[0]);
    else if (art === "ziehen") {
      await seite.mouse.move(w[0], w[1]);
      await seite.mouse.down();
      await seite.mouse.move(w[0], (w[1] + w[3]) >> 1);
      await seite.mouse.move(w[2], w[3]);
      await seite.mouse.up();
    }
    await warten(300);
  }
  await warten(700);
}

// The browser's window after the sequence `name` against the desktop's. Qt
// from 6.5 on keeps a browser window's pixels unpremultiplied (RGBA8888, the
// desktop premultiplied), so coloured text's edges may round to a level
// apart there: by one level, and no more, they may differ.
async function wie_desktop(seite, name, was) {
  await ablauf(seite, name);
  const datei = path.join(aus, `browser-${name}.png`);
  const bild = await seite.screenshot({ path: datei });
  const stufen = (await seite.evaluate(() => typeof qtLoad === "function")) ? 1 : 0;
  const anders = await unterschied(seite, bild, desktopBild(name), null, stufen);
  if (stufen > 0)
    console.log(`# ${name}: ${await unterschied(seite, bild, desktopBild(name))} pixels a level apart from the desktop's`);
  pruefen(anders === 0, was, anders < 0 ? "other size" : `${anders} pixels differ (${datei})`);
  return bild;
}

// The books' data packages the page has loaded since it was (re)loaded.
async function pakete(seite) {
  return seite.evaluate(() => performance.getEntriesByType("resource").map((e) => e.name.split("/").pop())
    .filter((n) => /^buch-.*\.data$/.test(n)).sort().join(" "));
}

async function main() {
  fs.mkdirSync(aus, { recursive: true });
  // 1. The window at the desktop's screen size, German.
  let { kontext, seite, fehler } = await browser_oeffnen(1280, 1024, "de-DE");
  const zeit = await laden(seite);
  // What the page downloaded until the window was shown, compressed as the
  // server sent it; the book's italics come after.
  const start = await seite.evaluate(() => [...performance.getEntriesByType("navigation"),
    ...performance.getEntriesByType("resource")].filter((e) => !e.name.includes("schriften-buch"))
    .map((e) => [e.name.split("/").pop() || "index.html", e.encodedBodySize]));
  const summe = start.reduce((s, [, n]) => s + n, 0);
  console.log(`# downloaded at start: ${summe} bytes (${start.map(([n, g]) => `${n} ${g}`).join(", ")})`);
  pruefen(summe > 0 && summe <= 6e6, "the page downloads at most 6 MB at start", `${summe} bytes`);
  // The figures are printed; a check fails only far beyond them (a hang, a
  // lost frame), since other work on the machine slows a test run down.
  console.log(`# window shown ${zeit} ms after the page was asked for (goal: 2000 ms)`);
  pruefen(zeit <= 10000, "the window is shown within 10 s", `${zeit} ms`);
  const bild = await wie_desktop(seite, "start", "window, picture and readouts equal the desktop's window pixel for pixel");
  pruefen((await pakete(seite)) === "buch-de.data", "a German page loads the German book only",
    await pakete(seite));

  // 2. Saved picture and table as downloads, against lumirax-export.
  await seite.mouse.click(1000, 600); // the picture; the angle scrollbar keeps the focus
  const tabelle = await herunterladen(seite, async () => {
    await seite.keyboard.press("Alt+x");
    await warten(200);
    await seite.keyboard.press("t");
  });
  pruefen(tabelle.name === "lumirax-1.50.csv", "the table is offered as lumirax-1.50.csv", tabelle.name);
  const erwartet = exportieren("table", "--angles", "0:90:0.1", "--indices", "1.50");
  pruefen(Buffer.compare(tabelle.inhalt, erwartet) === 0,
    "the browser's table (901 settings) equals lumirax-export table byte for byte");

  // Angle steps by keys, then the picture saved and compared with the export's
  // picture of the same setting at the same size.
  for (let i = 0; i < 3; i++) await seite.keyboard.press("PageDown");
  await warten(300);
  const nachher = await seite.screenshot();
  pruefen((await unterschied(seite, bild, nachher)) > 0, "Page Down changes the picture and readouts");
  const png = await herunterladen(seite, async () => {
    await seite.keyboard.press("Alt+x");
    await warten(200);
    await seite.keyboard.press("b");
  });
  pruefen(png.name === "lumirax.png", "the picture is offered as lumirax.png", png.name);
  pruefen(png.inhalt.length > 1000 && png.inhalt.subarray(1, 4).toString() === "PNG", "the picture is a PNG");
  // The saved picture is what the window shows of it below the menu bar
  // (of Qt's height), where no panel covers it.
  let bildfehler = Infinity;
  for (let dy = 0; dy <= 40 && bildfehler > 0; dy++)
    bildfehler = Math.min(bildfehler, await unterschied(seite, png.inhalt, nachher, { x: 200, y: 200, w: 800, h: 600, dx: 0, dy }));
  pruefen(bildfehler === 0, "the saved picture equals the window's picture", `${bildfehler} pixels differ`);

  // "Bild kopieren": from 127.0.0.1 the browser lets the page write its
  // clipboard; what is there is the saved picture.
  await kontext.grantPermissions(["clipboard-read", "clipboard-write"], { origin: new URL(url).origin });
  await seite.keyboard.press("Alt+x");
  await warten(200);
  await seite.keyboard.press("o");
  await warten(1000);
  const ablage = await seite.evaluate(async () => {
    for (const eintrag of await navigator.clipboard.read())
      if (eintrag.types.includes("image/png")) {
        const bytes = new Uint8Array(await (await eintrag.getType("image/png")).arrayBuffer());
        let text = "";
        for (const b of bytes) text += String.fromCharCode(b);
        return btoa(text);
      }
    return "";
  });
  const ablagefehler = ablage ? await unterschied(seite, Buffer.from(ablage, "base64"), png.inhalt) : -2;
  pruefen(ablagefehler === 0, "Bild kopieren puts the picture on the browser's clipboard",
    ablagefehler === -2 ? "no picture there" : `${ablagefehler} pixels differ`);

  // Further indices: each table is the window's readouts for all 901 angles.
  let gleich = 0;
  const indizes = [];
  await seite.keyboard.press("Tab");
  for (let runde = 0; runde < 3; runde++) {
    for (let i = 0; i < 7; i++) await seite.keyboard.press("ArrowRight");
    await warten(200);
    const t = await herunterladen(seite, async () => {
      await seite.keyboard.press("Alt+x");
      await warten(200);
      await seite.keyboard.press("t");
    });
    const n = (t.name.match(/^lumirax-(.*)\.csv$/) || [])[1];
    indizes.push(n);
    if (n && Buffer.compare(t.inhalt, exportieren("table", "--angles", "0:90:0.1", "--indices", n)) === 0) gleich++;
  }
  pruefen(gleich === 3 && new Set(indizes).size === 3 && !indizes.includes("1.50"),
    `the tables at three more indices (${indizes.join(", ")}) equal lumirax-export's`, `${gleich} of 3 equal`);

  // 3. Every Extras window and the book open without a page error.
  let vorher = await seite.screenshot();
  for (const [taste, was] of [["k", "curves"], ["s", "materials"], ["p", "polarisation lab"]]) {
    // The menu by the mouse: the window opened before has the keyboard.
    await seite.mouse.click(510, 8);
    await warten(300);
    await seite.keyboard.press(taste);
    await warten(700);
    const jetzt = await seite.screenshot({ path: path.join(aus, `extras-${taste}.png`) });
    pruefen((await unterschied(seite, vorher, jetzt)) > 2000, `Extras opens the ${was} window`);
    vorher = jetzt;
  }
  await seite.mouse.click(440, 8); // "Theorie / Hilfe" in the menu bar
  await warten(1000);
  const buch = await seite.screenshot({ path: path.join(aus, "buch.png") });
  pruefen((await unterschied(seite, vorher, buch)) > 20000, "Theorie / Hilfe opens the book");
  // The contents page's link "Arbeitsblätter (PDF)", the first link (blue)
  // below the book's second heading (purple), "Zum Ausdrucken": the
  // worksheets as a download.
  const stelle = await seite.evaluate(async (b64) => {
    const bild = await createImageBitmap(await (await fetch("data:image/png;base64," + b64)).blob());
    const c = new OffscreenCanvas(bild.width, bild.height);
    const g = c.getContext("2d");
    g.drawImage(bild, 0, 0);
    const d = g.getImageData(0, 0, bild.width, bild.height).data;
    const farbe = (x, y, r, gr, b) => { const i = 4 * (y * bild.width + x); return d[i] === r && d[i + 1] === gr && d[i + 2] === b; };
    // A heading: rows with purple, none of them more than 8 rows apart.
    let ueberschriften = 0;
    let zuletzt = -100;
    for (let y = 0; y < bild.height; y++) {
      let lila = 0;
      for (let x = 0; x < bild.width / 2; x++) if (farbe(x, y, 128, 0, 128)) lila++;
      if (lila > 0) {
        if (y - zuletzt > 8) ueberschriften++;
        zuletzt = y;
      }
      if (ueberschriften === 2 && y - zuletzt > 2)
        for (let x = 0; x < bild.width; x++) if (farbe(x, y, 0, 0, 255)) return { x: x + 8, y: y + 4 };
    }
    return null;
  }, buch.toString("base64"));
  console.log(`# worksheets link at ${JSON.stringify(stelle)}`);
  const heft = stelle ? await herunterladen(seite, () => seite.mouse.click(stelle.x, stelle.y))
    : { name: "(no link found)", inhalt: Buffer.alloc(0) };
  const heft_desktop = path.join(path.dirname(exportProgramm), "..", "help", "Hilfe0", "arbeitsblaetter.pdf");
  pruefen(heft.name === "arbeitsblaetter.pdf" && Buffer.compare(heft.inhalt, fs.readFileSync(heft_desktop)) === 0,
    "the worksheets' PDF is offered as a download, the desktop book's file", heft.name);
  // The Bild-Menü's panel of view buttons: shown by "an", and one of its
  // buttons turns the picture.
  await seite.keyboard.press("Escape"); // the book closes
  await warten(300);
  await seite.mouse.click(40, 8); // "Datei", then closed again: the main window has the keyboard
  await seite.keyboard.press("Escape");
  await warten(200);
  const ohne_panel = await seite.screenshot();
  await seite.keyboard.press("Alt+b");
  await warten(200);
  await seite.keyboard.press("a");
  await warten(500);
  const mit_panel = await seite.screenshot({ path: path.join(aus, "bildmenue.png") });
  pruefen((await unterschied(seite, ohne_panel, mit_panel)) > 2000, "Bild-Menü → an shows the panel of view buttons");

  // Extras → Sprache / Language → English, its note closed: from the next
  // start (a reload of the page) the program, the page and the book are
  // English, and only the English book is loaded.
  await seite.keyboard.press("Alt+x");
  await warten(200);
  await seite.keyboard.press("l");
  await warten(200);
  await seite.keyboard.press("e");
  await warten(500);
  await seite.screenshot({ path: path.join(aus, "sprache-hinweis.png") });
  await seite.keyboard.press("Enter");
  await warten(300);
  const gemerkt = await seite.evaluate(() => localStorage.getItem("lumirax-sprache"));
  pruefen(gemerkt === "en", "the language entry keeps English for the page", String(gemerkt));
  await seite.reload();
  await seite.waitForFunction(() => document.getElementById("hinweis").style.display === "none", null,
    { timeout: 30000 });
  pruefen((await seite.evaluate(() => document.documentElement.lang)) === "en" &&
    (await pakete(seite)) === "buch-en.data",
  "after the reload the page is English and loads the English book only", await pakete(seite));
  await wie_desktop(seite, "start_en", "after the reload the window equals the desktop's English window");
  const inhalt_en = await wie_desktop(seite, "buch_en", "the English book shows as in the desktop's English window");
  const bild_en = await wie_desktop(seite, "bild_en", "its page with pictures shows as in the desktop's English book");
  // The scene's turquoise block (0, 255, 255), which no text page has: the
  // link led to the page with the program's pictures, and they are shown.
  const tuerkis = await seite.evaluate(async (b64) => {
    const bild = await createImageBitmap(await (await fetch("data:image/png;base64," + b64)).blob());
    const g = new OffscreenCanvas(bild.width, bild.height).getContext("2d");
    g.drawImage(bild, 0, 0);
    const d = g.getImageData(0, 0, bild.width, bild.height).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] === 0 && d[i + 1] === 255 && d[i + 2] === 255) n++;
    return n;
  }, bild_en.toString("base64"));
  pruefen((await unterschied(seite, inhalt_en, bild_en)) > 20000 && tuerkis > 10000,
    "the link led from the contents to the page with the program's pictures", `${tuerkis} turquoise pixels`);
  pruefen(fehler.length === 0, "no page error", fehler.join(" | "));
  await kontext.close();

  // The Bild-Menü's buttons and the scrollbars dragged, in a new start: the
  // picture turned, shifted, zoomed and the readouts moved as on the desktop.
  ({ kontext, seite, fehler } = await browser_oeffnen(1280, 1024, "de-DE"));
  await laden(seite);
  await wie_desktop(seite, "ansicht", "after the view buttons and two drags the window equals the desktop's");
  pruefen(fehler.length === 0, "no page error after the view buttons", fehler.join(" | "));
  await kontext.close();

  // 4. English where the browser asks for it: the page's own texts, and the
  // program as the desktop's in English.
  ({ kontext, seite, fehler } = await browser_oeffnen(1280, 1024, "en-US"));
  await laden(seite);
  const titel = await seite.evaluate(() => document.documentElement.lang);
  pruefen(titel === "en", "the page follows an English browser", titel);
  pruefen((await pakete(seite)) === "buch-en.data", "an English page loads the English book only",
    await pakete(seite));
  await wie_desktop(seite, "start_en", "in an English browser the window equals the desktop's English window");
  pruefen(fehler.length === 0, "no page error in English", fehler.join(" | "));
  await kontext.close();

  // 5. Speed at 1920 x 1080: the median of several bursts of angle steps.
  ({ kontext, seite, fehler } = await browser_oeffnen(1920, 1080, "de-DE"));
  await laden(seite);
  await warten(500);
  await seite.mouse.click(1600, 700);
  const raten = [];
  for (let i = 0; i < 7; i++) raten.push(await schritte_je_sekunde(seite, 60, i % 2 ? "ArrowUp" : "ArrowDown"));
  raten.sort((a, b) => a - b);
  const median = raten[Math.floor(raten.length / 2)];
  console.log(`# angle steps at 1920x1080: median ${median.toFixed(0)} per second (${raten.map((r) => r.toFixed(0)).join(" ")})`);
  pruefen(median >= 30, "at least 30 angle steps per second at 1920 x 1080 (goal: 120)", `${median.toFixed(0)}`);
  pruefen(fehler.length === 0, "no page error at 1920 x 1080", fehler.join(" | "));
  await kontext.close();

  console.log(`${bestanden} passed, ${gescheitert} failed`);
  process.exit(gescheitert ? 1 : 0);
}

main().catch((e) => {
  console.log(`not ok - the browser test stopped: ${e.message}`);
  console.log(`${bestanden} passed, ${gescheitert + 1} failed`);
  process.exit(1);
});
