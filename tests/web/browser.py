"""browser.py: headless Chromium (Debian's) driven over the DevTools protocol, as a phone: a 412 x 915
viewport at pixel ratio 2.6 with touch. The page's window.kestrune (index.html?driver=1) answers the
game's state; touches go in as the browser's own touch events, as a finger's would.

Every wait is a poll on the page with a generous limit, never a fixed sleep."""
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket

PHONE = {"width": 412, "height": 915, "deviceScaleFactor": 2.6, "mobile": True}
# Canvas units: the game's 720 x 1280 layout, origin at the centre, y up.
CANVAS_W, CANVAS_H = 720, 1280


class Timeout(AssertionError):
    pass


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """scripts/serve-web.py on a free port, for the build folder: the page's files, and the names in `also`."""

    def __init__(self, root, build_dir, no_wasm_type=False, also=()):
        self.port = free_port()
        args = ["/usr/bin/python3", os.path.join(root, "scripts/serve-web.py"), "--port", str(self.port)]
        args += ["--no-wasm-type"] * no_wasm_type + [word for name in also for word in ("--also", name)] + [build_dir]
        self.proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        said = self.proc.stdout.readline().decode()  # "serving ..." once it listens
        if not said.startswith("serving"):
            self.stop()
            raise RuntimeError(f"serve-web.py did not start: {said}")
        self.url = f"http://127.0.0.1:{self.port}/"

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(10)
        self.proc.stdout.close()


class Browser:
    def __init__(self, profile=None):
        self.profile = profile or tempfile.mkdtemp(prefix="kestrune-chromium-")
        self.own_profile = profile is None
        self.console = []
        self.network = []  # the Network domain's events, once network() has enabled it: (method, params)
        self._start()

    def _start(self):
        port = free_port()
        args = ["chromium", "--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-default-browser-check", "--mute-audio", f"--user-data-dir={self.profile}",
                f"--remote-debugging-port={port}", "--remote-allow-origins=*"]
        # More switches for a trial (bench/web's drag under other drawing paths), e.g.
        # KESTRUNE_CHROMIUM_FLAGS="--use-gl=angle --use-angle=swiftshader".
        args += os.environ.get("KESTRUNE_CHROMIUM_FLAGS", "").split() + ["about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.time() + 60
        while True:
            try:
                with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=2) as r:
                    pages = [t for t in json.load(r) if t["type"] == "page"]
                if pages:
                    break
            except OSError:
                pass
            if time.time() > deadline or self.proc.poll() is not None:
                raise RuntimeError("Chromium did not start")
            time.sleep(0.1)
        self.ws = websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=60, suppress_origin=True)
        self._id = 0
        self._replies = {}
        self._posted = set()
        self._lock = threading.Condition()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.send("Runtime.enable")
        self.send("Page.enable")
        self.send("Emulation.setDeviceMetricsOverride", **PHONE)
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def _read(self):
        while True:
            try:
                message = json.loads(self.ws.recv())
            except Exception:
                with self._lock:
                    self._replies["closed"] = True
                    self._lock.notify_all()
                return
            if message.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"]))
            if message.get("method") == "Runtime.exceptionThrown":
                details = message["params"]["exceptionDetails"]
                self.console.append("exception: " + str(details.get("exception", {}).get("description") or details.get("text")))
            if message.get("method", "").startswith("Network."):
                self.network.append((message["method"], message["params"]))
            with self._lock:
                if message.get("id") in self._posted:
                    self._posted.discard(message["id"])
                elif "id" in message:
                    self._replies[message["id"]] = message
                    self._lock.notify_all()

    def post(self, method, **params):
        """Sends without waiting for the answer (which is dropped): input at a finger's pace, not at the pace of
        the browser's acknowledgements."""
        with self._lock:
            self._id += 1
            self._posted.add(self._id)
            mid = self._id
        self.ws.send(json.dumps({"id": mid, "method": method, "params": params}))

    def send(self, method, **params):
        with self._lock:
            self._id += 1
            mid = self._id
        self.ws.send(json.dumps({"id": mid, "method": method, "params": params}))
        deadline = time.time() + 60
        with self._lock:
            while mid not in self._replies:
                if "closed" in self._replies or not self._lock.wait(max(0.0, deadline - time.time())):
                    raise Timeout(f"no answer to {method}")
            reply = self._replies.pop(mid)
        if "error" in reply:
            raise RuntimeError(f"{method}: {reply['error']}")
        return reply.get("result", {})

    def eval(self, expression):
        """The expression's value (awaited when it is a promise); a JavaScript exception raises JsError."""
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise JsError(details.get("exception", {}).get("description") or details.get("text"))
        return result["result"].get("value")

    def open(self, url):
        self.send("Page.navigate", url=url)

    def before_pages(self, source):
        """Runs `source` in every page this browser opens from now on, before the page's own scripts (a stand-in
        for an API the page calls, recording what it was given)."""
        self.send("Page.addScriptToEvaluateOnNewDocument", source=source)

    def watch_network(self):
        """From now on, every request the page makes and every one that fails lands in `network`."""
        self.send("Network.enable")

    def requested(self):
        """The URLs the page asked for so far (whoever answered: the server or the service worker)."""
        return [params["request"]["url"] for method, params in self.network if method == "Network.requestWillBeSent"]

    def wait_for(self, expression, seconds=60, what=None):
        deadline = time.time() + seconds
        while time.time() < deadline:
            try:
                value = self.eval(expression)
                if value:
                    return value
            except JsError:
                pass
            time.sleep(0.05)
        raise Timeout(f"waited {seconds} s for {what or expression}; console: {self.console[-20:]}")

    def wait_ready(self, url, seconds=90):
        """Opens the page (again) and waits for its first frame; the page left behind is marked, so that its
        own window.kestrune is never taken for the new one's."""
        self.eval("window.leftBehind = true")
        self.open(url)
        self.wait_for("!window.leftBehind && window.kestrune && window.kestrune.ready === true", seconds, "the first frame")

    # --- the game through window.kestrune ---
    def command(self, line):
        return self.eval(f"window.kestrune.command({json.dumps(line)})")

    def dump(self):
        return json.loads(self.command("dump"))

    def wait_dump(self, check, seconds=30, what="the game's state"):
        deadline = time.time() + seconds
        state = None
        while time.time() < deadline:
            state = self.dump()
            if check(state):
                return state
            time.sleep(0.05)
        raise Timeout(f"waited {seconds} s for {what}; last dump: {state}")

    def node_position(self, path):
        """The canvas position of a node (its centre), from the game."""
        return json.loads(self.command(f"where {path}"))

    # --- fingers ---
    def canvas_to_page(self, x, y):
        """Canvas units to CSS pixels: the layout is letterboxed and centred in the viewport."""
        scale = min(PHONE["width"] / CANVAS_W, PHONE["height"] / CANVAS_H)
        return PHONE["width"] / 2 + x * scale, PHONE["height"] / 2 - y * scale

    def touch(self, kind, points, wait=True, ids=None):
        """Fingers numbered by `ids` (0, 1, ... by default): touchStart and touchMove press the new ones and move the
        others named (one named not moves not), touchEnd lifts those named, or every finger when it names none."""
        ids = range(len(points)) if ids is None else ids
        (self.send if wait else self.post)("Input.dispatchTouchEvent", type=kind,
                                           touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in zip(ids, points)])

    def touch_drag(self, start, end, steps=12, frame_wait=True):
        """One finger from `start` to `end` (canvas units), a step an animation frame."""
        a, b = self.canvas_to_page(*start), self.canvas_to_page(*end)
        self.touch("touchStart", [a])
        self.next_frames(2)
        for i in range(1, steps + 1):
            t = i / steps
            self.touch("touchMove", [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)])
            if frame_wait:
                self.next_frames(1)
        self.touch("touchEnd", [])
        self.next_frames(2)

    def tap(self, x, y):
        p = self.canvas_to_page(x, y)
        self.touch("touchStart", [p])
        self.next_frames(1)
        self.touch("touchEnd", [])
        self.next_frames(2)

    def next_frames(self, n):
        self.eval("new Promise((done) => { let left = %d; const f = () => (--left <= 0 ? done(true) : requestAnimationFrame(f)); requestAnimationFrame(f); })" % n)

    # --- the browser itself ---
    def kill(self):
        """As the system kills a browser: no unload, no goodbye."""
        try:
            os.killpg(self.proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.proc.wait(30)
        self.ws.close()

    def restart(self):
        self.kill()
        self._start()

    def close(self):
        self.kill()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)


class JsError(Exception):
    pass
