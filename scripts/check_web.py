#!/usr/bin/python3
"""Plays the browser build in headless Chromium through the DevTools protocol.

Called by scripts/check-web.sh, which names the site folder and the browser. Serves the site
on 127.0.0.1, loads it, waits for the title, clicks and types through the daily bonus and the
main page into a run and back, reloads and checks that the progress is kept, opens a second
tab and checks that it is told, measures the frame rate in the page and saves screenshots.
Prints one line per check; exits non-zero when any fails.
"""
import argparse
import asyncio
import base64
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import websockets


class devtools_error(Exception):
    pass


class browser:
    """One Chromium process and its DevTools connection (flat sessions)."""

    def __init__(self, ws):
        self.ws = ws
        self.next_id = 0
        self.waiting = {}
        self.listeners = []
        self.reader = asyncio.ensure_future(self.read())
        self.tabs = []

    async def read(self):
        async for text in self.ws:
            m = json.loads(text)
            if "id" in m and m["id"] in self.waiting:
                self.waiting.pop(m["id"]).set_result(m)
            else:
                for f in list(self.listeners):
                    f(m)

    async def send(self, method, params=None, session=None, timeout=60):
        self.next_id += 1
        msg = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            msg["sessionId"] = session
        done = asyncio.get_event_loop().create_future()
        self.waiting[self.next_id] = done
        await self.ws.send(json.dumps(msg))
        m = await asyncio.wait_for(done, timeout)
        if "error" in m:
            raise devtools_error(f"{method}: {m['error'].get('message')}")
        return m.get("result", {})

    async def new_tab(self, url, width, height, mobile=False, touch=False):
        t = await self.send("Target.createTarget", {"url": "about:blank"})
        s = await self.send("Target.attachToTarget", {"targetId": t["targetId"], "flatten": True})
        p = tab(self, t["targetId"], s["sessionId"])
        self.tabs.append(p)
        await p.start(url, width, height, mobile, touch)
        return p


class tab:
    def __init__(self, b, target, session):
        self.b, self.target, self.session = b, target, session
        self.console = []
        self.width = self.height = 0
        self.touch = False
        b.listeners.append(self.on_event)

    def on_event(self, m):
        if m.get("sessionId") != self.session:
            return
        if m.get("method") == "Runtime.consoleAPICalled":
            args = m["params"].get("args", [])
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif m.get("method") == "Runtime.exceptionThrown":
            d = m["params"]["exceptionDetails"]
            self.console.append("exception: " + d.get("exception", {}).get("description", d.get("text", "")))

    async def send(self, method, params=None, timeout=60):
        return await self.b.send(method, params, self.session, timeout)

    async def start(self, url, width, height, mobile, touch):
        self.width, self.height, self.touch = width, height, touch
        await self.send("Runtime.enable")
        await self.send("Page.enable")
        await self.send("Emulation.setDeviceMetricsOverride",
                        {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
        if touch:
            await self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
            await self.send("Emulation.setEmitTouchEventsForMouse", {"enabled": True})
        await self.send("Page.navigate", {"url": url})

    async def eval(self, expr, timeout=60):
        r = await self.send("Runtime.evaluate", {"expression": expr, "returnByValue": True,
                                                 "awaitPromise": True}, timeout)
        if "exceptionDetails" in r:
            raise devtools_error(f"{expr}: {r['exceptionDetails'].get('text')}")
        return r["result"].get("value")

    async def wait_for(self, expr, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            v = await self.eval(expr)
            if v:
                return v
            await asyncio.sleep(0.05)
        return None

    async def screenshot(self, path):
        r = await self.send("Page.captureScreenshot", {"format": "png"})
        with open(path, "wb") as f:
            f.write(base64.b64decode(r["data"]))

    async def close(self):
        await self.b.send("Target.closeTarget", {"targetId": self.target})


class quiet_handler(http.server.SimpleHTTPRequestHandler):
    served = 0  # bytes of file bodies sent, across all requests

    def log_message(self, *args):
        pass

    def copyfile(self, source, outputfile):
        data = source.read()
        type(self).served += len(data)
        outputfile.write(data)


def serve(folder):
    handler = functools.partial(quiet_handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def launch_chromium(binary, profile, width, height):
    args = [binary, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            # As a browser a player uses: no sound before a touch or a key.
            "--autoplay-policy=user-gesture-required",
            f"--user-data-dir={profile}", "--remote-debugging-port=0",
            f"--window-size={width},{height}", "about:blank"]
    # Chromium will not run its sandbox as root (a CI machine); anyone else keeps it.
    if os.geteuid() == 0:
        args.insert(1, "--no-sandbox")
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = os.path.join(profile, "DevToolsActivePort")
    end = time.monotonic() + 30
    while time.monotonic() < end:
        if os.path.exists(port_file):
            lines = open(port_file).read().split()
            if len(lines) >= 2:
                return proc, f"ws://127.0.0.1:{lines[0]}{lines[1]}"
        if proc.poll() is not None:
            break
        time.sleep(0.05)
    proc.kill()
    raise devtools_error("Chromium did not open its DevTools port")


# --- the game's screen ------------------------------------------------------------------

def to_page(t, gx, gy, phone=False):
    """A point of the game's screen layer (720 x 480 on the desktop, 480 high on a phone, as
    wide as the page's shape) in page pixels: the game keeps its shape in the middle."""
    if phone:
        s = t.height / 480
        return gx * s, gy * s
    s = min(t.width / 720, t.height / 480)
    return (t.width - 720 * s) / 2 + gx * s, (t.height - 480 * s) / 2 + gy * s


async def click(t, gx, gy, phone=False):
    x, y = to_page(t, gx, gy, phone)
    if phone:
        await t.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        await asyncio.sleep(0.05)
        await t.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    else:
        await t.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        await t.send("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y,
                                                  "button": "left", "clickCount": 1})
        await asyncio.sleep(0.05)
        await t.send("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x, "y": y,
                                                  "button": "left", "clickCount": 1})
    await asyncio.sleep(0.05)


KEYS = {"F11": 122, "Enter": 13, "Escape": 27, "ArrowUp": 38, "ArrowDown": 40, "ArrowLeft": 37,
        "ArrowRight": 39, "Shift": 16, " ": 32}
CODES = {"F11": "F11", "Enter": "Enter", "Escape": "Escape", "ArrowUp": "ArrowUp", "ArrowDown": "ArrowDown",
         "ArrowLeft": "ArrowLeft", "ArrowRight": "ArrowRight", "Shift": "ShiftLeft", " ": "Space"}


async def key(t, name, down=True, up=True, hold=0.05):
    p = {"key": name, "code": CODES[name], "windowsVirtualKeyCode": KEYS[name],
         "nativeVirtualKeyCode": KEYS[name]}
    if down:
        await t.send("Input.dispatchKeyEvent", dict(p, type="rawKeyDown"))
    if down and up:
        await asyncio.sleep(hold)
    if up:
        await t.send("Input.dispatchKeyEvent", dict(p, type="keyUp"))
    await asyncio.sleep(0.05)


async def where(t):
    return await t.eval("window.borvashStats ? borvashStats.where : ''")


async def wait_where(t, test, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        w = await where(t)
        if test(w):
            return w
        await asyncio.sleep(0.05)
    return None


async def frames_pass(t, n, seconds=30):
    """Waits for `n` logic frames of the game."""
    start = await t.eval("borvashStats.frames")
    await t.wait_for(f"borvashStats.frames >= {start + n}", seconds)


async def frame_rate(t, seconds):
    """Pictures (display frames that ran the game) and logic frames a second, from the page's
    own counters."""
    a = await t.eval("JSON.stringify(borvashStats)")
    t0 = time.monotonic()
    await asyncio.sleep(seconds)
    b = await t.eval("JSON.stringify(borvashStats)")
    dt = time.monotonic() - t0
    a, b = json.loads(a), json.loads(b)
    return (b["pictures"] - a["pictures"]) / dt, (b["frames"] - a["frames"]) / dt


SAVE_JS = """
new Promise(function (done) {
  var open = indexedDB.open("/save");
  open.onerror = function () { done(null); };
  open.onsuccess = function () {
    var db = open.result;
    if (!db.objectStoreNames.contains("FILE_DATA")) { db.close(); done(null); return; }
    var get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/save/savefile.ini");
    get.onsuccess = function () {
      var r = get.result;
      db.close();
      done(r && r.contents ? new TextDecoder().decode(r.contents) : null);
    };
    get.onerror = function () { db.close(); done(null); };
  };
})
"""


IDB_PUT_JS = """
new Promise(function (done) {
  var open = indexedDB.open("/save");
  open.onerror = function () { done(false); };
  open.onsuccess = function () {
    var db = open.result, tx = db.transaction("FILE_DATA", "readwrite");
    tx.objectStore("FILE_DATA").put({timestamp: new Date(), mode: 33206, contents: new Uint8Array(%s)},
                                    "/save/savefile.ini");
    tx.oncomplete = function () { db.close(); done(true); };
    tx.onerror = function () { db.close(); done(false); };
  };
})
"""

IDB_KEYS_JS = """
new Promise(function (done) {
  var open = indexedDB.open("/save");
  open.onerror = function () { done([]); };
  open.onsuccess = function () {
    var db = open.result, keys = db.transaction("FILE_DATA").objectStore("FILE_DATA").getAllKeys();
    keys.onsuccess = function () { db.close(); done(keys.result); };
    keys.onerror = function () { db.close(); done([]); };
  };
})
"""


async def put_kept_save(t, data):
    """Puts bytes as savefile.ini into IndexedDB, as a player's older save would lie there."""
    return await t.eval(IDB_PUT_JS % json.dumps(list(data)))


async def kept_save(t):
    """savefile.ini as the browser keeps it in IndexedDB (not the page's memory)."""
    return await t.eval(SAVE_JS)


async def wait_kept(t, key_name, value, seconds=5):
    """The copy in IndexedDB is made in the background: wait for it to hold `value`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if ini_value(await kept_save(t), key_name) == value:
            return True
        await asyncio.sleep(0.1)
    return False


def ini_value(text, key_name):
    for line in (text or "").splitlines():
        k, _, v = line.partition("=")
        if k.strip() == key_name:
            try:
                return float(v.strip().strip('"'))
            except ValueError:
                return None
    return None


# --- the checks -------------------------------------------------------------------------

class report:
    def __init__(self):
        self.passed = self.failed = 0

    def check(self, ok, what, detail=""):
        if ok:
            self.passed += 1
            print(f"ok    {what}" + (f" ({detail})" if detail else ""), flush=True)
        else:
            self.failed += 1
            print(f"FAIL  {what}" + (f" ({detail})" if detail else ""), flush=True)
        return ok

    def note(self, text):
        print(f"      {text}", flush=True)


async def desktop_round(b, base, r, shots, size):
    """The desktop form from a fresh profile: title, daily bonus, main page, a run and back."""
    w, h = size
    t = await b.new_tab(base + "?seed=1", w, h)
    first = await t.wait_for("window.borvashStats && borvashStats.firstPicture", 30)
    r.check(first is not None, "the first picture is drawn", f"{first:.0f} ms after the page began" if first else "")
    title = await wait_where(t, lambda x: x == "menu/title", 30)
    title_ms = await t.eval("borvashStats.title")
    r.check(title is not None, "the title shows", f"{title_ms:.0f} ms after the page began" if title_ms else "")
    if not title:
        r.note("the game stands at " + repr(await where(t)))
        r.note("console: " + " | ".join(t.console[-8:]))
        return t, None
    await asyncio.sleep(0.5)
    await t.screenshot(os.path.join(shots, "desktop-title.png"))
    pictures, frames = await frame_rate(t, 5)
    r.check(frames > 57, "the title runs at 60 logic frames a second",
            f"{pictures:.1f} pictures and {frames:.1f} frames a second at {w}x{h}")
    r.title_rate = (pictures, frames)

    sound = "window.Module && Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
    # Headless Chromium may let sound start at once; the page must wake a sleeping one.
    await t.eval("window.Module && Module.SDL2 && Module.SDL2.audioContext && "
                 "Module.SDL2.audioContext.suspend().then(function () { return 1; })")
    before = await t.eval(sound)
    # A click shows the day's bonus; once its prize is shown a click closes it, and "No" to
    # the news about the phone version leads to the main page. Waits count the game's frames,
    # so a slow machine plays the same round.
    await click(t, 360, 240)
    await frames_pass(t, 100)
    after = await t.eval(sound)
    r.check(before == "suspended" and after == "running", "the sound starts with the first click",
            f"{before}, then {after}")
    await t.screenshot(os.path.join(shots, "desktop-daily-bonus.png"))
    await click(t, 360, 240)
    await frames_pass(t, 20)
    await click(t, 480, 380)
    main = await wait_where(t, lambda x: x == "menu/page 3", 10)
    r.check(main is not None, "clicks lead through the daily bonus and the news to the main page",
            await where(t))
    saved = await kept_save(t)
    r.check(ini_value(saved, "allcoins") == 250, "the daily bonus is kept in the browser's storage",
            f"allcoins {ini_value(saved, 'allcoins')}")

    # Start by key; the first-run tutorial's and the power-ups' Start by click; play with the
    # arrows; pause with Escape and End.
    await frames_pass(t, 60)
    await key(t, "Enter")
    run = await wait_where(t, lambda x: x == "play", 10)
    r.check(run is not None, "Enter on the main page starts a run", await where(t))
    await frames_pass(t, 20)
    await click(t, 360, 450)
    await frames_pass(t, 10)
    await click(t, 530, 364)
    await frames_pass(t, 30)
    for _ in range(3):
        await key(t, "ArrowUp", hold=0.5)
        await key(t, "ArrowRight", hold=0.3)
    await t.screenshot(os.path.join(shots, "desktop-run.png"))
    # A hidden tab pauses the run, as a window that loses the focus does.
    await t.eval("""(function () {
      var hidden = true;
      Object.defineProperty(document, "hidden", {configurable: true, get: function () { return hidden; }});
      Object.defineProperty(document, "visibilityState", {configurable: true,
        get: function () { return hidden ? "hidden" : "visible"; }});
      document.dispatchEvent(new Event("visibilitychange"));
      setTimeout(function () { hidden = false; document.dispatchEvent(new Event("visibilitychange")); }, 300);
    })()""")
    paused = await wait_where(t, lambda x: x == "play/pause", 10)
    r.check(paused is not None, "a hidden tab pauses the run", await where(t))
    await key(t, "Escape")
    resumed = await wait_where(t, lambda x: x == "play", 10)
    await frames_pass(t, 30)
    await key(t, "Escape")
    paused = await wait_where(t, lambda x: x == "play/pause", 10)
    r.check(resumed is not None and paused is not None, "Escape goes on and pauses again",
            await where(t))
    await frames_pass(t, 20)
    await t.screenshot(os.path.join(shots, "desktop-pause.png"))
    await click(t, 480, 300)
    ended = await wait_where(t, lambda x: x == "gameover", 20)
    r.check(ended is not None, "Escape pauses the run and End ends it", await where(t))
    # The results and the level screen go on at a tap once their counts are over.
    end = time.monotonic() + 60
    back = None
    while time.monotonic() < end and not back:
        await frames_pass(t, 60)
        w_now = await where(t)
        if w_now.startswith("menu"):
            back = w_now
        elif w_now in ("gameover", "lvl"):
            await click(t, 360, 240)
    r.check(back is not None, "the results and the level screen lead back to the menu",
            await where(t))
    saved = await kept_save(t)
    r.check((ini_value(saved, "gamesplayed") or 0) >= 1, "the run is counted in the kept save",
            f"gamesplayed {ini_value(saved, 'gamesplayed')}")
    await share(b, t, r)
    await frames_pass(t, 60)  # the share's reward is copied to IndexedDB in the background
    return t, await kept_save(t)


async def share(b, t, r):
    """The options page's share button hands the highscore picture to the browser as a
    download."""
    downloads = []
    folder = tempfile.mkdtemp(prefix="borvash-downloads-")

    def seen(m):
        if m.get("method") == "Browser.downloadWillBegin":
            downloads.append(m["params"].get("suggestedFilename"))
    b.listeners.append(seen)
    await b.send("Browser.setDownloadBehavior",
                 {"behavior": "allowAndName", "downloadPath": folder, "eventsEnabled": True})
    await frames_pass(t, 30)
    await click(t, 50, 428)
    options = await wait_where(t, lambda x: x == "menu/page 4", 10)
    await frames_pass(t, 30)
    await click(t, 130, 245)
    end = time.monotonic() + 10
    while time.monotonic() < end and not downloads:
        await asyncio.sleep(0.1)
    b.listeners.remove(seen)
    shutil.rmtree(folder, ignore_errors=True)
    r.check(options is not None and downloads == ["highscoresprite.png"],
            "sharing the highscore downloads its picture", ", ".join(d or "" for d in downloads))
    await key(t, "Escape")
    await wait_where(t, lambda x: x == "menu/page 3", 10)


async def reload_keeps(t, before, r):
    await t.send("Page.reload", {"ignoreCache": True})
    await asyncio.sleep(0.5)
    shown = await wait_where(t, lambda x: x.startswith("menu"), 30)
    # The menu's first frame saved what the game loaded: had it lost the progress, the
    # defaults would stand in the kept file now.
    await asyncio.sleep(1.0)
    after = await kept_save(t)
    ok = shown is not None and after is not None and all(
        ini_value(after, k) == ini_value(before, k) for k in ("allcoins", "gamesplayed", "highscore"))
    r.check(ok, "a reload keeps the progress",
            f"allcoins {ini_value(after, 'allcoins')}, gamesplayed {ini_value(after, 'gamesplayed')}")
    return after


PAD_JS = """(function () {
  var buttons = [];
  for (var i = 0; i < 17; ++i) buttons.push({pressed: false, touched: false, value: 0});
  var pad = {id: "Check pad (STANDARD GAMEPAD)", index: 0, connected: true, mapping: "standard",
             timestamp: performance.now(), axes: [0, 0, 0, 0], buttons: buttons};
  navigator.getGamepads = function () { return [pad]; };
  window.checkPad = function (button, down) {
    pad.buttons[button] = {pressed: down, touched: down, value: down ? 1 : 0};
    pad.timestamp = performance.now();
  };
  var e = new Event("gamepadconnected");
  e.gamepad = pad;
  window.dispatchEvent(e);
})()"""


async def gamepad(t, r):
    """A pad as the browser's Gamepad API shows one: its A leaves the title."""
    title = await wait_where(t, lambda x: x == "menu/title", 30)
    await t.eval(PAD_JS)
    await frames_pass(t, 10)
    await t.eval("checkPad(0, true)")
    await frames_pass(t, 6)
    await t.eval("checkPad(0, false)")
    left = await wait_where(t, lambda x: x == "menu/page 3", 10)
    r.check(title is not None and left is not None, "a pad's A button leaves the title",
            await where(t))


async def full_screen(t, r):
    """F11 asks the browser for full screen and keeps the choice; F11 again leaves it."""
    await key(t, "F11")
    on = await t.wait_for("!!document.fullscreenElement", 5)
    kept_on = await wait_kept(t, "fullscreen", 1)
    # The browser's own way out (Escape, which never reaches the page): the game is told.
    await t.eval("document.exitFullscreen()")
    off = await t.wait_for("!document.fullscreenElement", 5)
    kept_off = await wait_kept(t, "fullscreen", 0)
    await key(t, "F11")
    again = await t.wait_for("!!document.fullscreenElement", 5)
    await key(t, "F11")
    left = await t.wait_for("!document.fullscreenElement", 5)
    kept_left = await wait_kept(t, "fullscreen", 0)
    r.check(bool(on) and kept_on and bool(off) and kept_off and bool(again) and bool(left)
            and kept_left,
            "F11 goes full screen through the browser and back, the browser's own way out is "
            "kept, and the choice is saved",
            f"{bool(on)} {kept_on} {bool(off)} {kept_off} {bool(again)} {bool(left)} {kept_left}")


async def second_tab(b, base, first, r, shots, size):
    frames0 = await first.eval("borvashStats.frames")
    t = await b.new_tab(base + "?seed=2", *size)
    told = await t.wait_for(
        "document.getElementById('message') && getComputedStyle(document.getElementById('message'))"
        ".display !== 'none' && document.getElementById('message-text').textContent", 30)
    r.check(bool(told) and "another tab" in told, "a second tab is told the game is open elsewhere",
            (told or "")[:60])
    await t.screenshot(os.path.join(shots, "second-tab.png"))
    await asyncio.sleep(1.0)
    started = await t.eval("!!(window.borvashStats && borvashStats.firstPicture)")
    copies = await t.eval("Module.borvash.copies()")
    await t.close()
    # The first tab stood in the background meanwhile (no pictures there); in front again it
    # plays on.
    await b.send("Target.activateTarget", {"targetId": first.target})
    await asyncio.sleep(1.0)
    frames1 = await first.eval("borvashStats.frames")
    r.check(not started and copies == 0 and frames1 > frames0,
            "the second tab does not play or save, the first plays on",
            f"started {started}, copies to IndexedDB {copies}, first tab's frames "
            f"{frames0} then {frames1}")


async def save_rules(b, base, r, shots, size):
    """On a site of its own (a fresh IndexedDB): a save with keys the game does not know keeps
    them, and a damaged one is kept aside while the game goes on. The files are laid into
    IndexedDB from a page of the site without the game (the game saves as it leaves)."""
    t = await b.new_tab(base, *size)
    await wait_where(t, lambda x: x == "menu/title", 40)
    good = await kept_save(t)

    async def start_with(data):
        await t.send("Page.navigate", {"url": base + "licences/"})
        await asyncio.sleep(1.0)
        await put_kept_save(t, data)
        await t.send("Page.navigate", {"url": base})
        await asyncio.sleep(0.5)
        return await wait_where(t, lambda x: x.startswith("menu"), 40)

    mine = (good or "").replace("allcoins=0", "allcoins=777") + "[Mine]\nnote=kept\n"
    await start_with(mine.encode())
    await wait_kept(t, "allcoins", 777)
    after = await kept_save(t)
    r.check(ini_value(after, "allcoins") == 777 and "[Mine]" in (after or "") and
            "note=kept" in (after or ""), "a kept save is loaded and keeps the keys it does not know",
            f"allcoins {ini_value(after, 'allcoins')}")

    await start_with(bytes(range(0, 256)) * 4)
    await frames_pass(t, 60)
    await t.screenshot(os.path.join(shots, "damaged-save-notice.png"))
    keys = await t.eval(IDB_KEYS_JS)
    aside = [k for k in keys if k.startswith("/save/savefile.ini.damaged-")]
    now = await kept_save(t)
    r.check(bool(aside) and "[Coins]" in (now or ""),
            "a damaged save is kept aside and a whole one takes its place",
            f"{', '.join(aside)}; allcoins {ini_value(now, 'allcoins')}")
    await t.close()


async def page_without(b, base, r, what, script, expect):
    tt = await b.send("Target.createTarget", {"url": "about:blank"})
    s = await b.send("Target.attachToTarget", {"targetId": tt["targetId"], "flatten": True})
    t = tab(b, tt["targetId"], s["sessionId"])
    b.tabs.append(t)
    await t.send("Page.enable")
    await t.send("Page.addScriptToEvaluateOnNewDocument", {"source": script})
    await t.start(base, 800, 600, False, False)
    told = await t.wait_for(
        "document.getElementById('message') && getComputedStyle(document.getElementById('message'))"
        ".display !== 'none' && document.getElementById('message-text').textContent", 20)
    r.check(bool(told) and expect in told, f"a browser without {what} is told so", (told or "")[:70])
    await t.close()


async def heavy_run(b, base, r, shots, size, seconds):
    """The bot flies the worm with Shift held (the development key that raises the wave), so
    the field is as full as late waves make it."""
    t = await b.new_tab(base + "?seed=1&dev&autoplay", *size)
    run = await wait_where(t, lambda x: x == "play", 60)
    if not r.check(run is not None, "the bot starts a run", await where(t)):
        await t.close()
        return
    await key(t, "Shift", up=False)
    # The bot reports the field once a minute of game time; a report from the results (the
    # run just over) waits for the next minute.
    heavy = None
    seen = 0
    end = time.monotonic() + seconds + 200
    while time.monotonic() < end and not heavy:
        await asyncio.sleep(0.5)
        lines = [c for c in t.console if c.startswith("autoplay: frame")]
        for line in lines[seen:]:
            m = re.search(r"entities (\d+), wave (\d+)", line)
            if m and int(m.group(1)) >= 50 and int(m.group(2)) >= 50:
                heavy = line
        seen = len(lines)
    if heavy:
        await t.screenshot(os.path.join(shots, "desktop-heavy-run.png"))
        pictures, frames = await frame_rate(t, 5)
    else:
        pictures = frames = 0
    await key(t, "Shift", down=False)
    r.check(heavy is not None and frames > 57, "a heavy run keeps 60 logic frames a second",
            f"{pictures:.1f} pictures and {frames:.1f} frames a second at {size[0]}x{size[1]}; "
            f"{heavy or 'the bot reported no full field'}")
    r.heavy_rate = (pictures, frames)
    await t.close()


async def phone_form(b, base, r, shots):
    """The phone form as a phone's browser chooses it (a coarse pointer), played by touch."""
    size = (854, 480)
    # Held upright, the phone is asked to turn; turned, the game starts in its shape.
    t = await b.new_tab(base + "?seed=1", 480, 854, mobile=True, touch=True)
    asked = await t.wait_for(
        "getComputedStyle(document.getElementById('message')).display !== 'none' && "
        "document.getElementById('message-text').textContent", 20)
    await t.send("Emulation.setDeviceMetricsOverride",
                 {"width": size[0], "height": size[1], "deviceScaleFactor": 1, "mobile": True})
    t.width, t.height = size
    title = await wait_where(t, lambda x: x == "menu/title", 40)
    r.check(bool(asked) and "Turn your phone" in asked and title is not None,
            "a phone held upright is asked to turn, then the game starts", (asked or "")[:40])
    form = await t.eval("matchMedia('(pointer: coarse)').matches")
    r.check(title is not None and form, "a touch screen gets the phone form's title")
    await asyncio.sleep(0.5)
    await t.screenshot(os.path.join(shots, "phone-title.png"))
    await click(t, 427, 240, phone=True)
    left = await wait_where(t, lambda x: x != "menu/title", 10)
    r.check(left is not None, "a tap leaves the title", left or "")
    await t.close()

    # A run and a minigame, reached the developer's way.
    t = await b.new_tab(base + "?seed=1&platform=android&dev&autoplay", *size, mobile=True, touch=True)
    run = await wait_where(t, lambda x: x == "play", 60)
    await asyncio.sleep(8)
    await t.screenshot(os.path.join(shots, "phone-run.png"))
    r.check(run is not None, "the phone form's run shows its touch keys", await where(t))
    await t.close()

    t = await b.new_tab(base + "?seed=1&platform=android&dev&room=flappy", *size, mobile=True, touch=True)
    game = await wait_where(t, lambda x: x == "flappy", 40)
    await frames_pass(t, 90)
    # Taps start it and keep the flyer up a moment.
    for i in range(6):
        await click(t, 427, 240, phone=True)
        await frames_pass(t, 16)
        if i == 3:
            await t.screenshot(os.path.join(shots, "phone-minigame.png"))
    r.check(game is not None and await where(t) == "flappy", "a minigame plays by touch",
            await where(t))
    await t.close()


async def run_checks(args):
    r = report()
    r.title_rate = r.heavy_rate = None
    os.makedirs(args.shots, exist_ok=True)
    server = serve(args.site)
    base = f"http://127.0.0.1:{server.server_address[1]}/"
    profile = tempfile.mkdtemp(prefix="borvash-chromium-")
    size = (args.width, args.height)
    proc, ws_url = launch_chromium(args.chromium, profile, *size)
    try:
        async with websockets.connect(ws_url, max_size=None) as ws:
            b = browser(ws)
            t, saved = await desktop_round(b, base, r, args.shots, size)
            served = quiet_handler.served
            if saved is not None:
                saved = await reload_keeps(t, saved, r)
                await gamepad(t, r)
                await full_screen(t, r)
                await second_tab(b, base, t, r, args.shots, size)
            await t.close()
            await heavy_run(b, base, r, args.shots, size, args.heavy_seconds)
            await phone_form(b, base, r, args.shots)
            other = serve(args.site)
            other_base = f"http://127.0.0.1:{other.server_address[1]}/"
            await save_rules(b, other_base, r, args.shots, size)
            await page_without(b, other_base, r, "WebGL",
                               "HTMLCanvasElement.prototype.getContext = function () { return null; };",
                               "WebGL")
            await page_without(b, other_base, r, "WebAssembly", "delete window.WebAssembly;",
                               "WebAssembly")
            other.shutdown()
            errors = [line for p in b.tabs for line in p.console
                      if "exception" in line or "Aborted" in line]
            r.check(not errors, "no errors in the pages' consoles", "; ".join(errors)[:200])
    finally:
        proc.kill()
        proc.wait()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    r.note(f"first load served {served / 1e6:.2f} MB (uncompressed)")
    r.note(f"screenshots in {args.shots}")
    print(f"{r.passed} passed, {r.failed} failed")
    return 1 if r.failed else 0


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("site")
    p.add_argument("--chromium", default=shutil.which("chromium") or "/usr/bin/chromium")
    p.add_argument("--shots", default=os.path.join(tempfile.gettempdir(), "borvash-web-shots"))
    p.add_argument("--width", type=int, default=1080)
    p.add_argument("--height", type=int, default=720)
    p.add_argument("--heavy-seconds", type=float, default=0,
                   help="more seconds of the heavy run before it is measured")
    args = p.parse_args()
    sys.exit(asyncio.run(run_checks(args)))


if __name__ == "__main__":
    main()
